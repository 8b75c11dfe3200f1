#pragma once

// Least stand-in: the Command components need this type now; the sound subsystem completes its use.

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Sound {

// Which sound of a structure's action-sound set to play.
enum class EActionSoundName : std::int32_t {
    PickUp = 0,
    Visible = 1,
    GatherHit = 2,
    Destroy = 3,
    GatherStart = 4,
    Open = 5,
    Unlock = 6,
    UnlockWithTool = 7,
    UnlockWithoutTool = 8,
    PickUpWithWeapon = 9,
    PickUpWithTool = 10,
    Used = 11,
    LootboxDronePickup = 12,
};

// The names it is written with, in content and in messages.
inline constexpr Ecs::Keys::EnumMember ActionSoundNameMembers[] = {
    {0, "PickUp"},
    {1, "Visible"},
    {2, "GatherHit"},
    {3, "Destroy"},
    {4, "GatherStart"},
    {5, "Open"},
    {6, "Unlock"},
    {7, "UnlockWithTool"},
    {8, "UnlockWithoutTool"},
    {9, "PickUpWithWeapon"},
    {10, "PickUpWithTool"},
    {11, "Used"},
    {12, "LootboxDronePickup"},
};

inline std::string ToString(EActionSoundName value) {
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), ActionSoundNameMembers);
}

} // namespace Ecs::Sound
