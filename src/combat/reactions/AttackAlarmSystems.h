#pragma once

// What a hit tells the creatures around it: the attacker loses its stealth and makes noise, the
// target grows fully wary of the attacker, its brains hear they are attacked, and the attacker's
// followers join the fight.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Fsm/FsmContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Combat {

// What RemoveStealthFromPlayerOnAttackSystem keeps.
struct RemoveStealthFromPlayerOnAttackSystemNeeds {
    GameContext& _game;
};

// Any creature that strikes out of stealth leaves it, and the strike is heard.
class RemoveStealthFromPlayerOnAttackSystem final
    : public Ecs::AReactiveSystem<AttackEntity>,
      private Platform::Di::Keeps<RemoveStealthFromPlayerOnAttackSystemNeeds> {
public:
    static constexpr float NoiseAmount = 10.0f;
    static constexpr float NoiseRadius = 2.0f;

    RemoveStealthFromPlayerOnAttackSystem(const RemoveStealthFromPlayerOnAttackSystemNeeds& needs,
                                          AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasApplicator(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What IncreaseWarinessOnAttackSystem keeps.
struct IncreaseWarinessOnAttackSystemNeeds {
    GameContext& _game;
};

// A target that hears grows fully wary of its attacker, by ear and by sight. The player hears
// nothing this way.
class IncreaseWarinessOnAttackSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                                             private Platform::Di::Keeps<IncreaseWarinessOnAttackSystemNeeds> {
public:
    IncreaseWarinessOnAttackSystem(const IncreaseWarinessOnAttackSystemNeeds& needs, AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasTarget() && entity->hasApplicator(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What SetFsmAttackedOnAttackSystem keeps.
struct SetFsmAttackedOnAttackSystemNeeds {
    GameContext& _game;
    FsmContext& _fsm;
};

// The target's head brains are told they are attacked; an old-style creature turns scared and
// vigilant when passive, hostile otherwise.
class SetFsmAttackedOnAttackSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                                           private Platform::Di::Keeps<SetFsmAttackedOnAttackSystemNeeds> {
public:
    SetFsmAttackedOnAttackSystem(const SetFsmAttackedOnAttackSystemNeeds& needs, AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

// What SetSubordinatesSeniorAttackedOnAttackSystem keeps.
struct SetSubordinatesSeniorAttackedOnAttackSystemNeeds {
    GameContext& _game;
    FsmContext& _fsm;
};

// The attacker's followers learn whom their senior attacked, so they join the fight.
class SetSubordinatesSeniorAttackedOnAttackSystem final
    : public Ecs::AReactiveSystem<AttackEntity>,
      private Platform::Di::Keeps<SetSubordinatesSeniorAttackedOnAttackSystemNeeds> {
public:
    SetSubordinatesSeniorAttackedOnAttackSystem(const SetSubordinatesSeniorAttackedOnAttackSystemNeeds& needs,
                                                AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasApplicator() && entity->hasTarget(); }
    void React(std::vector<AttackEntity*>& entities) override;
};

} // namespace Ecs::Combat
