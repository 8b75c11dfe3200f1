/*
 * Fills the description lines of the incident banner for Escort incidents, through the presenter
 * shared with the panel model. The incident supplies only the quest giver's name; the choice
 * between success and failure texts comes from the presenter's State.
 */
#include "ui/events/IncidentHudDrawers.h"

#include "core/strings/StringExtensions.h"
#include "ecs/Incident/IncidentEntity.h"
#include "services/localization/ILocalization.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/incident/IncidentHudPanel.h"

#include <string>

namespace Ui::IncidentHud {

using Ui::Styles::ETextType;
using Zelk::Extensions::StringExtensions::FormatFrom;

// Presence is tested first, so an incident without a type is declined and its type is not read.
bool ConvoyHudDrawerCommand::Accept(IncidentEntity& incident) {
    return incident.hasIncidentType() && incident.incidentType().Type == Ecs::Incidents::EIncidentType::Escort;
}

void ConvoyHudDrawerCommand::Apply(IncidentEntity& incident) {
    // An incident without a quest giver names no one: the empty key's text stands in.
    const std::string npcKey = incident.hasNpc() ? incident.npc().Id.Value() : std::string();
    const std::string npcName = _localization.Find(npcKey).Str();
    // State must already be written when this runs: Complete takes the success texts, any other
    // value the failure texts.
    if (_presenter.State.Value() == EIncidentHudState::Complete) {
        _presenter.Description.Value(_localization.Find(SuccessDescription).Str());
        _presenter.NpcDescription.Value(
            {FormatFrom(_localization.Find(GetRewardText).View(), npcName), _style.GetColor(ETextType::LightGreen)});
    } else {
        _presenter.Description.Value(_localization.Find(FailDescription).Str());
        _presenter.NpcDescription.Value(
            {FormatFrom(_localization.Find(TryAgainText).View(), npcName), _style.GetColor(ETextType::Lightblue)});
    }
}

} // namespace Ui::IncidentHud
