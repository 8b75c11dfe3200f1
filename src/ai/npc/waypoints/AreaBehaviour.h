#pragma once

#include "core/scene/ShapeCreator.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"

#include <memory>

namespace Ecs::Npc::Behaviours {

// The area of a spawn point: the shape whose outline the route generator samples.
class AreaBehaviour final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Zelk::Shapes::ShapeCreator> ShapeCreator;

    // The shape's mesh, or none when the shape is gone or has no mesh filter.
    std::shared_ptr<const Platform::Engine::Mesh> GetMesh() const;
};

} // namespace Ecs::Npc::Behaviours
