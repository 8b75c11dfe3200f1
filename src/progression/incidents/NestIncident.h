#pragma once

// The nest's creatures, and the incident's dialogue at its start and at its end.

#include "core/strategies/GenericStrategies.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/Map/MapFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "progression/incidents/keys/EIncidentType.h"

#include <string>
#include <vector>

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

namespace Ecs::Npc {
class NpcContextProvider;
}

namespace Ecs::Incidents {

// The character of the location's incident stands in that location while the scene lives.
class InitializeIncidentNpcSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem, Zelk::Scenes::IOnSceneStateChangedListener> {
public:
    InitializeIncidentNpcSystem(::Shared::SharedContextProvider& shared, ::Shared::IncidentContextProvider& incidents,
                                ::Shared::MapContextProvider& map, Npc::NpcContextProvider& npcs);

    void Initialize() override;
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;

private:
    SharedContext& _shared;
    IncidentContext& _incidents;
    MapContext& _map;
    NpcContext& _npcs;
};

// In the location of an incident, its creatures carry the Incident operate bit and its character
// offers the incident's action.
class SetIncidentNpcParametersSystem final : public AReactiveSystem<GameEntity> {
public:
    static constexpr const char* Action = "Action.IncidentInProgress";

    SetIncidentNpcParametersSystem(GameContext& game, ::Shared::SharedContextProvider& shared,
                                   ::Shared::IncidentContextProvider& incidents, ::Shared::MapContextProvider& map);

    // The action of an incident's character, the same for every kind. A value that is no kind is a
    // broken precondition: the incidents table refuses it at load.
    static const char* ActionOf(EIncidentType type);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    SharedContext& _shared;
    IncidentContext& _incidents;
    MapContext& _map;
};

// The character of a current nest is busy with it.
class SetNestNpcStateSystem final : public AReactiveSystem<GameEntity> {
public:
    SetNestNpcStateSystem(GameContext& game, ::Shared::IncidentContextProvider& incidents,
                          Npc::NpcContextProvider& npcs);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    IncidentContext& _incidents;
    NpcContext& _npcs;
};

} // namespace Ecs::Incidents

namespace Ui::HelpMessage::Systems {
class HelpMessageHelper;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Incidents {} // namespace Ecs::Incidents

namespace Ecs::Analytics {

// The nest's analytics events ("Incidents" / "MutantNests"), each with one parameter.
class NestAnalytics {
public:
    static constexpr const char* EventName = "Incidents";
    static constexpr const char* SubEventName = "MutantNests";

    NestAnalytics(Zelk::Analytics::IAnalytics& analytics, Zelk::Statistics::IStatistics& statistics)
        : _analytics(analytics), _statistics(statistics) {}
    virtual ~NestAnalytics() = default;

    virtual void Counter();
    virtual void Location(const std::string& place);
    virtual void PlayerCome(bool came);
    virtual void QuestAccept(const std::string& quest);
    // "win" or "lose", lower case.
    virtual void Result(bool won);
    virtual void EventEnd();

private:
    void Send(const std::string& parameter, const std::string& value);

    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

} // namespace Ecs::Analytics

namespace Ecs::Incidents {

// Every change of a nest tells the analytics what happened, each check on its own, in order.
class NestIncidentAnalyticsListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit NestIncidentAnalyticsListener(::Ecs::Analytics::NestAnalytics& analytics) : _analytics(analytics) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    ::Ecs::Analytics::NestAnalytics& _analytics;
};

// The nests' help message, once, when the player first reaches a nest (or comes back to it).
class ShowNestsHelpMessageListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit ShowNestsHelpMessageListener(Ui::HelpMessage::Systems::HelpMessageHelper& help) : _help(help) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    Ui::HelpMessage::Systems::HelpMessageHelper& _help;
};

} // namespace Ecs::Incidents

namespace Ecs {
class IClock;
}
namespace Ecs::Building::Ui {
class BuildingCameraModel;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::BbCode {
class IBbCodeFormatter;
}

namespace Ecs::Incidents {

// What StartNestIncidentPopupDrawer keeps.
struct StartNestIncidentPopupDrawerNeeds {
    ::Ui::Popup::IPopupBuilder& _popup;
    const ::Ui::Styles::StyleConfig& _style;
    IClock& _clock;
    MapContext& _scene;
    Zelk::BbCode::IBbCodeFormatter& _formatter;
    Building::Ui::BuildingCameraModel& _camera;
};

// The map's announcement of a nest that has just started: its time left and place, and a button
// that shows the place. It waits in the popup queue.
class StartNestIncidentPopupDrawer final : public IIncidentPopupDrawer,
                                           private Platform::Di::Keeps<StartNestIncidentPopupDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IIncidentPopupDrawer>;
    using Keeps::Keeps;

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    // The map point of a nest at a point, else its location's; one the map lacks is logged.
    void Show(const std::string& place);
};

} // namespace Ecs::Incidents
