/*
 * Numbers the button animations and converts them to and from their names through one member
 * table.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Styles {

// A styled button animation.
enum class EButtonAnimationType : std::int32_t {
    Spring = 0,
    Jump = 1,
    Pressed = 2,
    Wiggle = 3,
    JumpAndSalto = 4,
    InPointSpring = 5,
    MinimizeToPoint = 6,
    SwipeLeft = 7,
};

// The table repeats the enum's numbers by hand, and both conversions work from it alone, so a new
// animation needs an entry here as well as in the enum.
inline constexpr Ecs::Keys::EnumMember EButtonAnimationTypeMembers[] = {
    {0, "Spring"},       {1, "Jump"},          {2, "Pressed"},         {3, "Wiggle"},
    {4, "JumpAndSalto"}, {5, "InPointSpring"}, {6, "MinimizeToPoint"}, {7, "SwipeLeft"}};

inline std::string ToString(EButtonAnimationType value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EButtonAnimationTypeMembers);
}
inline bool TryParse(std::string_view name, EButtonAnimationType& value) {
    return Ecs::Keys::EnumParse(name, value, EButtonAnimationTypeMembers);
}

} // namespace Ui::Styles
