#pragma once

// The names the sound enumerations are written with in content, for the readers of the sound tables
// and of the plans. Kept apart from the enumerations, which every context includes.

#include "core/text/EnumText.h"
#include "creatures/sound/keys/Sound/EActionSoundName.h"
#include "creatures/sound/keys/Sound/EActionSoundType.h"
#include "creatures/sound/keys/Sound/EAgentSoundName.h"
#include "creatures/sound/keys/Sound/EAgentSoundType.h"

#include <string_view>

namespace Ecs::Sound {

inline bool TryParse(std::string_view name, EAgentSoundName& value) {
    static constexpr Ecs::Keys::EnumMember members[] = {
        {0, "Vigilant"}, {1, "Hostile"}, {2, "TakeDamage"}, {3, "Dead"},    {4, "Patrol"},
        {5, "Attack"},   {6, "Accept"},  {7, "Interact"},   {8, "Retreat"}, {9, "Scared"}};
    return Ecs::Keys::EnumParse(name, value, members);
}
inline bool TryParse(std::string_view name, EAgentSoundType& value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"}, {1, "Player"}, {2, "Crazy"}, {3, "Mechanic"},
                                                        {4, "Fat"},  {5, "Boar"},   {6, "Bear"},  {7, "Sheep"},
                                                        {8, "Dog"},  {9, "Gates"}};
    return Ecs::Keys::EnumParse(name, value, members);
}
inline bool TryParse(std::string_view name, EActionSoundName& value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "PickUp"},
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
                                                        {12, "LootboxDronePickup"}};
    return Ecs::Keys::EnumParse(name, value, members);
}
inline bool TryParse(std::string_view name, EActionSoundType& value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "None"},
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
    return Ecs::Keys::EnumParse(name, value, members);
}

} // namespace Ecs::Sound
