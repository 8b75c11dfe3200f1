#pragma once

// The fight of a mutant attack at the base: the guidance arrow that points at the attackers while
// the defence runs, the count of the mutants killed per creature, and the loss message of an attack
// whose time ran out.

#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/ecs/Group.h"

#include <vector>

namespace Ecs::Incidents {

// Every frame while the base's current incident is a mutant attack in progress: the scene arrow is
// on while a living creature hostile to the player is about, off otherwise. Its components are
// replaced only when that answer changes, so their listeners hear of changes alone.
class MutantAttackFindEnemySystem final : public AExecuteSystem {
public:
    MutantAttackFindEnemySystem(GameContext& game, DuderoContext& dudero, ::Shared::IncidentContextProvider& incidents);

    void Execute() override;
    bool IsMutantAttackActive() const;
    bool IsEnemyPresent(const GameEntity& player) const;

private:
    GameContext& _game;
    DuderoContext& _dudero;
    IncidentContext& _incidents;
    Platform::Ecs::Group<GameEntity>& _creatures;
};

// A creature hostile to the player that dies while the current incident is a mutant attack whose
// defence has started counts as one kill of its creature id.
class MutantAttackMutantsKilledSystem final : public AReactiveSystem<GameEntity> {
public:
    MutantAttackMutantsKilledSystem(GameContext& game, ::Shared::IncidentContextProvider& incidents);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    IncidentContext& _incidents;
};

// A mutant attack failed by time: the attack's waiting or shown message is dropped and the loss by
// time is queued in its place.
class MutantAttackTimeFailSystem final : public AReactiveSystem<IncidentEntity> {
public:
    MutantAttackTimeFailSystem(::Shared::IncidentContextProvider& incidents, DeferredMessageContext& messages);

    // Finishes the one mutant-attack message, if any: complete, no longer single and without a
    // type, so a new one can be queued at once.
    static void DropMutantAttackResult(DeferredMessageContext& messages);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    DeferredMessageContext& _messages;
};

} // namespace Ecs::Incidents
