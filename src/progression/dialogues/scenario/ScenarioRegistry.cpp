// The scenarios' bindable classes, as the installers bind them.

#include "platform/di/catalog/Registration.h"
#include "progression/dialogues/scenario/ScenarioDatabase.h"
#include "progression/dialogues/scenario/ScenarioFinishHandler.h"
#include "progression/dialogues/scenario/ScenarioFsmConstruction.h"
#include "progression/dialogues/scenario/ScenarioFsmStateStrategy.h"
#include "progression/dialogues/scenario/ScenarioOfferStandIns.h"
#include "progression/dialogues/scenario/states/ScenarioBasicStates.h"
#include "progression/dialogues/scenario/states/ScenarioBotStates.h"
#include "progression/dialogues/scenario/states/ScenarioOfferStates.h"
#include "progression/dialogues/scenario/states/ScenarioPointingStates.h"

namespace Registries {

void RegisterScenario(Composition::Registry& registry) {
    registry.Add<Ecs::Scenario::ScenarioDatabase>("ScenarioDatabase");
    registry.Add<Ecs::Scenario::ScenarioFsmFactory>("ScenarioFsmFactory");
    registry.Add<Ecs::Scenario::ScenarioFsmStatesBuilder>("ScenarioFsmStatesBuilder");
    registry.Add<Ecs::Scenario::ScenarioFsmBuilder>("ScenarioFsmBuilder");
    registry.Add<Ecs::Scenario::ScenarioFsmStateStrategy>("ScenarioFsmStateStrategy");
    registry.Add<Ecs::Scenario::ScenarioFinishHandler>("ScenarioFinishHandler");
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
    registry.Add<Ecs::Offers::OfferController>("OfferController");
}

} // namespace Registries
