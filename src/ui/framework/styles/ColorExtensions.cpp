/*
 * Converts colours to and from six-digit hex text and maps item grades to fixed colours. Parsing
 * is strict and throws on malformed text, while printing clamps each channel and drops alpha. The
 * two grade tables are separate, and grades without a colour of their own come out fully
 * transparent.
 */
#include "ui/framework/styles/ColorExtensions.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ui::Styles {

namespace {

using ::Zelk::Storekeeper::EGrade;

// Takes channels from 0 to 255 and sets alpha to 1.
constexpr Platform::Color Opaque(int r, int g, int b) {
    return {static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

constexpr Platform::Color Transparent{0.0f, 0.0f, 0.0f, 0.0f};

// The limit is applied to the float: converting a float outside the integer range is undefined,
// and a negative channel would print more digits than a colour tag holds.
unsigned Channel(float value) {
    // Scaling by 256 and truncating spreads the values evenly: 0.5 gives 128, and 1.0 gives 256,
    // which is then limited to 255. A byte made by Opaque survives the round trip, as 219 / 255 *
    // 256 is about 219.86 and truncates to 219.
    float scaled = value * 256.0f;
    if (!(scaled > 0.0f)) return 0; // negative and NaN
    if (scaled > 255.0f) scaled = 255.0f;
    return static_cast<unsigned>(scaled);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    // Tells the caller the character is no hex digit, since 0 is a valid result.
    return -1;
}

[[noreturn]] void GradeOutOfRange(EGrade grade) {
    const std::string actual = std::to_string(static_cast<int>(grade));
    throw Platform::ArgumentOutOfRangeException(
        "grade", "Specified argument was out of the range of valid values. Actual value was " + actual + ".");
}

} // namespace

std::string ColorExtensions::ToHexString(const Platform::Color& color) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text(6, '0');
    const unsigned channels[] = {Channel(color.r), Channel(color.g), Channel(color.b)};
    for (int i = 0; i < 3; ++i) {
        // High digit first: 219 is 13 * 16 + 11 and prints as DB.
        text[static_cast<std::size_t>(2 * i)] = Digits[channels[i] >> 4];
        text[static_cast<std::size_t>(2 * i + 1)] = Digits[channels[i] & 0xFu];
    }
    return text;
}

Platform::Color ColorExtensions::HexToColor(std::string_view hex) {
    // Exactly six digits are accepted, so a leading # or an alpha pair is refused.
    if (hex.size() != 6) throw Platform::Exception("Invalid length for hex color provided");
    int bytes[3];
    for (std::size_t i = 0; i < 3; ++i) {
        const int high = HexDigit(hex[2 * i]);
        const int low = HexDigit(hex[2 * i + 1]);
        if (high < 0 || low < 0) throw Platform::Exception("Invalid hex color provided: \"" + std::string(hex) + "\"");
        bytes[i] = high * 16 + low;
    }
    return Opaque(bytes[0], bytes[1], bytes[2]);
}

Platform::Color ColorExtensions::SetAlpha(Platform::Color color, float alpha) {
    color.a = alpha;
    return color;
}

Platform::Color ColorExtensions::GradeColor(EGrade grade) {
    switch (grade) {
    case EGrade::None:
    case EGrade::Common:
        return Opaque(219, 219, 219);
    case EGrade::Uncommon:
        return Opaque(114, 198, 30);
    case EGrade::Rare:
        return Opaque(98, 163, 223);
    case EGrade::Epic:
        return Opaque(191, 8, 255);
    case EGrade::Legendary:
        return Opaque(227, 131, 38);
    case EGrade::Mythical:
    case EGrade::Mathematical:
    case EGrade::Chemical:
    case EGrade::Astronomical:
        return Transparent;
    }
    // Reached only by a value outside the listed grades, because each case returns.
    GradeOutOfRange(grade);
}

Platform::Color ColorExtensions::GradeCellColor(EGrade grade) {
    // Needed ahead of the switch, whose default would otherwise turn a too large value into
    // transparent. That default serves None, Common and the grades above Legendary.
    if (static_cast<int>(grade) > static_cast<int>(EGrade::Astronomical)) GradeOutOfRange(grade);
    switch (grade) {
    case EGrade::Uncommon:
        return Opaque(51, 106, 30);
    case EGrade::Rare:
        return Opaque(67, 111, 152);
    case EGrade::Epic:
        return Opaque(86, 63, 120);
    case EGrade::Legendary:
        return Opaque(118, 69, 21);
    default:
        return Transparent;
    }
}

} // namespace Ui::Styles
