/*
 * Numbers the text colour roles and converts them to and from their names through one member
 * table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Styles {

// A text colour style of the window style settings.
enum class ETextType : std::int32_t {
    White = 0,
    GrayDBDBDB = 1,
    GrayC3C3C3 = 2,
    GrayBorder949494 = 3,
    Orange = 4,
    Red = 5,
    Lightblue = 6,
    Gray727272 = 7,
    GrayB7B7B7 = 8,
    // None sits among the colours and not at 0, so a zeroed value means White and code has to
    // compare with None itself, as UiColoredBehaviour does to hide its graphic.
    None = 9,
    LightGreen = 10,
    Black = 11,
    HalfBlack = 12,
    Brown655550 = 13,
    Brown3A2B2F = 14,
    Black192 = 15,
};

// Numbers and names must agree with the enum above, entry by entry.
inline constexpr Ecs::Keys::EnumMember ETextTypeMembers[] = {
    {0, "White"},      {1, "GrayDBDBDB"},   {2, "GrayC3C3C3"},   {3, "GrayBorder949494"},
    {4, "Orange"},     {5, "Red"},          {6, "Lightblue"},    {7, "Gray727272"},
    {8, "GrayB7B7B7"}, {9, "None"},         {10, "LightGreen"},  {11, "Black"},
    {12, "HalfBlack"}, {13, "Brown655550"}, {14, "Brown3A2B2F"}, {15, "Black192"}};

inline std::string ToString(ETextType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ETextTypeMembers);
}
inline bool TryParse(std::string_view name, ETextType& value) {
    return Ecs::Keys::EnumParse(name, value, ETextTypeMembers);
}

} // namespace Ui::Styles
