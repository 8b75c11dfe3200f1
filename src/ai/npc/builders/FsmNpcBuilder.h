#pragma once

// The head state machine of a creature: the chain's last step asks the state-machine builders
// for a brain and enters its root state.

#include "ai/fsm/FsmBlueprintsDatabase.h"
#include "ai/fsm/FsmFactory.h"
#include "ai/fsm/FsmStateStrategy.h"
#include "ai/npc/NpcDatabase.h"
#include "ai/npc/builders/INpcBuilder.h"
#include "ecs/Fsm/FsmFwd.h"
#include "ecs/FsmState/FsmStateFwd.h"
#include "ecs/Game/GameFwd.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"

#include <vector>

namespace Ecs::Npc {

// Builds a creature's head brain; the first that accepts the agent builds it.
class IFsmBuilder {
public:
    virtual ~IFsmBuilder() = default;
    virtual bool Accepts(GameEntity& agent) = 0;
    virtual FsmEntity& Build(GameEntity& agent) = 0;
};

// What FsmNpcBuilder keeps.
struct FsmNpcBuilderNeeds {
    std::vector<IFsmBuilder*> _builders;
    FsmStateContext& _states;
    ::Ecs::Fsm::FsmStateStrategy& _strategy;
    Platform::Engine::ITime& _time;
};

class FsmNpcBuilder final : public INpcBuilder, private Platform::Di::Keeps<FsmNpcBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    explicit FsmNpcBuilder(const FsmNpcBuilderNeeds& needs) : Keeps(needs) {}

    std::int32_t Order() const override { return 20000; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;
};

// What NpcAgentFsmBuilder keeps.
struct NpcAgentFsmBuilderNeeds {
    const NpcDatabase& _database;
    const ::Ecs::Fsm::FsmBlueprintsDatabase& _blueprints;
    ::Ecs::Fsm::FsmFactory& _factory;
    Platform::Engine::ITime& _time;
};

// The brain of the row's blueprint, flagged as the head brain, started now and active. It accepts
// every agent.
class NpcAgentFsmBuilder final : public IFsmBuilder, private Platform::Di::Keeps<NpcAgentFsmBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IFsmBuilder>;

    using Keeps::Keeps;

    bool Accepts(GameEntity&) override { return true; }
    // A row naming no blueprint throws, naming the NPC and the name, before any brain is made.
    FsmEntity& Build(GameEntity& agent) override;
};

} // namespace Ecs::Npc
