#pragma once

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"

#include <memory>

namespace Ecs::Npc::Behaviours {

// The area of a spawn point: the shape object whose mesh the route generator samples. Until the
// location structures bring their shape creator, the shape is the object that carries the mesh filter.
class AreaBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> ShapeCreator;

    // The shape's mesh, or none when the shape is gone or has no mesh filter.
    std::shared_ptr<const Platform::Engine::Mesh> GetMesh() const;
};

} // namespace Ecs::Npc::Behaviours
