/*
 * Shows the incident banner for a completed or failed convoy and closes it again. Both outcomes go
 * through ShowMutual, which finds the active Escort incident, clears the screen for the banner,
 * fills the presenter and lets the drawer strategy write the remaining lines. The presenter is the
 * state shared with the convoy's drawer, so its values are set before the strategy runs.
 */
#include "ui/events/IncidentHudPanelModel.h"

#include "core/strategies/GenericStrategies.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/localization/ILocalization.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/framework/styles/StyleConfig.h"

#include <string>

namespace Ui::IncidentHud {

using Ecs::Incidents::EIncidentType;
using Ecs::Incidents::IncidentContextExtensions;
using Ui::Styles::ETextType;

void IncidentHudPanelModel::OnIncidentComplete() {
    ShowMutual(EIncidentHudState::Complete, SuccessHeader, ETextType::Orange);
}

void IncidentHudPanelModel::OnIncidentFailed() { ShowMutual(EIncidentHudState::Failed, FailHeader, ETextType::Red); }

// Only the activity flag falls: the hints and the arena state that ShowMutual changed are not put
// back here.
void IncidentHudPanelModel::Close() { _presenter.IsActive->Value(false); }

void IncidentHudPanelModel::ShowMutual(EIncidentHudState state, std::string_view headerKey, ETextType headerType) {
    IncidentEntity* incident =
        IncidentContextExtensions::FindActiveIncidentByType(_incidents.Context(), EIncidentType::Escort);
    if (incident == nullptr) return;

    // A hint that is not found is skipped.
    for (std::string_view name : HiddenHints) {
        if (DuderoEntity* hint = Ecs::Duderos::DuderoContextExtensions::Find(_dudero, std::string(name)))
            hint->isActive(false);
    }
    _shared.Context().ReplaceArenaState(Ecs::Shared::EArenaState::None);
    _presenter.IsActive->Value(true);
    // Must come before Execute below, as the convoy's drawer picks its texts by this value.
    _presenter.State.Value(state);

    const QuestEntity* quest =
        incident->hasQuest() ? GetEntityWithQuestId(_quests.Context(), incident->quest().Id) : nullptr;
    // The empty string replaces a picture left from an earlier showing.
    _presenter.Icon.Value(quest != nullptr && quest->hasImage() ? quest->image().Value : std::string());
    _presenter.Header.Value({_localization.Find(headerKey).Str(), _style.GetColor(headerType)});
    _drawers.Execute(*incident);
}

} // namespace Ui::IncidentHud
