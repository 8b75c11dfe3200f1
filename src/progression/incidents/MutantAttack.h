#pragma once

// A mutant attack from its start to its next attack: the arrival notification, the analytics, what
// a failure, a skip and an outcome do to the incident and its map entry, and the exit that counts
// as a loss while the base is being defended.

#include "core/strategies/GenericStrategies.h"
#include "ecs/DeferredMessage/DeferredMessageFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/SignalBus.h"
#include "progression/incidents/keys/NextIncidentCondition.h"
#include "world/structures/signals/Exits.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Ecs {
class IClock;
}

namespace Saves {
class ISaveBridge;
}

namespace Zelk::LocalNotification {
class ILocalNotifications;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Incidents {

class IncidentsDatabase;

} // namespace Ecs::Incidents

namespace Ecs::Analytics {

// The mutant attack's analytics events ("Incidents" / "MutantAttack"), each with one parameter.
class MutantAttackAnalytics {
public:
    static constexpr const char* EventName = "Incidents";
    static constexpr const char* SubEventName = "MutantAttack";

    MutantAttackAnalytics(Zelk::Statistics::IStatistics& statistics, Zelk::Analytics::IAnalytics& analytics)
        : _statistics(statistics), _analytics(analytics) {}
    virtual ~MutantAttackAnalytics() = default;

    virtual void OnEventStarted();
    virtual void OnFail();
    // The defence counted, then the attack it defends against named.
    virtual void OnDefenseStart(const std::string& incident);
    virtual void OnSuccess();
    // A bought skip called the attack off.
    virtual void OnCancel();

private:
    void Send(const std::string& parameter, const std::string& value);
    // Adds one to the counter and sends its total under the parameter.
    void CountAndSend(const std::string& key, const std::string& parameter);

    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

} // namespace Ecs::Analytics

namespace Ecs::Incidents {

// A started attack schedules the one notification that the mutants have reached the base.
class MutantAttackStartedListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    static constexpr const char* TitleKey = "Push.Incident.MutantAttack.Arrived.Title";
    static constexpr const char* BodyKey = "Push.Incident.MutantAttack.Arrived.Body";

    explicit MutantAttackStartedListener(Zelk::LocalNotification::ILocalNotifications& notifications)
        : _notifications(notifications) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
    // Any earlier arrival notification goes first, so at most one is pending.
    void SendMutantsAtBaseNotification(std::int32_t offset);

private:
    Zelk::LocalNotification::ILocalNotifications& _notifications;
};

// Every change of an attack is offered; only its start and its failure are reported.
class MutantAttackAnalyticsStateListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit MutantAttackAnalyticsStateListener(::Ecs::Analytics::MutantAttackAnalytics& analytics)
        : _analytics(analytics) {}

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    ::Ecs::Analytics::MutantAttackAnalytics& _analytics;
};

// A failed attack leaves every map entry that still names it.
class MutantAttackFailListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    explicit MutantAttackFailListener(::Shared::MapContextProvider& map);

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    MapContext& _map;
    std::vector<MapEntity*> _buffer;
};

// A bought skip goes on as a win: the cooldown ends when the attack would have ended, then a save.
// The state stays Skipped.
class MutantAttackSkippedListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    MutantAttackSkippedListener(::Shared::MapContextProvider& map, ::Saves::ISaveBridge& saves,
                                ::Shared::SharedContextProvider& shared, const IncidentsDatabase& database);

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;

private:
    MapContext& _map;
    ::Saves::ISaveBridge& _saves;
    SharedContext& _shared;
    const IncidentsDatabase& _database;
};

// At the base, a won or lost attack cools down towards its follow-up, once: its location is emptied,
// so a later outcome of the same attack does nothing.
class NextIncidentMutantAttackListener final : public IIncidentStateListener {
public:
    using Injection = Platform::Di::Interfaces<IIncidentStateListener>;

    NextIncidentMutantAttackListener(::Shared::MapContextProvider& map, IClock& clock, ::Saves::ISaveBridge& saves,
                                     ::Shared::SharedContextProvider& shared);

    bool Accept(IncidentEntity& incident) override;
    void Apply(IncidentEntity& incident) override;
    // A loss by time counts from the planned end of the defence; any other outcome from now.
    std::int64_t GetCooldown(const IncidentEntity& incident, const NextIncidentCondition& next) const;

private:
    MapContext& _map;
    IClock& _clock;
    ::Saves::ISaveBridge& _saves;
    SharedContext& _shared;
};

// Leaving the base while its defence runs: a droppable attack is lost by the exit, any other lets
// the player go to the world map.
class MutantShowExitCommand final : public Structures::IShowExitCommand {
public:
    using Injection = Platform::Di::Interfaces<Structures::IShowExitCommand>;

    MutantShowExitCommand(::Shared::IncidentContextProvider& incidents, Platform::Di::SignalBus& signals,
                          DeferredMessageContext& messages, DuderoContext& dudero);

    bool Accept(MapEntity& map) override;
    void Apply(MapEntity& map) override;

private:
    IncidentContext& _incidents;
    Platform::Di::SignalBus& _signals;
    DeferredMessageContext& _messages;
    DuderoContext& _dudero;
};

} // namespace Ecs::Incidents
