#include "world/structures/plan/PlanObjectInitializers.h"

#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/engine/SceneObject.h"
#include "world/structures/plan/StructureBehaviours.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <string>

namespace Ecs::Structures {

namespace {

// The area's name, then the name of every structure object the object stands in below the root, then
// its own: a helipad's turret inside its space is "Helipad.Ground.Helipad_space.Turret". Objects
// without a structure on the way (a door's leaf) add nothing.
std::string FullName(const StructureEntity& area, const Platform::Engine::SceneObject& object,
                     const Platform::Engine::SceneObject& root) {
    std::string name = object.Name();
    for (const Platform::Engine::SceneObject* above = object.Parent(); above != nullptr && above != &root;
         above = above->Parent()) {
        if (above->GetBehaviour<IStructureBehaviour>() != nullptr) name = above->Name() + "." + name;
    }
    return area.name().Value + "." + name;
}

} // namespace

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
        const auto& owner = dynamic_cast<const Platform::Engine::ABehaviour&>(*behaviour).Owner();
        StructureContextExtension::Create(_context, *behaviour, parent, FullName(parent, owner, *active));
    }
}

} // namespace Ecs::Structures
