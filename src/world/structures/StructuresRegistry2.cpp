// The structures' classes as the installers bind them: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync, signals, triggers, exits,
// structure animation, floors and rooms (part 2 of 4).

#include "platform/di/catalog/Registration.h"
#include "world/structures/actions/RecalculateActionPositionOnOffsetChangedSystem.h"
#include "world/structures/destruction/StructureDestroyedSystems.h"
#include "world/structures/destruction/WorldIconsPanelPresenter.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/plan/SetStationLevelBuildingSystem.h"
#include "world/structures/signals/Exits.h"
#include "world/structures/signals/SignalSystems.h"
#include "world/structures/signals/Triggers.h"

namespace Registries {

// Enters the second group of structure classes into the caller's registry, pairing each class with
// its unqualified name as a string. It reads nothing back from the registry and takes no branch,
// so the entries are the same on every call. One class comes from outside Ecs::Structures, and it
// is entered in the same way as the rest.
void RegisterStructures2(Composition::Registry& registry) {
    registry.Add<Ecs::Structures::PresetsProviderStrategy>("PresetsProviderStrategy");
    registry.Add<Ecs::Structures::SetStationLevelBuildingSystem>("SetStationLevelBuildingSystem");
    registry.Add<Ecs::Structures::OperateGameSystem>("OperateGameSystem");
    registry.Add<Ecs::Structures::OperateSystem>("OperateSystem");
    registry.Add<Ecs::Structures::BuildSystem>("BuildSystem");
    registry.Add<Ecs::Structures::BlockedSystem>("BlockedSystem");
    registry.Add<Ecs::Structures::LockedSystem>("LockedSystem");
    registry.Add<Ecs::Structures::RecalculateActionPositionOnOffsetChangedSystem>(
        "RecalculateActionPositionOnOffsetChangedSystem");
    registry.Add<Ecs::Structures::StructureDestroyedSystem>("StructureDestroyedSystem");
    registry.Add<Ecs::Structures::ActionsDestroyedSystem>("ActionsDestroyedSystem");
    registry.Add<Ecs::Structures::StructureFinallyDestroyedSystem>("StructureFinallyDestroyedSystem");
    // The only entry in this function from another namespace. The namespace is not part of the
    // string, so a class with the same short name elsewhere would be entered under the same text.
    registry.Add<Ui::WorldIcons::WorldIconsPanelPresenter>("WorldIconsPanelPresenter");
    // The five Pass names from here on differ by only a word or two. A string pasted beside the
    // wrong class would still compile, because the text is never compared with the type.
    registry.Add<Ecs::Structures::PassSignalFromActionToStructureSystem>("PassSignalFromActionToStructureSystem");
    registry.Add<Ecs::Structures::PassSignalToReceiverSystem>("PassSignalToReceiverSystem");
    registry.Add<Ecs::Structures::PassActionSignalToIconUiSystem>("PassActionSignalToIconUiSystem");
    registry.Add<Ecs::Structures::PassCommandSignalToViewReceiverSystem>("PassCommandSignalToViewReceiverSystem");
    registry.Add<Ecs::Structures::PassActionSignalToViewReceiverSystem>("PassActionSignalToViewReceiverSystem");
    registry.Add<Ecs::Structures::OnSignalChangedStructureSystem>("OnSignalChangedStructureSystem");
    // These four trigger handlers are entered here, while the four Create...TriggerSystem classes
    // and the two OnTrigger...HandlerSystem classes go in through RegisterStructures3. Calling
    // only one of the two functions leaves part of the trigger classes unregistered.
    registry.Add<Ecs::Structures::CoordinateTriggerHandler>("CoordinateTriggerHandler");
    registry.Add<Ecs::Structures::SignalEmitterTriggerHandler>("SignalEmitterTriggerHandler");
    registry.Add<Ecs::Structures::TriggerBehaviourHandler>("TriggerBehaviourHandler");
    registry.Add<Ecs::Structures::ExitTriggerHandler>("ExitTriggerHandler");
}

} // namespace Registries
