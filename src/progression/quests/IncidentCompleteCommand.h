#pragma once

#include "core/strategies/GenericStrategies.h"
#include "ecs/Incident/IncidentFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"

namespace Ecs::Incidents {

// A completed quest of a nest incident ends the incident with success. The escort and the mutant
// attack end through their own flows.
class IncidentCompleteCommand final : public ::Ecs::IQuestCompletedCommand {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::IQuestCompletedCommand>;
    explicit IncidentCompleteCommand(::Shared::IncidentContextProvider& incidents);

    bool Accept(QuestEntity& quest) override;
    void Apply(QuestEntity& quest) override;

private:
    IncidentEntity* Find(const QuestEntity& quest) const;

    IncidentContext& _incidents;
};

} // namespace Ecs::Incidents
