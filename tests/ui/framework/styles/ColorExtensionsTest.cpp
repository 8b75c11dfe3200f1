// The colour text of rich-text tags and the fixed grade colours.

#include "ui/framework/styles/ColorExtensions.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>

namespace {

using Ui::Styles::ColorExtensions;
using Zelk::Storekeeper::EGrade;

// A channel is multiplied by 256, truncated and limited to 255: 0.5 gives 128 or 80, 0.1 gives
// 25.6, so 25 or 19. Near the ends, 0.999 gives 255.7 and so FF, 0.004 gives 1.02 and so 01,
// 0.0039 gives 0.998 and so 00. NaN comes out as 00 and the infinities as the nearer limit.
TEST(ColorExtensions, ToHexStringWritesTwoUpperCaseDigitsAChannel) {
    constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float Inf = std::numeric_limits<float>::infinity();
    struct Case {
        Platform::Color color;
        const char* text;
    };
    const Case cases[] = {
        {{1.0f, 1.0f, 1.0f, 1.0f}, "FFFFFF"},                                                 // 256 is capped at 255
        {{0.5f, 0.25f, 0.0f, 0.3f}, "804000"},                                                // alpha is left out
        {{0.0f, 0.0f, 0.0f, 0.0f}, "000000"},    {{0.999f, 0.004f, 0.0039f, 1.0f}, "FF0100"}, // truncated, not rounded
        {{-0.5f, -1e30f, 2.0f, 1.0f}, "0000FF"}, // out of range: limited before truncation
        {{NaN, Inf, -Inf, NaN}, "00FF00"},       {{1e30f, 0.75f, 0.1f, 1.0f}, "FFC019"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ColorExtensions::ToHexString(c.color), c.text);
    }
}

TEST(ColorExtensions, HexToColorTakesExactlySixHexDigits) {
    const Platform::Color orange = ColorExtensions::HexToColor("FF8000");
    EXPECT_FLOAT_EQ(orange.r, 1.0f);
    EXPECT_FLOAT_EQ(orange.g, 128.0f / 255.0f);
    EXPECT_FLOAT_EQ(orange.b, 0.0f);
    EXPECT_FLOAT_EQ(orange.a, 1.0f);
    EXPECT_EQ(ColorExtensions::HexToColor("ff8000"), orange);
    // The round trip holds although reading divides by 255 and writing multiplies by 256: 3A is
    // 58, and 58 / 255 x 256 = 58.2 truncates back to 58.
    EXPECT_EQ(ColorExtensions::ToHexString(ColorExtensions::HexToColor("3A2B2F")), "3A2B2F");

    // A leading # counts as a character, so "#FF8000" has seven and is refused for its length, as
    // is a text with an alpha pair. The message is compared exactly.
    for (const char* text : {"#FF8000", "FF800", "FF80000", "", "FF8000FF"}) {
        SCOPED_TRACE(text);
        try {
            ColorExtensions::HexToColor(text);
            ADD_FAILURE() << "no exception";
        } catch (const Platform::Exception& error) {
            EXPECT_STREQ(error.what(), "Invalid length for hex color provided");
        }
    }
    // These have the right length, so the digits themselves must be checked. A space, a sign or a
    // 0x prefix would get through some library number parsers.
    for (const char* text : {"GG0000", "FF 000", "-F0000", "0x1234"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(ColorExtensions::HexToColor(text), Platform::Exception);
    }
}

TEST(ColorExtensions, SetAlphaKeepsTheColour) {
    EXPECT_EQ(ColorExtensions::SetAlpha({0.1f, 0.2f, 0.3f, 1.0f}, 0.4f), (Platform::Color{0.1f, 0.2f, 0.3f, 0.4f}));
}

// Divides by 255 as a float for each channel; the results are compared with exact equality, so the
// form of this calculation matters.
Platform::Color Bytes(int r, int g, int b, int a = 255) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f,
            static_cast<float>(a) / 255.0f};
}

// Grades 0 and 1 share a text colour and have a clear cell, 2 to 5 have a colour for each, and 6
// to 9 are clear in both. From 10 on both functions throw, while -1 throws for the text only.
TEST(ColorExtensions, GradeColoursOfEveryGradeAndTheRefusedOnes) {
    const Platform::Color clear{0.0f, 0.0f, 0.0f, 0.0f};
    struct Case {
        // Kept as a plain number so that the table can list values such as -1 and 1000; the cast
        // to the enum happens just before the calls.
        int grade;
        std::optional<Platform::Color> text; // none: throws
        std::optional<Platform::Color> cell;
    };
    const Case cases[] = {
        {0, Bytes(219, 219, 219), clear},
        {1, Bytes(219, 219, 219), clear},
        {2, Bytes(114, 198, 30), Bytes(51, 106, 30)},
        {3, Bytes(98, 163, 223), Bytes(67, 111, 152)},
        {4, Bytes(191, 8, 255), Bytes(86, 63, 120)},
        {5, Bytes(227, 131, 38), Bytes(118, 69, 21)},
        {6, clear, clear},
        {7, clear, clear},
        {8, clear, clear},
        {9, clear, clear},
        {10, std::nullopt, std::nullopt},
        {1000, std::nullopt, std::nullopt},
        // Only values above the last grade are refused for a cell.
        {-1, std::nullopt, clear},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.grade);
        const auto grade = static_cast<EGrade>(c.grade);
        // Takes the function as a parameter so that both colour functions share one body. With an
        // expected colour it compares and returns early; without one, a normal return counts as a
        // failure and the exception's message must name the argument.
        const auto check = [&](auto function, const std::optional<Platform::Color>& expected) {
            if (expected) {
                EXPECT_EQ(function(grade), *expected);
                return;
            }
            try {
                function(grade);
                ADD_FAILURE() << "no exception";
            } catch (const Platform::ArgumentOutOfRangeException& error) {
                EXPECT_NE(std::string(error.what()).find("'grade'"), std::string::npos) << error.what();
            }
        };
        check(&ColorExtensions::GradeColor, c.text);
        check(&ColorExtensions::GradeCellColor, c.cell);
    }
}

} // namespace
