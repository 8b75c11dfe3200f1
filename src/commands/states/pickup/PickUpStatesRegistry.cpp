// The pick-up, container and lootbox-chest states and the gathering listener, as the gameplay
// scene binds them.

#include "commands/states/pickup/GatheringListener.h"
#include "commands/states/pickup/LootboxStates.h"
#include "commands/states/pickup/PickUpStates.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each line ties a class to the text key it is looked up by. The key and the type argument are
// written apart, so the compiler does not notice when they disagree; a renamed class needs both
// looked at. The same ten names, less HelpMessageHelper, appear in PickUpStatesInstallables.h, so
// a changed key has to change there too.
void RegisterPickUpStates(Composition::Registry& registry) {
    registry.Add<Ecs::Humans::States::PickUpWithExtensiveLoggingHumanState>("PickUpWithExtensiveLoggingHumanState");
    registry.Add<Ecs::Humans::States::NpcPickUpHumanState>("NpcPickUpHumanState");
    registry.Add<Ecs::Humans::States::GatherEndHumanState>("GatherEndHumanState");
    registry.Add<Ecs::Humans::States::ClearContainerHumanState>("ClearContainerHumanState");
    registry.Add<Ecs::Humans::States::StatisticsPickupHumanState>("StatisticsPickupHumanState");
    registry.Add<Ecs::Humans::States::CheckInventorySpacesHumanState>("CheckInventorySpacesHumanState");
    registry.Add<Ecs::Handlers::GatheringListener>("GatheringListener");
    registry.Add<Ecs::Humans::States::LootboxCheckHumanState>("LootboxCheckHumanState");
    registry.Add<Ecs::Humans::States::LootboxPickupHumanState>("LootboxPickupHumanState");
}

} // namespace Registries
