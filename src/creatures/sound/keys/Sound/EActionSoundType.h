#pragma once

// Least stand-in: the Structure components need this type now; its subsystem completes it.

#include "core/text/EnumText.h"

#include <cstdint>

namespace Ecs::Sound {

// The row of the action-sounds table that a structure's sounds come from.
enum class EActionSoundType : std::int32_t {
    None = 0,
    Dog = 1,
    Dider = 2,
    Ellie = 3,
    Door = 4,
    FreeLoot = 5,
    Trap = 6,
    DailyDrop = 7,
    Holder = 8,
    Tree = 9,
    Berries = 10,
    StoneVein = 11,
    BarricadeSpade = 12,
    GatherScrapMetal = 13,
    PicklockDoor = 14,
    Stash = 15,
    LootboxDrone = 16,
};

// The names it is written with, in content and in messages.
inline constexpr Ecs::Keys::EnumMember ActionSoundTypeMembers[] = {{0, "None"},
                                                                   {1, "Dog"},
                                                                   {2, "Dider"},
                                                                   {3, "Ellie"},
                                                                   {4, "Door"},
                                                                   {5, "FreeLoot"},
                                                                   {6, "Trap"},
                                                                   {7, "DailyDrop"},
                                                                   {8, "Holder"},
                                                                   {9, "Tree"},
                                                                   {10, "Berries"},
                                                                   {11, "StoneVein"},
                                                                   {12, "BarricadeSpade"},
                                                                   {13, "GatherScrapMetal"},
                                                                   {14, "PicklockDoor"},
                                                                   {15, "Stash"},
                                                                   {16, "LootboxDrone"}};

} // namespace Ecs::Sound
