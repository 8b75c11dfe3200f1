#pragma once

#include "platform/engine/DebugRecorders.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"

namespace Ecs {

// Shows a mesh's vertices, edges and bounds in the editor's debug pass, so a collision or
// navigation mesh can be checked against what is drawn.
class DrawMeshBehaviour final : public Platform::Engine::ABehaviour {
public:
    explicit DrawMeshBehaviour(Platform::Engine::Ref<Platform::Engine::MeshFilter> filter = {});

    void Filter(Platform::Engine::Ref<Platform::Engine::MeshFilter> filter) { _filter = std::move(filter); }

    // Draws in world space: every vertex a sphere of radius 0.05 (local units), each triangle's three
    // edges, then the local bounding box as twelve red edges. Nothing without a filter or mesh.
    void OnDrawGizmos(Platform::Engine::IDebugDraw& draw) const;

private:
    Platform::Engine::Ref<Platform::Engine::MeshFilter> _filter;
};

} // namespace Ecs
