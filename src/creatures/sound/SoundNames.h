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
    return Ecs::Keys::EnumParse(name, value, AgentSoundNameMembers);
}
inline bool TryParse(std::string_view name, EAgentSoundType& value) {
    return Ecs::Keys::EnumParse(name, value, AgentSoundTypeMembers);
}
inline bool TryParse(std::string_view name, EActionSoundName& value) {
    return Ecs::Keys::EnumParse(name, value, ActionSoundNameMembers);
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
