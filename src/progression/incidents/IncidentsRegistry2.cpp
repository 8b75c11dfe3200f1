// The convoy incident's bindable classes, as the installers bind them.

#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/di/catalog/Registration.h"
#include "progression/incidents/Convoy.h"
#include "progression/incidents/ConvoyAnalyticsSystems.h"
#include "progression/incidents/ConvoyCages.h"
#include "progression/incidents/ConvoyCommands.h"
#include "progression/incidents/ConvoyLocationInitializer.h"
#include "progression/incidents/ConvoyMapSystems.h"
#include "progression/incidents/ConvoyPopups.h"
#include "progression/incidents/ConvoyReset.h"
#include "progression/incidents/ConvoySystems.h"
#include "progression/incidents/ConvoyWindow.h"

namespace Registries {

// Follows the same pattern as RegisterIncidents: a type and its unqualified name as text, with
// nothing returned. A line copied for a new class needs both halves changed, since a stale string
// still compiles.
void RegisterIncidents2(Composition::Registry& registry) {
    // The convoy.
    registry.Add<Ecs::Incidents::ConvoyProvider>("ConvoyProvider");
    // Comes from Ecs::Analytics, unlike the analytics listener and systems further down, which
    // belong to Ecs::Incidents. The text does not show the difference.
    registry.Add<Ecs::Analytics::ConvoyAnalytics>("ConvoyAnalytics");
    registry.Add<Ecs::Incidents::ConvoyLocationInitializer>("ConvoyLocationInitializer");
    registry.Add<Ecs::Incidents::InitializeConvoyQuestGiverSystem>("InitializeConvoyQuestGiverSystem");
    registry.Add<Ecs::Incidents::ScientistResetQuestActionSystem>("ScientistResetQuestActionSystem");
    registry.Add<Ecs::Incidents::ConvoyLocationAnalyticsEnterProcessor>("ConvoyLocationAnalyticsEnterProcessor");
    registry.Add<Ecs::Incidents::EnemySpawnedPutInCageSystem>("EnemySpawnedPutInCageSystem");
    registry.Add<Ecs::Incidents::LocationLoadedConvoyInitializer>("LocationLoadedConvoyInitializer");
    registry.Add<Ecs::Incidents::MutantDeadCheckIncidentFailSystem>("MutantDeadCheckIncidentFailSystem");
    registry.Add<Ecs::Incidents::ConvoyFailedConditionPopupBuilder>("ConvoyFailedConditionPopupBuilder");
    registry.Add<Ecs::Incidents::RemoveConvoySaveOnLocationReloadSystem>("RemoveConvoySaveOnLocationReloadSystem");
    // Not to be confused with ConvoyMapFailByTimePopupSystem below: the two are separate classes
    // with entries of their own.
    registry.Add<Ecs::Incidents::ConvoyFailByTimeSystem>("ConvoyFailByTimeSystem");
    registry.Add<Ecs::Incidents::ConvoyAnalyticsStateListener>("ConvoyAnalyticsStateListener");
    registry.Add<Ecs::Incidents::ConvoyFailedCheckLocationVisitedSystem>("ConvoyFailedCheckLocationVisitedSystem");
    registry.Add<Ecs::Incidents::ConvoyLocationPopupProcessor>("ConvoyLocationPopupProcessor");
    registry.Add<Ecs::Incidents::ConvoyDefaultPopupDrawer>("ConvoyDefaultPopupDrawer");
    // This builder and the system after it differ only in the last word of their names, so check
    // the type and the string together when editing either line.
    registry.Add<Ecs::Incidents::ConvoyMapFailByTimePopupBuilder>("ConvoyMapFailByTimePopupBuilder");
    registry.Add<Ecs::Incidents::ConvoyMapFailByTimePopupSystem>("ConvoyMapFailByTimePopupSystem");
    // The one class here from Ecs::Npc; its text is just as short as the others'.
    registry.Add<Ecs::Npc::ConvoyBuilder>("ConvoyBuilder");
    registry.Add<Ecs::Incidents::ConvoyGiveUpCommand>("ConvoyGiveUpCommand");
    // The using-declaration in Ecs::Incidents names this same window, so the single entry under
    // Ui::Convoy covers both spellings.
    registry.Add<Ui::Convoy::ConvoyWindow>("ConvoyWindow");
    // The convoy's cages, its map marker, its location's reset and its analytics.
    registry.Add<Ecs::Incidents::CageNpcEnterSystem>("CageNpcEnterSystem");
    registry.Add<Ecs::Incidents::CapturedNpcInSightHealthBarsSystem>("CapturedNpcInSightHealthBarsSystem");
    registry.Add<Ecs::Incidents::ChangeUnselectableEnemiesConvoySystem>("ChangeUnselectableEnemiesConvoySystem");
    registry.Add<Ecs::Incidents::ChangeConvoyLocationVisibilitySystem>("ChangeConvoyLocationVisibilitySystem");
    // A different class from ConvoyResetProcessor, which RegisterIncidents adds; a change to how
    // the convoy resets may concern both functions.
    registry.Add<Ecs::Incidents::ConvoyResetLocationHandler>("ConvoyResetLocationHandler");
    // This class and the next are told apart by what changed, the quest's state or the result
    // type, and only the second name ends in "System". The strings keep that difference.
    registry.Add<Ecs::Incidents::ConvoyQuestStateChangedAnalytics>("ConvoyQuestStateChangedAnalytics");
    registry.Add<Ecs::Incidents::ConvoyResultTypeChangedAnalyticsSystem>("ConvoyResultTypeChangedAnalyticsSystem");
}

} // namespace Registries
