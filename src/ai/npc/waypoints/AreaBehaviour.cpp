/*
 * Reads the mesh through two references that can be gone, and answers null before the shape is
 * asked.
 */
#include "ai/npc/waypoints/AreaBehaviour.h"

namespace Ecs::Npc::Behaviours {

std::shared_ptr<const Platform::Engine::Mesh> AreaBehaviour::GetMesh() const {
    Zelk::Shapes::ShapeCreator* shape = ShapeCreator.Get();
    if (shape == nullptr || shape->MeshFilter.Get() == nullptr) return nullptr;
    return shape->GetMesh();
}

} // namespace Ecs::Npc::Behaviours
