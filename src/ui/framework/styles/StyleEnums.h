#pragma once

#include "core/text/EnumText.h"
#include "ui/framework/styles/keys/ELootCrateState.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ui::Styles {

// Which colour shows a kind of item parameter.
enum class EParameterStyle : std::int32_t {
    None = 0,
    Damage = 1,
    Speed = 2,
    Defense = 3,
    Durability = 4,
    Capacity = 5,
    Quantity = 6,
    InventorySlots = 7,
    InventorySlotsMax = 8,
    LoadCapacity = 9,
    Drawing = 10,
    Grade = 11,
};

inline constexpr Ecs::Keys::EnumMember EParameterStyleMembers[] = {
    {0, "None"},     {1, "Damage"},   {2, "Speed"},          {3, "Defense"},           {4, "Durability"},
    {5, "Capacity"}, {6, "Quantity"}, {7, "InventorySlots"}, {8, "InventorySlotsMax"}, {9, "LoadCapacity"},
    {10, "Drawing"}, {11, "Grade"}};

inline std::string ToString(EParameterStyle value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), EParameterStyleMembers);
}
// Exact and case-sensitive, as the style lookup by name wants.
inline bool TryParse(std::string_view name, EParameterStyle& value) {
    return Ecs::Keys::EnumParse(name, value, EParameterStyleMembers);
}

// Which buttons the loot crate panel shows in a state (bit flags).
enum class EBurglarButtonShow : std::int32_t {
    StartOpen = 1,
    Buy = 2,
    Decrease = 4,
    Open = 8,
    NoSpace = 16,
    GetItems = 32,
    FindCrate = 64,
};

inline constexpr Ecs::Keys::EnumMember EBurglarButtonShowMembers[] = {
    {1, "StartOpen"}, {2, "Buy"}, {4, "Decrease"}, {8, "Open"}, {16, "NoSpace"}, {32, "GetItems"}, {64, "FindCrate"}};

inline std::string ToString(EBurglarButtonShow value) {
    return Ecs::Keys::FlagsText(static_cast<std::int64_t>(value), EBurglarButtonShowMembers);
}

struct EBurglarButtonShowExtensions {
    // Whether value holds any bit of flag.
    static constexpr bool HasFlagFast(EBurglarButtonShow value, EBurglarButtonShow flag) {
        return (static_cast<std::int32_t>(value) & static_cast<std::int32_t>(flag)) != 0;
    }
};

} // namespace Ui::Styles
