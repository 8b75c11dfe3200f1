#pragma once

// The cooldown after each attack: it starts when an attack ends and runs for the length the
// attacker's character sheet gives; attacks elsewhere wait for it to end.

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Games {

// An attack that ends starts the cooldown from 0.
class AgentEndAttacksReplaceCooldownSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit AgentEndAttacksReplaceCooldownSystem(GameContext& game);

protected:
    // An attacker destroyed since (its Attacks went with it) takes no new components.
    bool Filter(GameEntity* entity) override { return entity->isEnabled(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What CooldownAttackSystem keeps.
struct CooldownAttackSystemNeeds {
    GameContext& _game;
    UmpireContext& _umpire;
    Platform::Engine::ITime& _time;
};

// A running cooldown rises by the frame time over the sheet's AttackCooldown; once full, or with no
// positive length, it is over the next frame. A body without a sheet (a structure that attacked)
// counts as length 0.
class CooldownAttackSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<CooldownAttackSystemNeeds> {
public:
    explicit CooldownAttackSystem(const CooldownAttackSystemNeeds& needs);
    void Execute() override;

    // The sheet's AttackCooldown of the creature with that body, 0 without a sheet.
    float AttackCooldown(const GameEntity& agent) const;

private:
    Platform::Ecs::Group<GameEntity>& _cooling;
};

// The debug drawing of the player's attack reach; it draws nothing.
class PlayerAttackRadiusGizmoSystem final {
public:
    void Gizmo() {}
};

} // namespace Ecs::Games
