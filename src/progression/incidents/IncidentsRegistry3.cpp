// The mutant attack's and the nest incident's bindable classes, as the installers bind them.

#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/di/catalog/Registration.h"
#include "progression/incidents/MutantAttack.h"
#include "progression/incidents/MutantAttackDefence.h"
#include "progression/incidents/MutantAttackMarch.h"
#include "progression/incidents/MutantAttackWindow.h"
#include "progression/incidents/NestIncident.h"

namespace Registries {

// Fills the given registry with one Add call per class: the template argument names the type, the
// string repeats the class name without its namespace. The compiler checks the type but not the
// text, so a renamed class needs its string changed by hand as well. Two classes of the same name
// in different namespaces would carry the same text.
void RegisterIncidents3(Composition::Registry& registry) {
    registry.Add<Ui::MutantAttack::MutantAttackWindow>("MutantAttackWindow");
    registry.Add<Ecs::Incidents::MutantAttackPathCreator>("MutantAttackPathCreator");
    registry.Add<Ecs::Incidents::StartNestIncidentListener>("StartNestIncidentListener");
    registry.Add<Ecs::Incidents::ShowStartNpcDialogueListener>("ShowStartNpcDialogueListener");
    registry.Add<Ecs::Incidents::ShowEndNpcDialogueListener>("ShowEndNpcDialogueListener");
    registry.Add<Ecs::Incidents::InitializeIncidentNpcSystem>("InitializeIncidentNpcSystem");
    registry.Add<Ecs::Incidents::SetIncidentNpcParametersSystem>("SetIncidentNpcParametersSystem");
    registry.Add<Ecs::Incidents::SetNestNpcStateSystem>("SetNestNpcStateSystem");
    // This class and MutantAttackAnalytics come from Ecs::Analytics, the listeners that follow
    // them from Ecs::Incidents; the string does not show the difference.
    registry.Add<Ecs::Analytics::NestAnalytics>("NestAnalytics");
    registry.Add<Ecs::Incidents::NestIncidentAnalyticsListener>("NestIncidentAnalyticsListener");
    registry.Add<Ecs::Incidents::ShowNestsHelpMessageListener>("ShowNestsHelpMessageListener");
    registry.Add<Ecs::Incidents::StartNestIncidentPopupDrawer>("StartNestIncidentPopupDrawer");
    registry.Add<Ecs::Analytics::MutantAttackAnalytics>("MutantAttackAnalytics");
    // An attack in state Started is taken both by this listener, which sends the notification, and
    // by MutantAttackAnalyticsStateListener, which counts the event.
    registry.Add<Ecs::Incidents::MutantAttackStartedListener>("MutantAttackStartedListener");
    registry.Add<Ecs::Incidents::MutantAttackAnalyticsStateListener>("MutantAttackAnalyticsStateListener");
    // Takes a Failed attack, as NextIncidentMutantAttackListener does too: this one clears the
    // attack from the map entries, the other sets the cooldown and the follow-up incident.
    registry.Add<Ecs::Incidents::MutantAttackFailListener>("MutantAttackFailListener");
    registry.Add<Ecs::Incidents::MutantAttackSkippedListener>("MutantAttackSkippedListener");
    registry.Add<Ecs::Incidents::NextIncidentMutantAttackListener>("NextIncidentMutantAttackListener");
    // Its filter takes a map entity, while the mutant attack listeners above filter the incident
    // itself.
    registry.Add<Ecs::Incidents::MutantShowExitCommand>("MutantShowExitCommand");
    registry.Add<Ecs::Incidents::SetMutantAttackReadyToStartSystem>("SetMutantAttackReadyToStartSystem");
    registry.Add<Ecs::Incidents::MutantAttackPointClickedSystem>("MutantAttackPointClickedSystem");
    registry.Add<Ecs::Incidents::MutantAttackFindEnemySystem>("MutantAttackFindEnemySystem");
    registry.Add<Ecs::Incidents::MutantAttackMutantsKilledSystem>("MutantAttackMutantsKilledSystem");
    registry.Add<Ecs::Incidents::MutantAttackTimeFailSystem>("MutantAttackTimeFailSystem");
}

} // namespace Registries
