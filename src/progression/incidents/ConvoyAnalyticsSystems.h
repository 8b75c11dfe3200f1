#pragma once

// The convoy's two analytics systems: a finished task, and the cause of a lost one.

#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestFwd.h"
#include "ecs/Systems.h"
#include "progression/quests/QuestContextProvider.h"

#include <vector>

namespace Ecs::Analytics {
class ConvoyAnalytics;
}
namespace Ecs::Incidents {

// A quest of a convoy that becomes ready to complete (and still is when the system runs) reports
// its task done.
class ConvoyQuestStateChangedAnalytics final : public AReactiveSystem<QuestEntity> {
public:
    ConvoyQuestStateChangedAnalytics(Quests::QuestContextProvider& quests, ::Shared::IncidentContextProvider& incidents,
                                     ::Ecs::Analytics::ConvoyAnalytics& analytics);

protected:
    bool Filter(QuestEntity* entity) override;
    void React(std::vector<QuestEntity*>& entities) override;

private:
    IncidentContext& _incidents;
    ::Ecs::Analytics::ConvoyAnalytics& _analytics;
};

// A convoy's result type, set or replaced, reports how its task was lost (the analytics send only
// the losing kinds).
class ConvoyResultTypeChangedAnalyticsSystem final : public AReactiveSystem<IncidentEntity> {
public:
    ConvoyResultTypeChangedAnalyticsSystem(::Shared::IncidentContextProvider& incidents,
                                           ::Ecs::Analytics::ConvoyAnalytics& analytics);

protected:
    bool Filter(IncidentEntity* entity) override;
    void React(std::vector<IncidentEntity*>& entities) override;

private:
    ::Ecs::Analytics::ConvoyAnalytics& _analytics;
};

} // namespace Ecs::Incidents
