// The scenarios' bindable classes, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioFinishHandler.h"
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"
#include "progression/dialogues/scenario/ScenarioFsmStateStrategy.h"
#include "progression/dialogues/scenario/ScenarioLifecycle.h"
#include "progression/dialogues/scenario/ScenarioSave.h"
#include "progression/dialogues/scenario/ScenarioSystems.h"
#include "progression/dialogues/scenario/states/ScenarioBasicStates.h"
#include "progression/dialogues/scenario/states/ScenarioBotStates.h"
#include "progression/dialogues/scenario/states/ScenarioOfferStates.h"
#include "progression/dialogues/scenario/states/ScenarioPointingStates.h"

namespace Registries {

// Each entry pairs a class with a string spelled like its name without the namespace. The string
// is typed by hand and nothing in this list ties it to the template argument, so renaming a class
// means changing both. The lifecycle and save classes take what they need as references in their
// needs structs, so a new reference there has to be bindable too.
void RegisterScenario(Composition::Registry& registry) {
    registry.Add<Ecs::Scenario::ScenarioDatabase>("ScenarioDatabase");
    registry.Add<Ecs::Scenario::ScenarioFsmFactory>("ScenarioFsmFactory");
    registry.Add<Ecs::Scenario::ScenarioFsmStatesBuilder>("ScenarioFsmStatesBuilder");
    registry.Add<Ecs::Scenario::ScenarioFsmBuilder>("ScenarioFsmBuilder");
    registry.Add<Ecs::Scenario::ScenarioFsmStateStrategy>("ScenarioFsmStateStrategy");
    // The quit handler further down keeps a reference to this class and depends on this entry; the
    // location exit listener keeps only the scenario context.
    registry.Add<Ecs::Scenario::ScenarioFinishHandler>("ScenarioFinishHandler");
    registry.Add<Ecs::Scenario::ScenariosActivateSystem>("ScenariosActivateSystem");
    registry.Add<Ecs::Scenario::ScenarioFsmBrainUpdateSystem>("ScenarioFsmBrainUpdateSystem");
    registry.Add<Ecs::Scenario::ScenarioFsmStateUpdateSystem>("ScenarioFsmStateUpdateSystem");
    registry.Add<Ecs::Scenario::UpdateScenarioStateCooldownSystem>("UpdateScenarioStateCooldownSystem");
    registry.Add<Ecs::Scenario::UpdateSituationalOfferTimestampSystem>("UpdateSituationalOfferTimestampSystem");
    // The three trigger systems share one shape: each reacts to a different context
    // (DuderoContext, UmpireContext, GameContext) and keeps ScenarioFsmContext to reach the
    // offers.
    registry.Add<Ecs::Scenario::PanelClosedScenarioTriggerSystem>("PanelClosedScenarioTriggerSystem");
    registry.Add<Ecs::Scenario::PlayerRevivedScenarioTriggerSystem>("PlayerRevivedScenarioTriggerSystem");
    registry.Add<Ecs::Scenario::PlayerInCombatChangedScenarioTriggerSystem>(
        "PlayerInCombatChangedScenarioTriggerSystem");
    // Its Injection names only the scene state listener interface, while the quit handler after it
    // is exposed as IInitializable and IDisposable and keeps a bus token between those two calls.
    registry.Add<Ecs::Scenario::LocationExitAbortSituationalTutorialListener>(
        "LocationExitAbortSituationalTutorialListener");
    registry.Add<Ecs::Scenario::ApplicationQuitAbortSituationalTutorialHandler>(
        "ApplicationQuitAbortSituationalTutorialHandler");
    // Taking a machine apart needs three entries: this system flags the brain and its states, and
    // the two Destroy systems below, one for each context, remove what carries the flag.
    registry.Add<Ecs::Scenario::ScenarioEndedDestroyFsmSystem>("ScenarioEndedDestroyFsmSystem");
    // The started-report system on the next line keeps a reference to this object.
    registry.Add<Ecs::Scenario::SituationalTutorialAnalytics>("SituationalTutorialAnalytics");
    registry.Add<Ecs::Scenario::SituationalTutorialStartedAnalyticsSystem>("SituationalTutorialStartedAnalyticsSystem");
    registry.Add<Ecs::Scenario::DestroyScenarioFsmSystem>("DestroyScenarioFsmSystem");
    registry.Add<Ecs::Scenario::DestroyScenarioFsmStateSystem>("DestroyScenarioFsmStateSystem");
    // The two processors meet in SharedContext: the load processor sets the completed list there,
    // and this one reads it back at each save.
    registry.Add<Ecs::Scenario::ScenarioSaveProcessor>("ScenarioSaveProcessor");
    registry.Add<Ecs::Scenario::ScenarioLoadProcessor>("ScenarioLoadProcessor");
    // The state classes start here. The settings their content nodes are read into are registered
    // apart, in RegisterScenarioReaders, so a new kind of node touches both lists.
    registry.Add<Ecs::Scenario::IdleScenarioState>("IdleScenarioState");
    registry.Add<Ecs::Scenario::ExecuteActionsState>("ExecuteActionsState");
    registry.Add<Ecs::Scenario::ScenarioCompleteState>("ScenarioCompleteState");
    registry.Add<Ecs::Scenario::ScenarioTerminatedState>("ScenarioTerminatedState");
    registry.Add<Ecs::Scenario::SetRequiredItemsScenarioState>("SetRequiredItemsScenarioState");
    registry.Add<Ecs::Scenario::IncrementStatisticsState>("IncrementStatisticsState");
    registry.Add<Ecs::Scenario::SaveStatisticsState>("SaveStatisticsState");
    registry.Add<Ecs::Scenario::ActiveOneTimeScenarioState>("ActiveOneTimeScenarioState");
    registry.Add<Ecs::Scenario::ArrowPointAtState>("ArrowPointAtState");
    registry.Add<Ecs::Scenario::ArrowPointAtRequiredInventoryItemState>("ArrowPointAtRequiredInventoryItemState");
    registry.Add<Ecs::Scenario::ArrowPointAtBrokenWeaponState>("ArrowPointAtBrokenWeaponState");
    registry.Add<Ecs::Scenario::ShowSituationalOfferState>("ShowSituationalOfferState");
    registry.Add<Ecs::Scenario::ShowMotorcycleOfferState>("ShowMotorcycleOfferState");
    registry.Add<Ecs::Scenario::SpawnPlayerBotState>("SpawnPlayerBotState");
    registry.Add<Ecs::Scenario::ActivatePlayerBotState>("ActivatePlayerBotState");
    registry.Add<Ecs::Scenario::ExecuteTreeState>("ExecuteTreeState");
}

} // namespace Registries
