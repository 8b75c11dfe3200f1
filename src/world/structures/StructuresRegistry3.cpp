// The structures' classes as the installers bind them: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync, signals, triggers, exits,
// structure animation, floors and rooms (part 3 of 4).

#include "platform/di/catalog/Registration.h"
#include "world/structures/containers/ResourceFsm.h"
#include "world/structures/containers/ResourceSystems.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/StructureAnimation.h"
#include "world/structures/signals/Triggers.h"
#include "world/structures/view/Darkness.h"
#include "world/structures/view/FloorSystems.h"

namespace Registries {

// Enters the third group of structure classes into the caller's registry, all of them from
// Ecs::Structures. As in the other parts, the class is given as a type and again as text, and the
// two spellings agree in each entry. The function returns nothing and keeps nothing, so the
// registry must be one the caller goes on using.
void RegisterStructures3(Composition::Registry& registry) {
    // The names of the four Create systems do not follow the handlers' names word for word.
    // CreateBehaviourTriggerSystem stands here while RegisterStructures2 has
    // TriggerBehaviourHandler, so a text search for one does not find the other.
    registry.Add<Ecs::Structures::CreateCoordinateTriggerSystem>("CreateCoordinateTriggerSystem");
    registry.Add<Ecs::Structures::CreateExitTriggerSystem>("CreateExitTriggerSystem");
    registry.Add<Ecs::Structures::CreateSignalEmitterTriggerSystem>("CreateSignalEmitterTriggerSystem");
    registry.Add<Ecs::Structures::CreateBehaviourTriggerSystem>("CreateBehaviourTriggerSystem");
    // The exit and enter systems are two separate classes with separate entries. Removing one line
    // leaves the other entry untouched.
    registry.Add<Ecs::Structures::OnTriggerExitHandlerSystem>("OnTriggerExitHandlerSystem");
    registry.Add<Ecs::Structures::OnTriggerEnterHandlerSystem>("OnTriggerEnterHandlerSystem");
    registry.Add<Ecs::Structures::ShowExitStrategy>("ShowExitStrategy");
    registry.Add<Ecs::Structures::ArenaShowExitCommand>("ArenaShowExitCommand");
    registry.Add<Ecs::Structures::ExitEnabler>("ExitEnabler");
    registry.Add<Ecs::Structures::ShowExitWindowSystem>("ShowExitWindowSystem");
    // ResourceFsm and the six state classes below it have an entry each. Entering ResourceFsm
    // names none of the states, so a state class added later is not covered by this line.
    registry.Add<Ecs::Structures::ResourceFsm>("ResourceFsm");
    registry.Add<Ecs::Structures::ResourceState>("ResourceState");
    registry.Add<Ecs::Structures::TreeState>("TreeState");
    registry.Add<Ecs::Structures::BerriesState>("BerriesState");
    registry.Add<Ecs::Structures::BarricadeState>("BarricadeState");
    registry.Add<Ecs::Structures::DoorState>("DoorState");
    registry.Add<Ecs::Structures::StashState>("StashState");
    registry.Add<Ecs::Structures::StructureResourceFsmSystem>("StructureResourceFsmSystem");
    registry.Add<Ecs::Structures::ResourceChangeAnimationSystem>("ResourceChangeAnimationSystem");
    registry.Add<Ecs::Structures::ResourceChangeToUsedStateSystem>("ResourceChangeToUsedStateSystem");
    registry.Add<Ecs::Structures::ResourceHideSystem>("ResourceHideSystem");
    registry.Add<Ecs::Structures::ResourcePickUpStatisticsSystem>("ResourcePickUpStatisticsSystem");
    // The string moves to its own line only because of its length. It is still the single argument
    // of this Add call.
    registry.Add<Ecs::Structures::StructurePassAnimationExecuteEventToStateSystem>(
        "StructurePassAnimationExecuteEventToStateSystem");
    registry.Add<Ecs::Structures::StructureNextAnimationStateSystem>("StructureNextAnimationStateSystem");
    // Room, floor and darkness classes end this part. Their headers are under view/, and a class
    // added to the run needs its header included above, since the template argument has to be a
    // declared name.
    registry.Add<Ecs::Structures::RoomActivationSystem>("RoomActivationSystem");
    registry.Add<Ecs::Structures::FloorActivationSystem>("FloorActivationSystem");
    registry.Add<Ecs::Structures::BuildingDeactivationSystem>("BuildingDeactivationSystem");
    registry.Add<Ecs::Structures::FloorVisibilitySystem>("FloorVisibilitySystem");
    registry.Add<Ecs::Structures::DarknessVisibilitySystem>("DarknessVisibilitySystem");
    registry.Add<Ecs::Structures::OnNpcMoveSystem>("OnNpcMoveSystem");
    registry.Add<Ecs::Structures::NpcInFloorVisibilitySystem>("NpcInFloorVisibilitySystem");
    registry.Add<Ecs::Structures::HiddenSystem>("HiddenSystem");
    registry.Add<Ecs::Structures::OnNpcChangeFloorSystem>("OnNpcChangeFloorSystem");
    registry.Add<Ecs::Structures::OnVisibleChangedStructureSystem>("OnVisibleChangedStructureSystem");
}

} // namespace Registries
