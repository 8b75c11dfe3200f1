// The structures' classes as the installers bind them: the plan's loading and presets, the structure builder, the
// action sets, operate flags and destruction, the change listeners and the transform sync, signals, triggers, exits,
// structure animation, floors and rooms (part 1 of 4).

#include "platform/di/catalog/Registration.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/actions/StructureActionsBuilder.h"
#include "world/structures/containers/LocationContainerPresetProvider.h"
#include "world/structures/plan/PlanInitializer.h"
#include "world/structures/plan/PlanObjectInitializers.h"
#include "world/structures/plan/PlanServices.h"
#include "world/structures/plan/PresetProviders.h"
#include "world/structures/plan/StructureBuilder.h"
#include "world/structures/plan/UpdateStructureComponents.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"

namespace Registries {

// Enters the first group of structure classes into the composition registry passed in, with one
// Add call for each class. The class is the template argument and its unqualified name is the
// string, so Ecs::Structures::PlanInitializer goes in as "PlanInitializer". The body has no
// branches and keeps no state of its own, so its whole effect is on the caller's registry.
// RegisterStructures2, RegisterStructures3 and RegisterStructures4 enter the remaining groups, and
// none of the four calls another, so the full set needs all four calls.
void RegisterStructures(Composition::Registry& registry) {
    // The compiler checks the class name but not the text beside it. Renaming a class therefore
    // leaves its string as it was, and both have to be edited together to keep them equal.
    registry.Add<Ecs::Structures::OnPlanLoadedSignalHandler>("OnPlanLoadedSignalHandler");
    registry.Add<Ecs::Structures::PlanInitializer>("PlanInitializer");
    registry.Add<Ecs::Structures::PlanObjectInitializerFacade>("PlanObjectInitializerFacade");
    registry.Add<Ecs::Structures::StructureBehaviourPlanObjectInitializer>("StructureBehaviourPlanObjectInitializer");
    registry.Add<Ecs::Structures::PlanPrefabFactory>("PlanPrefabFactory");
    registry.Add<Ecs::Structures::PlanPresetProvider>("PlanPresetProvider");
    registry.Add<Ecs::Structures::StructureActionsBuilder>("StructureActionsBuilder");
    registry.Add<Ecs::Structures::LocationContainerPresetProvider>("LocationContainerPresetProvider");
    registry.Add<Ecs::Structures::StructureBuilder>("StructureBuilder");
    registry.Add<Ecs::Structures::UpdateStructureEntitiesCommand>("UpdateStructureEntitiesCommand");
    registry.Add<Ecs::Structures::UpdateStructureComponentsStrategy>("UpdateStructureComponentsStrategy");
    registry.Add<Ecs::Structures::UpdateStructureComponentsAfterInitializePrefabSystem>(
        "UpdateStructureComponentsAfterInitializePrefabSystem");
    // More change listeners are entered elsewhere: OnSignalChangedStructureSystem in
    // RegisterStructures2 and OnVisibleChangedStructureSystem in RegisterStructures3. Look there
    // too before adding one to this run.
    registry.Add<Ecs::Structures::OnBooleanChangedStructureSystem>("OnBooleanChangedStructureSystem");
    registry.Add<Ecs::Structures::OnFloatChangedStructureSystem>("OnFloatChangedStructureSystem");
    registry.Add<Ecs::Structures::OnOperateChangedStructureSystem>("OnOperateChangedStructureSystem");
    registry.Add<Ecs::Structures::OnParentChangedStructureSystem>("OnParentChangedStructureSystem");
    registry.Add<Ecs::Structures::OnRotationChangedStructureSystem>("OnRotationChangedStructureSystem");
    registry.Add<Ecs::Structures::OnStructureStateChangedStructureSystem>("OnStructureStateChangedStructureSystem");
    registry.Add<Ecs::Structures::OnTransformChangedSystem>("OnTransformChangedSystem");
    registry.Add<Ecs::Structures::OnSynchronizationStructureSystem>("OnSynchronizationStructureSystem");
    registry.Add<Ecs::Structures::SynchronizeGameTransformSystem>("SynchronizeGameTransformSystem");
    // The preset classes are split between two functions. PresetsProviderStrategy is entered by
    // RegisterStructures2, so calling this function alone leaves it out.
    registry.Add<Ecs::Structures::RegularPresetSubProvider>("RegularPresetSubProvider");
    registry.Add<Ecs::Structures::ActionsDatabase>("ActionsDatabase");
}

} // namespace Registries
