/*
 * Answers each outcome of a mutant attack with a logged warning that names the incident; neither
 * the incident nor the losses are changed.
 */
#include "ui/events/DeathStandIns.h"

#include "ecs/Incident/IncidentEntity.h"
#include "services/logging/D.h"

namespace Ui::MutantAttack {

namespace {

// The id is read only after the has-check; an incident without one is logged with an empty id.
std::string IdOf(IncidentEntity& incident) {
    return incident.hasIncidentId() ? incident.incidentId().Id.Value() : std::string();
}

} // namespace

void MutantAttackPanelStrategy::OnDefense(IncidentEntity& incident) {
    D::Warning("[MutantAttackPanelStrategy]", "no defense yet for", IdOf(incident));
}

void MutantAttackPanelStrategy::OnWin(IncidentEntity& incident) {
    D::Warning("[MutantAttackPanelStrategy]", "no win yet for", IdOf(incident));
}

void MutantAttackPanelStrategy::OnLose(IncidentEntity& incident, Ecs::Incidents::EIncidentResultType loseType,
                                       const std::vector<::Blueprints::Ingredient>& loses) {
    // The loss type is logged as its number and the losses only as a count, so three ingredients
    // appear as 3.
    D::Warning("[MutantAttackPanelStrategy]", "no loss yet for", IdOf(incident), static_cast<int>(loseType),
               loses.size());
}

} // namespace Ui::MutantAttack
