// The interaction, window and presentation states, the structure opener, the end-of-content
// notice with its table, and the least stand-ins of the screens the opener asks for, as the scenes

#include "commands/states/interaction/DogNpcAction.h"
#include "commands/states/interaction/InteractionStates.h"
#include "commands/states/interaction/OpenerStandIns.h"
#include "commands/states/interaction/PresentationStates.h"
#include "commands/states/interaction/Sleep.h"
#include "commands/states/interaction/SleepConfig.h"
#include "commands/states/interaction/StructureActionOpener.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "commands/states/interaction/WindowStates.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Adds each class under a text key equal to its class name without the namespace. The compiler
// checks the type but not the text, so renaming a class means looking at its key by hand, and a
// mistyped key still compiles.
void RegisterInteractionStates(Composition::Registry& registry) {
    // Injected as INpcAction, not as IHumanState like the four states that follow it.
    registry.Add<::Ecs::Handlers::DogNpcAction>("DogNpcAction");
    registry.Add<::Ecs::Humans::States::OpenHumanState>("OpenHumanState");
    registry.Add<::Ecs::Humans::States::InteractHumanState>("InteractHumanState");
    registry.Add<::Ecs::Humans::States::TurretHumanState>("TurretHumanState");
    registry.Add<::Ecs::Humans::States::FastUnlockState>("FastUnlockState");
    registry.Add<::Ecs::Humans::States::EmptyWindowHumanState>("EmptyWindowHumanState");
    registry.Add<::Ecs::Humans::States::ActivateMovieModeHumanState>("ActivateMovieModeHumanState");
    registry.Add<::Ecs::Humans::States::BuildingModeHumanState>("BuildingModeHumanState");
    registry.Add<::Ecs::Humans::States::WaitForUpdateHumanState>("WaitForUpdateHumanState");
    registry.Add<::Ecs::Humans::States::LockInputHumanState>("LockInputHumanState");
    registry.Add<::Ecs::Humans::States::UnlockInputHumanState>("UnlockInputHumanState");
    registry.Add<::Ecs::Humans::States::SwitchInputHumanState>("SwitchInputHumanState");
    // The camera takes two separate states because leaving this one only removes the agent's
    // pause. The camera stays active until the deactivating state is entered.
    registry.Add<::Ecs::Humans::States::ActivateStructureCameraHumanState>("ActivateStructureCameraHumanState");
    registry.Add<::Ecs::Humans::States::DeactivateStructureCameraHumanState>("DeactivateStructureCameraHumanState");
    // The hands work the same way: this state does nothing on exit, so the targets it gave the
    // agent stay until the deactivating state replaces them with empty ones.
    registry.Add<::Ecs::Humans::States::ActivateStructureIkHandsHumanState>("ActivateStructureIkHandsHumanState");
    registry.Add<::Ecs::Humans::States::DeactivateStructureIkHandsHumanState>("DeactivateStructureIkHandsHumanState");
    registry.Add<::Ecs::Handlers::StructureActionOpener>("StructureActionOpener");
    registry.Add<::Ecs::Structures::WaitForUpdateNotifyProcessor>("WaitForUpdateNotifyProcessor");
    registry.Add<::Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase>("UpdateGameVersionInfoDatabase");
    // The sleep classes work together: this one builds the bed's popup and passes the button press
    // to a controller.
    registry.Add<::Stations::SleepPanelFiller>("SleepPanelFiller");
    // Applies the effects of a rest, with the factors and the delay read from the configuration it
    // keeps.
    registry.Add<::Stations::SleepController>("SleepController");
    registry.Add<::Stations::SleepConfig>("SleepConfig");
}

} // namespace Registries
