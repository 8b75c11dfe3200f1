#include "ai/npc/waypoints/AreaBehaviour.h"

namespace Ecs::Npc::Behaviours {

std::shared_ptr<const Platform::Engine::Mesh> AreaBehaviour::GetMesh() const {
    const Platform::Engine::SceneObject* shape = ShapeCreator.Get();
    if (shape == nullptr) return nullptr;
    const auto* filter = shape->GetBehaviour<Platform::Engine::MeshFilter>();
    return filter != nullptr ? filter->mesh : nullptr;
}

} // namespace Ecs::Npc::Behaviours
