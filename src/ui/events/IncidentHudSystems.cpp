/*
 * Four reactive systems turn entity changes into showing or closing the incident banner. Each
 * constructor hands its base a collector on the quest or incident context, Filter decides which
 * entities count, and React acts once per entity it is given. The success system goes through the
 * convoy provider, while the others call the panel model directly. React uses only the number of
 * entities; where a convoy is required there, the provider is asked for the current one.
 */
#include "ui/events/IncidentHudSystems.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Incident/IncidentMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "progression/incidents/Convoy.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/events/IncidentHudPanelModel.h"

namespace Ui::IncidentHud {

using Ecs::Incidents::EIncidentResultType;
using Ecs::Incidents::EIncidentType;

ConvoyIncidentHudSuccessSystem::ConvoyIncidentHudSuccessSystem(const ConvoyIncidentHudSuccessSystemNeeds& needs,
                                                               Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::ReadyToComplete())), Keeps(needs) {}

// Checked again because the flag may have been taken off between collection and this run.
bool ConvoyIncidentHudSuccessSystem::Filter(QuestEntity* entity) { return entity->isReadyToComplete(); }

void ConvoyIncidentHudSuccessSystem::React(std::vector<QuestEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        // Asked anew on each pass, so nothing more is shown once the convoy is no longer current.
        if (_convoy.IsConvoyIncident()) _convoy.DisplayIncidentSuccessHud();
    }
}

ConvoyIncidentHideHudSystem::ConvoyIncidentHideHudSystem(const ConvoyIncidentHideHudSystemNeeds& needs,
                                                         Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::Complete())), Keeps(needs) {}

// Goes from the quest to its incident by id. A quest without an incident, an id that finds nothing
// or an incident of another type leaves the banner alone.
bool ConvoyIncidentHideHudSystem::Filter(QuestEntity* entity) {
    if (!entity->isComplete() || !entity->hasIncident()) return false;
    const IncidentEntity* incident = GetEntityWithIncidentId(_incidents.Context(), entity->incident().Id);
    return incident != nullptr && incident->hasIncidentType() && incident->incidentType().Type == EIncidentType::Escort;
}

void ConvoyIncidentHideHudSystem::React(std::vector<QuestEntity*>& entities) {
    // Several quests completed together repeat the close, which only writes the same false again.
    for (std::size_t i = 0; i < entities.size(); ++i) _model.Close();
}

ConvoyIncidentHudFailSystem::ConvoyIncidentHudFailSystem(const ConvoyIncidentHudFailSystemNeeds& needs,
                                                         ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::IncidentResultType())), Keeps(needs) {}

// Exit alone counts as a failure here; other result types bring up no banner.
bool ConvoyIncidentHudFailSystem::Filter(IncidentEntity* entity) {
    return entity->hasIncidentResultType() && entity->incidentResultType().Value == EIncidentResultType::Exit;
}

void ConvoyIncidentHudFailSystem::React(std::vector<IncidentEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (_convoy.IsConvoyIncident()) _model.OnIncidentFailed();
    }
}

// Covers a result that is already Exit when the location loads. Filter is reused so that both ways
// in apply the same test, and the null test has to precede it because Filter dereferences the
// incident.
void ConvoyIncidentHudFailSystem::OnLocationLoaded() {
    const auto [isConvoy, incident] = _convoy.GetConvoyIncident();
    if (isConvoy && incident != nullptr && Filter(incident)) _model.OnIncidentFailed();
}

ConvoyIncidentQuestStartedHideHudSystem::ConvoyIncidentQuestStartedHideHudSystem(
    const ConvoyIncidentQuestStartedHideHudSystemNeeds& needs, ::Shared::IncidentContextProvider& incidents)
    : AReactiveSystem(incidents.Context().CreateCollector(IncidentMatcher::QuestSelectedIndex())), Keeps(needs) {}

// Presence is enough: the index itself is not looked at, so a choice of index 0 counts like any
// other.
bool ConvoyIncidentQuestStartedHideHudSystem::Filter(IncidentEntity* entity) { return entity->hasQuestSelectedIndex(); }

void ConvoyIncidentQuestStartedHideHudSystem::React(std::vector<IncidentEntity*>& entities) {
    for (std::size_t i = 0; i < entities.size(); ++i) {
        if (_convoy.IsConvoyIncident()) _model.Close();
    }
}

} // namespace Ui::IncidentHud
