/*
 * Checks what follows a failed assertion: the default hook prints and aborts, a scoped hook may
 * throw instead, and a hook that returns does not keep the process alive. The failures that end in
 * an abort run in a death test's child process, so the test process carries on with its own state.
 */
#include "platform/core/Assert.h"
#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace {

struct AssertFailure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throwing unwinds out of the failed check before it can abort, so a test can catch it; the text
// joins both views, as in "text built on failure [false]".
[[noreturn]] void ThrowingHook(std::string_view condition, std::string_view message, const char*, int) {
    throw AssertFailure(std::string(message) + " [" + std::string(condition) + "]");
}

class AssertTest : public testing::Test {
protected:
    void SetUp() override {
        if (!VARNHOLT_ASSERTS) GTEST_SKIP() << "checks are compiled out in this build";
        GTEST_FLAG_SET(death_test_style, "threadsafe");
    }
};

TEST_F(AssertTest, DefaultHookPrintsTheMessageAndAborts) {
    EXPECT_DEATH(VARNHOLT_ASSERT(1 + 1 == 3, "arithmetic is broken"), "Assertion failed: arithmetic is broken");
}

TEST_F(AssertTest, ScopedHookReplacesTheDefaultAndRestoresIt) {
    {
        Platform::ScopedAssertHook hook(ThrowingHook);
        try {
            VARNHOLT_ASSERT(false, std::string("text ") + "built on failure");
            ADD_FAILURE() << "the check did not fire";
        } catch (const AssertFailure& failure) {
            EXPECT_STREQ(failure.what(), "text built on failure [false]");
        }
        EXPECT_NO_THROW(VARNHOLT_ASSERT(true, "never shown"));
    }
    EXPECT_EQ(Platform::SetAssertHook(nullptr), nullptr); // the default is back
    EXPECT_DEATH(VARNHOLT_ASSERT(false, "after the scope"), "after the scope");
}

TEST_F(AssertTest, HookThatReturnsStillAborts) {
    Platform::ScopedAssertHook hook([](std::string_view, std::string_view, const char*, int) {});
    EXPECT_DEATH(VARNHOLT_ASSERT(false, "ignored"), "");
}

TEST_F(AssertTest, EventDestroyedWhileItFiresIsCaught) {
    auto event = std::make_unique<Platform::Event<>>();
    // The reset runs in the death test's child, inside the handler that Fire is calling; the
    // parent's event stays alive.
    event->Subscribe([&] { event.reset(); });
    EXPECT_DEATH(event->Fire(), "An event is destroyed while it fires");
}

} // namespace
