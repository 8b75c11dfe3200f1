// The incidents' bindable classes, as the installers bind them.

#include "ai/npc/entities/NpcContextProvider.h"
#include "core/strategies/GenericStrategies.h"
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
#include "progression/incidents/DeadWindow.h"
#include "progression/incidents/IncidentHumanStates.h"
#include "progression/incidents/IncidentLifecycle.h"
#include "progression/incidents/IncidentMapSystems.h"
#include "progression/incidents/IncidentMarkers.h"
#include "progression/incidents/IncidentPoints.h"
#include "progression/incidents/IncidentSaveProcessors.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/LoadIncidentSystem.h"
#include "progression/incidents/MutantAttack.h"
#include "progression/incidents/MutantAttackDefence.h"
#include "progression/incidents/MutantAttackMarch.h"
#include "progression/incidents/MutantAttackWindow.h"
#include "progression/incidents/NestIncident.h"

namespace Registries {

void RegisterIncidents(Composition::Registry& registry) {
    registry.Add<Ecs::Incidents::IncidentsDatabase>("IncidentsDatabase");
    // The convoy.
    registry.Add<Ecs::Incidents::ConvoyProvider>("ConvoyProvider");
    registry.Add<Ecs::Incidents::ConvoyAnalytics>("ConvoyAnalytics");
    registry.Add<Ecs::Incidents::ConvoyLocationInitializer>("ConvoyLocationInitializer");
    registry.Add<Ecs::Incidents::InitializeConvoyQuestGiverSystem>("InitializeConvoyQuestGiverSystem");
    registry.Add<Ecs::Incidents::ScientistResetQuestActionSystem>("ScientistResetQuestActionSystem");
    registry.Add<Ecs::Incidents::ConvoyLocationAnalyticsEnterProcessor>("ConvoyLocationAnalyticsEnterProcessor");
    registry.Add<Ecs::Incidents::EnemySpawnedPutInCageSystem>("EnemySpawnedPutInCageSystem");
    registry.Add<Ecs::Incidents::LocationLoadedConvoyInitializer>("LocationLoadedConvoyInitializer");
    registry.Add<Ecs::Incidents::MutantDeadCheckIncidentFailSystem>("MutantDeadCheckIncidentFailSystem");
    registry.Add<Ecs::Incidents::ConvoyFailedConditionPopupBuilder>("ConvoyFailedConditionPopupBuilder");
    registry.Add<Ecs::Incidents::RemoveConvoySaveOnLocationReloadSystem>("RemoveConvoySaveOnLocationReloadSystem");
    registry.Add<Ecs::Incidents::ConvoyFailByTimeSystem>("ConvoyFailByTimeSystem");
    registry.Add<Ecs::Incidents::ConvoyAnalyticsStateListener>("ConvoyAnalyticsStateListener");
    registry.Add<Ecs::Incidents::ConvoyFailedCheckLocationVisitedSystem>("ConvoyFailedCheckLocationVisitedSystem");
    registry.Add<Ecs::Incidents::ConvoyLocationPopupProcessor>("ConvoyLocationPopupProcessor");
    registry.Add<Ecs::Incidents::ConvoyDefaultPopupDrawer>("ConvoyDefaultPopupDrawer");
    registry.Add<Ecs::Incidents::ConvoyMapFailByTimePopupBuilder>("ConvoyMapFailByTimePopupBuilder");
    registry.Add<Ecs::Incidents::ConvoyMapFailByTimePopupSystem>("ConvoyMapFailByTimePopupSystem");
    registry.Add<Ecs::Npc::ConvoyBuilder>("ConvoyBuilder");
    registry.Add<Ecs::Incidents::ConvoyGiveUpCommand>("ConvoyGiveUpCommand");
    registry.Add<Ui::Death::DeadWindow>("DeadWindow");
    registry.Add<Ui::MutantAttack::MutantAttackWindow>("MutantAttackWindow");
    registry.Add<Ui::Convoy::ConvoyWindow>("ConvoyWindow");
    registry.Add<Ecs::Incidents::LoadIncidentSystem>("LoadIncidentSystem");
    registry.Add<Ecs::Incidents::IncidentLoadProcessor>("IncidentLoadProcessor");
    registry.Add<Ecs::Incidents::IncidentSaveProcessor>("IncidentSaveProcessor");
    registry.Add<Ecs::Incidents::ConvoySaveProcessor>("ConvoySaveProcessor");
    registry.Add<Ecs::Incidents::ConvoyLoadProcessor>("ConvoyLoadProcessor");
    registry.Add<Ecs::Incidents::MutantAttackSaveProcessor>("MutantAttackSaveProcessor");
    registry.Add<Ecs::Incidents::MutantAttackLoadProcessor>("MutantAttackLoadProcessor");
    registry.Add<Ecs::IncidentStateStrategy>("IncidentStateStrategy");
    registry.Add<Ecs::IncidentDrawerStrategy>("IncidentDrawerStrategy");
    registry.Add<Ecs::ResetIncidentStrategy>("ResetIncidentStrategy");
    registry.Add<Ecs::Incidents::StartIncidentProcessor>("StartIncidentProcessor");
    registry.Add<Ecs::Incidents::ActivateIncidentsSystem>("ActivateIncidentsSystem");
    registry.Add<Ecs::Incidents::StartIncidentSystem>("StartIncidentSystem");
    registry.Add<Ecs::Incidents::FailIncidentSystem>("FailIncidentSystem");
    registry.Add<Ecs::Incidents::NextIncidentDefaultListener>("NextIncidentDefaultListener");
    registry.Add<Ecs::Incidents::ActivateNextIncidentSystem>("ActivateNextIncidentSystem");
    registry.Add<Ecs::Incidents::ResetIncidentIfLeaveSystem>("ResetIncidentIfLeaveSystem");
    registry.Add<Ecs::Incidents::ConvoyResetProcessor>("ConvoyResetProcessor");
    registry.Add<Ecs::Incidents::ResetConvoyFailedIncidentCommand>("ResetConvoyFailedIncidentCommand");
    registry.Add<Ecs::Incidents::ResetDefaultIncidentCommand>("ResetDefaultIncidentCommand");
    registry.Add<Ecs::Incidents::RemoveIncidentSystem>("RemoveIncidentSystem");
    registry.Add<Ecs::Incidents::OnChangeIncidentStateSystem>("OnChangeIncidentStateSystem");
    registry.Add<Ecs::CreateIncidentProvider>("CreateIncidentProvider");
    registry.Add<Ecs::Incidents::CreateDefaultPointController>("CreateDefaultPointController");
    registry.Add<Ecs::Incidents::CreateIncidentPointListener>("CreateIncidentPointListener");
    registry.Add<Ecs::Incidents::MutantAttackPathCreator>("MutantAttackPathCreator");
    registry.Add<Ecs::Incidents::CreateMutantAttackPointListener>("CreateMutantAttackPointListener");
    registry.Add<Ecs::Incidents::DropMutantAttackPointListener>("DropMutantAttackPointListener");
    registry.Add<Ecs::Incidents::CreateQuestIncidentListener>("CreateQuestIncidentListener");
    registry.Add<Ecs::Incidents::IncidentFailListener>("IncidentFailListener");
    registry.Add<Ecs::Incidents::IncidentCompleteQuestRefreshListener>("IncidentCompleteQuestRefreshListener");
    registry.Add<Ecs::Incidents::QuestMutantAttackCompleteCommand>("QuestMutantAttackCompleteCommand");
    registry.Add<Ecs::Incidents::CreateIncidentQuestSystem>("CreateIncidentQuestSystem");
    registry.Add<Ecs::Incidents::HideIncidentQuestSystem>("HideIncidentQuestSystem");
    registry.Add<Ecs::Incidents::IncidentBlockedAddedSystem>("IncidentBlockedAddedSystem");
    registry.Add<Ecs::Incidents::DestroyIncidentMapHomePointsSystem>("DestroyIncidentMapHomePointsSystem");
    registry.Add<Ecs::Incidents::IncidentOnLocationChangedListener>("IncidentOnLocationChangedListener");
    registry.Add<Ecs::Incidents::CreateIncidentPointsSystem>("CreateIncidentPointsSystem");
    registry.Add<Ecs::Incidents::IncidentPointClickSystem>("IncidentPointClickSystem");
    registry.Add<Ecs::Incidents::HideDiderActionIconsMutantAttackSystem>("HideDiderActionIconsMutantAttackSystem");
    registry.Add<Ecs::Incidents::IncidentRefreshLocationListener>("IncidentRefreshLocationListener");
    registry.Add<Ecs::Incidents::RefreshIncidentLocationSystem>("RefreshIncidentLocationSystem");
    registry.Add<Ecs::Incidents::RestorePointsSystem>("RestorePointsSystem");
    registry.Add<Ecs::Incidents::MapPathCreatedSetIncidentSystem>("MapPathCreatedSetIncidentSystem");
    registry.Add<Ecs::Incidents::IncidentQuestTrackOnLoad>("IncidentQuestTrackOnLoad");
    registry.Add<Ecs::Incidents::StartNestIncidentListener>("StartNestIncidentListener");
    registry.Add<Ecs::Incidents::ShowStartNpcDialogueListener>("ShowStartNpcDialogueListener");
    registry.Add<Ecs::Incidents::ShowEndNpcDialogueListener>("ShowEndNpcDialogueListener");
    registry.Add<Ecs::Incidents::InitializeIncidentNpcSystem>("InitializeIncidentNpcSystem");
    registry.Add<Ecs::Incidents::SetIncidentNpcParametersSystem>("SetIncidentNpcParametersSystem");
    registry.Add<Ecs::Incidents::SetNestNpcStateSystem>("SetNestNpcStateSystem");
    registry.Add<Ecs::Incidents::NestAnalytics>("NestAnalytics");
    registry.Add<Ecs::Incidents::NestIncidentAnalyticsListener>("NestIncidentAnalyticsListener");
    registry.Add<Ecs::Incidents::ShowNestsHelpMessageListener>("ShowNestsHelpMessageListener");
    registry.Add<Ecs::Incidents::StartNestIncidentPopupDrawer>("StartNestIncidentPopupDrawer");
    registry.Add<Ecs::IncidentInProgressHumanStateStrategy>("IncidentInProgressHumanStateStrategy");
    registry.Add<Ecs::Incidents::IncidentInProgressHumanState>("IncidentInProgressHumanState");
    registry.Add<Ecs::Incidents::MutantAttackInProgressStateCommand>("MutantAttackInProgressStateCommand");
    registry.Add<Ecs::Incidents::NestInProgressHumanStateStateCommand>("NestInProgressHumanStateStateCommand");
    registry.Add<Ecs::Incidents::ConvoyInProgressHumanStateStateCommand>("ConvoyInProgressHumanStateStateCommand");
    registry.Add<Ecs::Incidents::MutantAttackAnalytics>("MutantAttackAnalytics");
    registry.Add<Ecs::Incidents::MutantAttackStartedListener>("MutantAttackStartedListener");
    registry.Add<Ecs::Incidents::MutantAttackAnalyticsStateListener>("MutantAttackAnalyticsStateListener");
    registry.Add<Ecs::Incidents::MutantAttackFailListener>("MutantAttackFailListener");
    registry.Add<Ecs::Incidents::MutantAttackSkippedListener>("MutantAttackSkippedListener");
    registry.Add<Ecs::Incidents::NextIncidentMutantAttackListener>("NextIncidentMutantAttackListener");
    registry.Add<Ecs::Incidents::MutantShowExitCommand>("MutantShowExitCommand");
    registry.Add<Ecs::Incidents::SetMutantAttackReadyToStartSystem>("SetMutantAttackReadyToStartSystem");
    registry.Add<Ecs::Incidents::MutantAttackPointClickedSystem>("MutantAttackPointClickedSystem");
    registry.Add<Ecs::Incidents::MutantAttackFindEnemySystem>("MutantAttackFindEnemySystem");
    registry.Add<Ecs::Incidents::MutantAttackMutantsKilledSystem>("MutantAttackMutantsKilledSystem");
    registry.Add<Ecs::Incidents::MutantAttackTimeFailSystem>("MutantAttackTimeFailSystem");
    // The convoy's cages, its map marker, its location's reset and its analytics.
    registry.Add<Ecs::Incidents::CageNpcEnterSystem>("CageNpcEnterSystem");
    registry.Add<Ecs::Incidents::CapturedNpcInSightHealthBarsSystem>("CapturedNpcInSightHealthBarsSystem");
    registry.Add<Ecs::Incidents::ChangeUnselectableEnemiesConvoySystem>("ChangeUnselectableEnemiesConvoySystem");
    registry.Add<Ecs::Incidents::ChangeConvoyLocationVisibilitySystem>("ChangeConvoyLocationVisibilitySystem");
    registry.Add<Ecs::Incidents::ConvoyResetLocationHandler>("ConvoyResetLocationHandler");
    registry.Add<Ecs::Incidents::ConvoyQuestStateChangedAnalytics>("ConvoyQuestStateChangedAnalytics");
    registry.Add<Ecs::Incidents::ConvoyResultTypeChangedAnalyticsSystem>("ConvoyResultTypeChangedAnalyticsSystem");
}

} // namespace Registries
