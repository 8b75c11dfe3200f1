#pragma once

#include "items/storekeeper/EGrade.h"
#include "platform/math/Color.h"

#include <string>
#include <string_view>

namespace Ui::Styles {

// The fixed grade colours and the colour text of rich-text colour tags.
struct ColorExtensions {
    // Six upper-case hexadecimal digits RRGGBB, alpha left out: each channel is c x 256 limited to
    // 0..255 (NaN as 0), then truncated, so white is "FFFFFF" and no channel ever prints more
    // than two digits.
    static std::string ToHexString(const Platform::Color& color);
    // Exactly six hexadecimal digits RRGGBB, opaque; throws on any other length or a non-hex digit.
    static Platform::Color HexToColor(std::string_view hex);
    static Platform::Color SetAlpha(Platform::Color color, float alpha);
    // The text colour of an item grade; throws Platform::ArgumentOutOfRangeException ("grade") for a value no grade
    // has.
    static Platform::Color GradeColor(::Zelk::Storekeeper::EGrade grade);
    // The cell background of an item grade; throws Platform::ArgumentOutOfRangeException ("grade") above the last
    // grade.
    static Platform::Color GradeCellColor(::Zelk::Storekeeper::EGrade grade);
};

} // namespace Ui::Styles
