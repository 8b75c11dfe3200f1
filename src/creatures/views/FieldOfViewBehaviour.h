#pragma once

#include "creatures/views/FieldOfViewMesh.h"
#include "platform/core/Event.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/LayerTable.h"

#include <cstdint>
#include <optional>

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Physics {
class IPhysics;
}

namespace Behaviours {

// The vision cone on its scene object: from the first frame on it rebuilds its mesh after all
// updates, and its mesh filter shows it. The loop must outlive it.
class FieldOfViewBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr const char* MeshName = "FieldOfViewMesh";

    FieldOfViewBehaviour(Platform::Physics::IPhysics& physics, Platform::Engine::FrameLoop& loop);
    ~FieldOfViewBehaviour() override;

    // The cone built at the first frame; none before it.
    const FieldOfViewMesh* Cone() const { return _mesh ? &*_mesh : nullptr; }

    // Set by the template.
    float _radius = 10.0f;
    float _angle = 90.0f;
    Platform::Physics::LayerMask _obstacleMask = 0;
    float _resolution = 0.5f;
    std::int32_t _edgeResolveIterations = 2;
    float _edgeDistanceThreshold = 0.5f;
    Platform::Engine::Ref<Platform::Engine::MeshFilter> _meshFilter;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Start();
    void LateUpdate();

    Platform::Physics::IPhysics& _physics;
    Platform::Engine::FrameLoop& _loop;
    Platform::Event<>::Token _lateUpdate = 0;
    std::optional<FieldOfViewMesh> _mesh;
};

} // namespace Behaviours
