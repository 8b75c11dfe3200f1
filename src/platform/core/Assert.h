#pragma once

#include <string_view>

// Checks of preconditions whose breach would otherwise be undefined behaviour. They are on in
// Debug and sanitizer builds and compile to nothing when NDEBUG is set, unless the build sets
// VARNHOLT_ASSERTS itself.
#ifndef VARNHOLT_ASSERTS
#ifdef NDEBUG
#define VARNHOLT_ASSERTS 0
#else
#define VARNHOLT_ASSERTS 1
#endif
#endif

namespace Platform {

// Called with the failed condition, the message and where it failed. The default prints and
// aborts; a replacement may throw instead. When a hook returns, the program aborts all the same:
// going on past a broken precondition is what the check is there to prevent.
using AssertHook = void (*)(std::string_view condition, std::string_view message, const char* file, int line);

// Installs a hook (null: the default) and returns the one it replaces.
AssertHook SetAssertHook(AssertHook hook);

[[noreturn]] void AssertFailed(std::string_view condition, std::string_view message, const char* file, int line);

// Replaces the hook for one scope, e.g. with a throwing one in a test.
class ScopedAssertHook {
public:
    explicit ScopedAssertHook(AssertHook hook) : _previous(SetAssertHook(hook)) {}
    ScopedAssertHook(const ScopedAssertHook&) = delete;
    ScopedAssertHook& operator=(const ScopedAssertHook&) = delete;
    ~ScopedAssertHook() { SetAssertHook(_previous); }

private:
    AssertHook _previous;
};

} // namespace Platform

// The message is evaluated only when the check fails.
#if VARNHOLT_ASSERTS
#define VARNHOLT_ASSERT(condition, message)                                                                            \
    do {                                                                                                               \
        if (!(condition)) ::Platform::AssertFailed(#condition, (message), __FILE__, __LINE__);                         \
    } while (false)
#else
#define VARNHOLT_ASSERT(condition, message)                                                                            \
    do {                                                                                                               \
    } while (false)
#endif
