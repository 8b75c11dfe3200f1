#pragma once

#include "ai/npc/keys/EHearing.h"
#include "character/Character.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>
#include <vector>

namespace Ecs::Npc {

// A creature's parameters for one level: a row of an NPC kind's settings.
class NpcParameters {
public:
    virtual ~NpcParameters() = default;

    std::int32_t Level = 0;
    std::int32_t Experience = 0;
    std::int32_t Health = 0;
    std::vector<::Zelk::Storekeeper::ItemId> DefaultWeapons;
    float Speed = 0;
    float PatrolSpeed = 0;
    float Attack = 0;
    float AttackCooldown = 0;
    float RangeAttack = 0;
    float RangeDamage = 0;
    float VisionAngle = 0;
    float VisionDistance = 0;
    float VisionReactionTime = 0;
    float VisionCooldown = 0;
    ::Ecs::Games::EHearing HearingType{};
    float HearingDistance = 0;
    float HearingReactionTime = 0;
    float HearingCooldown = 0;
    float PsycheDamage = 0;
    float PsycheExecutionDamage = 0;
    float MinMovementDistance = 0;
    float IdleDuration = 0;

    // A new sheet from this row; NPCs have no needs, so those get fixed values.
    virtual ::Ecs::Umpire::Character ToCharacter() const;
};

} // namespace Ecs::Npc
