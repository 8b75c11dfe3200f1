/*
 * Turns enum values into the words that the components' ToString methods put between their
 * brackets or after their prefix. Two of the helpers hold a table of number and name pairs and
 * pass it with the value, widened to a 64-bit integer, to the shared EnumText lookup; the third
 * forwards to a printer that the enum already has. The functions keep no changing state, and being
 * inline they can be included from many source files. The tables are written by hand, so a change
 * to an enum's numbering has to be repeated here.
 */
#pragma once

// Member names of enumerations the Dudero components print whose headers carry no names of their own.

#include "core/math/RectExtension.h"
#include "core/text/EnumText.h"
#include "ui/elements/keys/EUiType.h"
#include "ui/framework/popups/keys/EPopupBlock.h"

#include <cstdint>
#include <string>

namespace Ecs::Duderos::Texts {

// Names an element type by its number. For example, the value 17 matches the row with "AdButton",
// and UiTypeComponent then prints "[AdButton]".
inline std::string UiTypeText(EUiType value) {
    // Rows carry their numbers explicitly, from 0 to 48 without gaps, so a name is tied to its
    // number and not just to its place in the list. A new enum member needs a row of its own here.
    // Being static constexpr, the table is constant data and is not rebuilt on each call.
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Window"},
                                                        {1, "Panel"},
                                                        {2, "Container"},
                                                        {3, "Button"},
                                                        {4, "Label"},
                                                        {5, "Icon"},
                                                        {6, "Cell"},
                                                        {7, "Root"},
                                                        {8, "Aura"},
                                                        {9, "Scene"},
                                                        {10, "ActionIcon"},
                                                        {11, "Pointer"},
                                                        {12, "Task"},
                                                        {13, "WeaponInfo"},
                                                        {14, "ClothInfo"},
                                                        {15, "ToolInfo"},
                                                        {16, "ConsumableInfo"},
                                                        {17, "AdButton"},
                                                        {18, "BlueprintTracking"},
                                                        {19, "Selector"},
                                                        {20, "Slider"},
                                                        {21, "DragPad"},
                                                        {22, "Layout"},
                                                        {23, "Widget"},
                                                        {24, "Hint"},
                                                        {25, "LootboxButton"},
                                                        {26, "TaskPanel"},
                                                        {27, "InventoryCell"},
                                                        {28, "Scroll"},
                                                        {29, "Timer"},
                                                        {30, "Condition"},
                                                        {31, "Conditions"},
                                                        {32, "Rewards"},
                                                        {33, "RewardElement"},
                                                        {34, "Mark"},
                                                        {35, "Parameter"},
                                                        {36, "ModInfo"},
                                                        {37, "BoosterInfo"},
                                                        {38, "MoveInCurve"},
                                                        {39, "DragAndDrop"},
                                                        {40, "Input"},
                                                        {41, "RaidElement"},
                                                        {42, "HelpMessage"},
                                                        {43, "Animation"},
                                                        {44, "Progress"},
                                                        {45, "Blueprint"},
                                                        {46, "MessagePanelRoot"},
                                                        {47, "ResourceInfo"},
                                                        {48, "WhereToFind"}};
    // The cast strips the enum type, which lets the one lookup serve unrelated enums; the array
    // goes along because the number alone does not say which enum it came from.
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

// Needs no table, since the popup enum has its own ToString; the wrapper gives callers the same
// form of call as the other helpers here.
inline std::string PopupBlockText(Ui::Popup::EPopupBlock value) { return Ui::Popup::ToString(value); }

// Names a direction by its number. For example, 1 gives "RightForward", which QuadrantComponent
// prints as "Q.RightForward".
inline std::string QuadrantText(Zelk::Extensions::EQuadrant value) {
    // Numbers 0 to 7 go round in a ring from Right through Forward, Left and Backward, so opposite
    // directions lie four apart: 1 is RightForward and 5 is LeftBackward. Center, 8, stands
    // outside the ring.
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Right"},       {1, "RightForward"},  {2, "Forward"},
                                                        {3, "LeftForward"}, {4, "Left"},          {5, "LeftBackward"},
                                                        {6, "Backward"},    {7, "RightBackward"}, {8, "Center"}};
    // Same lookup as for element types, with this function's own table.
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Duderos::Texts
