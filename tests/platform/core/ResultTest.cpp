/*
 * Checks the two outcomes of a result: a success gives up its value and has an empty error, while
 * a failure keeps a reason and throws when asked for its value. The last test tells bad data from
 * programming errors by exception type.
 */
#include "platform/core/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

Platform::Result<std::unique_ptr<int>> Parse(bool good) {
    if (!good) return Platform::Fail("bad bytes");
    return std::make_unique<int>(7);
}

TEST(ResultTest, AValueComesOutAndAFailureKeepsItsReason) {
    auto good = Parse(true);
    ASSERT_TRUE(good);
    EXPECT_TRUE(good.Error().empty());
    // A unique_ptr cannot be copied, so the result itself is cast to an rvalue to let the value
    // move out.
    std::unique_ptr<int> moved = std::move(good).Value();
    EXPECT_EQ(*moved, 7);

    const auto bad = Parse(false);
    EXPECT_FALSE(bad.Ok());
    EXPECT_EQ(bad.Error(), "bad bytes");
}

TEST(ResultTest, AskingAFailureForItsValueIsAProgrammingError) {
    const Platform::Result<std::string> bad = Platform::Fail("missing");
    EXPECT_THROW((void)bad.Value(), Platform::Exception);
    EXPECT_EQ(bad.ValueOr("fallback"), "fallback");
}

TEST(ResultTest, AFailureAlwaysSaysSomething) {
    // An empty error is what a success reports, so an empty reason must still be replaced by some
    // text.
    const Platform::Result<> bad = Platform::Fail("");
    EXPECT_FALSE(bad);
    EXPECT_FALSE(bad.Error().empty());
    const Platform::Result<> good;
    EXPECT_TRUE(good);
}

TEST(ResultTest, BadDataIsAProjectExceptionButNotEveryProjectExceptionIsBadData) {
    try {
        throw Platform::DataException("damaged", "hint");
    } catch (const Platform::Exception& e) {
        EXPECT_EQ(e.Message(), "damaged");
        EXPECT_EQ(e.Hint(), "hint");
    }
    EXPECT_THROW(
        {
            try {
                // The inner handler must not match this type, so the exception passes it and
                // reaches EXPECT_THROW.
                throw Platform::Exception("bug");
            } catch (const Platform::DataException&) {
                FAIL() << "a programming error was caught as bad data";
            }
        },
        Platform::Exception);
}

} // namespace
