/*
 * Numbers the icons an action can show in the world and pairs each number with its name as text.
 * The enum and the table are separate lists, so a change to one has to be made in the other.
 */
#pragma once

#include "core/text/EnumText.h"

#include <cstdint>

namespace Ecs::Structures {

// The picture an action's world icon shows.
enum class EActionIcon : std::int32_t {
    // Zero, so a value-initialised icon is None.
    None = 0,
    Axe = 1,
    Burner = 2,
    Crowbar = 3,
    Dialogue = 4,
    Door = 5,
    DoorEnter = 6,
    Hand = 7,
    Interaction = 8,
    LadderDown = 9,
    LadderUp = 10,
    Lock = 11,
    Search = 12,
    PickAxe = 13,
    PickLock = 14,
    Spade = 15,
    Trap = 16,
    Wirecutter = 17,
    Hammer = 18,
    Map = 19,
    Wrench = 20,
    Storage = 21,
    Mailbox = 22,
    Timer = 23,
    Sleep = 24,
    Quest = 25,
    Heal = 26,
    Checkmark = 27,
    Dog = 28,
    Stash = 29,
    Drone = 30,
    Burglar = 31,
    Chest = 32,
    Turret = 33,
    Raid = 34,
    Purchase = 35,
    Box = 36,
};

// One row for each enumerator, in the same order, from 0 to 36: Lock is 11 above and {11, "Lock"}
// here. The compiler does not compare the two lists.
inline constexpr Ecs::Keys::EnumMember EActionIconMembers[] = {
    {0, "None"},      {1, "Axe"},      {2, "Burner"},      {3, "Crowbar"},    {4, "Dialogue"},  {5, "Door"},
    {6, "DoorEnter"}, {7, "Hand"},     {8, "Interaction"}, {9, "LadderDown"}, {10, "LadderUp"}, {11, "Lock"},
    {12, "Search"},   {13, "PickAxe"}, {14, "PickLock"},   {15, "Spade"},     {16, "Trap"},     {17, "Wirecutter"},
    {18, "Hammer"},   {19, "Map"},     {20, "Wrench"},     {21, "Storage"},   {22, "Mailbox"},  {23, "Timer"},
    {24, "Sleep"},    {25, "Quest"},   {26, "Heal"},       {27, "Checkmark"}, {28, "Dog"},      {29, "Stash"},
    {30, "Drone"},    {31, "Burglar"}, {32, "Chest"},      {33, "Turret"},    {34, "Raid"},     {35, "Purchase"},
    {36, "Box"}};

} // namespace Ecs::Structures
