/*
 * Numbers the button styles and converts them to and from their names through one member table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Styles {

// The style of a button.
enum class EUiButtonType : std::int32_t {
    // Orange is both the zero value and the type a UiButtonBehaviour starts with.
    Orange = 0,
    BlackOrange = 1,
    BlackGray = 2,
    Red = 3,
    Transparent = 4,
    SolidGray = 5,
    BlackOrangeRedText = 6,
};

// A style added to the enum needs its entry here for both conversions.
inline constexpr Ecs::Keys::EnumMember EUiButtonTypeMembers[] = {
    {0, "Orange"},      {1, "BlackOrange"}, {2, "BlackGray"},         {3, "Red"},
    {4, "Transparent"}, {5, "SolidGray"},   {6, "BlackOrangeRedText"}};

inline std::string ToString(EUiButtonType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EUiButtonTypeMembers);
}
inline bool TryParse(std::string_view name, EUiButtonType& value) {
    return Ecs::Keys::EnumParse(name, value, EUiButtonTypeMembers);
}

} // namespace Ui::Styles
