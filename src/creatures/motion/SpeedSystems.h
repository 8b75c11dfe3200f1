#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Matcher.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Games::Agents {

// The speed scales of a creature's locomotion, from one base speed: forward b, backward -0.75 b,
// sideways 1.25 b. Each writer replaces the triple whole; the last one in a frame wins.
void SetMovementSpeed(GameEntity& agent, float baseSpeed);
// From the character sheet: the walking speed while crouched, else times the run multiplier.
void SetMovementSpeed(GameEntity& agent, const UmpireEntity& character);

// What SpeedModificationSystem keeps.
struct SpeedModificationSystemNeeds {
    GameContext& _game;
};

// A changed character sheet changes the speed of the creature's body.
class SpeedModificationSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                      private Platform::Di::Keeps<SpeedModificationSystemNeeds> {
public:
    SpeedModificationSystem(const SpeedModificationSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What ABodySpeedSystem keeps.
struct ABodySpeedSystemNeeds {
    UmpireContext& _umpire;
};

// A body's speed rule that reads the sheet of the Umpire entity with the same id; bodies without
// one are left alone.
class ABodySpeedSystem : public Ecs::AReactiveSystem<GameEntity>, private Platform::Di::Keeps<ABodySpeedSystemNeeds> {
public:
protected:
    ABodySpeedSystem(const ABodySpeedSystemNeeds& needs, GameContext& game, const Platform::Ecs::Matcher& trigger);
    void React(std::vector<GameEntity*>& entities) final;
    virtual void Apply(GameEntity& agent, const UmpireEntity& character) = 0;

private:
};

// Crouching and standing up change the speed at the next run.
class AgentChangeSpeedSystem final : public ABodySpeedSystem {
public:
    AgentChangeSpeedSystem(GameContext& game, UmpireContext& umpire);

protected:
    bool Filter(GameEntity* entity) override;
    void Apply(GameEntity& agent, const UmpireEntity& character) override;
};

// A patrolling NPC walks at its patrol speed, at its own speed otherwise.
class PatrolSpeedSystem final : public ABodySpeedSystem {
public:
    PatrolSpeedSystem(GameContext& game, UmpireContext& umpire);

protected:
    bool Filter(GameEntity* entity) override;
    void Apply(GameEntity& agent, const UmpireEntity& character) override;
};

} // namespace Ecs::Games::Agents
