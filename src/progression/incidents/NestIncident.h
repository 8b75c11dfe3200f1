#pragma once

// The nest's creatures, and the incident's dialogue at its start and at its end.

#include "core/strategies/GenericStrategies.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Npc {
class NpcDatabase;
}

namespace Ecs::Incidents {

// A nest reached, or resumed after a drop, adds its creatures to the location's spawns.
class StartNestIncidentListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    StartNestIncidentListener(GameContext& game, const Npc::NpcDatabase& npcs) : _game(game), _npcs(npcs) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    GameContext& _game;
    const Npc::NpcDatabase& _npcs;
};

// The incident's dialogue from its start node, on arrival and after a drop. One dialogue message
// waits at a time: while one waits this one is lost.
class ShowStartNpcDialogueListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit ShowStartNpcDialogueListener(DeferredMessageContext& messages) : _messages(messages) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    DeferredMessageContext& _messages;
};

// The incident's dialogue from its end node on success, at the head of the queue.
class ShowEndNpcDialogueListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit ShowEndNpcDialogueListener(DeferredMessageContext& messages) : _messages(messages) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    DeferredMessageContext& _messages;
};

} // namespace Ecs::Incidents
