#pragma once

#include "ai/npc/NpcParameters.h"
#include "ai/npc/keys/EAiType.h"
#include "ai/npc/keys/ECharacterTargetPointType.h"
#include "ai/npc/keys/EHealthBarShowType.h"
#include "ai/npc/keys/NpcId.h"
#include "combat/keys/Umpire/ETeam.h"
#include "creatures/keys/ECharacterType.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Ecs::Npc {

// One NPC kind of the NPC table. The table refuses an entry without settings rows, so the level
// look-ups always have a row to read.
class NpcEntry {
public:
    NpcId Id;
    ::Ecs::Umpire::ETeam Team{};
    ::Ecs::Games::ECharacterType Type{};
    std::string Prefab;
    float PushForce = 0;
    bool UseStateMachine = false;
    std::string StateMachineName;
    ::Ecs::Games::EAiType BehaviourTreeType{};
    bool IsExecutable = false;
    ::Ecs::Games::EHealthBarShowType HealthBarShowType{};
    // In ascending level; the last row's level is the kind's maximum level.
    std::vector<std::shared_ptr<NpcParameters>> Settings;
    bool IsOverlord = false;
    bool IsImmune = false;
    ::Ecs::Games::ECharacterTargetPointType TargetPointType{};
    float AttackSeniorRange = 0;
    bool ReactOnlyToHostileNoises = false;

    // The row of the level, or the nearest one (the earlier on a tie).
    const std::shared_ptr<NpcParameters>& GetParametersToLevel(std::int32_t level) const;
    // The index of that row; 0 without rows.
    std::size_t FindNearest(std::int32_t level) const;
    std::int32_t GetMaxLevel() const;
};

} // namespace Ecs::Npc
