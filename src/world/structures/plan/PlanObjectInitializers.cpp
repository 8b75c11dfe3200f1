#include "world/structures/plan/PlanObjectInitializers.h"

#include "ecs/Structure/StructureContext.h"
#include "world/structures/plan/StructureContextExtension.h"

namespace Ecs::Structures {

void PlanObjectInitializerFacade::Initialize(const IActiveObjectsContainer& container, StructureEntity& parent) {
    if (container.Active() == nullptr) return;
    for (IPlanObjectInitializer* initializer : _initializers) initializer->Initialize(container, parent);
}

void StructureBehaviourPlanObjectInitializer::Initialize(const IActiveObjectsContainer& container,
                                                         StructureEntity& parent) {
    Platform::Engine::SceneObject* active = container.Active();
    if (active == nullptr) return;
    // Collected first: linking may add objects under the root.
    for (IStructureBehaviour* behaviour : active->GetBehavioursInChildren<IStructureBehaviour>()) {
        StructureContextExtension::Create(_context, *behaviour, parent);
    }
}

} // namespace Ecs::Structures
