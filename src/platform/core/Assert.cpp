/*
 * Hands a failed check to the installed hook, or to a default that prints to stderr and aborts.
 */
#include "platform/core/Assert.h"

#include <cstdio>
#include <cstdlib>

namespace Platform {

namespace {

void PrintAndAbort(std::string_view condition, std::string_view message, const char* file, int line) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "Assertion failed: %.*s\n  check: %.*s\n  at %s:%d\n", static_cast<int>(message.size()),
                 message.data(), static_cast<int>(condition.size()), condition.data(), file, line);
    std::fflush(stderr);
    std::abort();
}

AssertHook currentHook = nullptr;

} // namespace

AssertHook SetAssertHook(AssertHook hook) {
    AssertHook previous = currentHook;
    currentHook = hook;
    // Null stands for the default, so passing this result back in restores that too.
    return previous;
}

void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line) {
    (currentHook ? currentHook : PrintAndAbort)(condition, message, file, line);
    // Keeps the [[noreturn]] promise when a hook returns.
    std::abort();
}

} // namespace Platform
