/*
 * Ties a vision cone to the frame loop: enabling subscribes to the late update, the first late
 * update creates the mesh and the cone, and each later one hands the cone to
 * FieldOfViewMeshGenerator. The token is zero while unsubscribed, which keeps a repeated enable
 * from subscribing twice.
 */
#include "creatures/views/FieldOfViewBehaviour.h"

#include "platform/engine/FrameLoop.h"

#include <memory>

namespace Behaviours {

FieldOfViewBehaviour::FieldOfViewBehaviour(Platform::Physics::IPhysics& physics, Platform::Engine::FrameLoop& loop)
    : _physics(physics), _loop(loop) {}

FieldOfViewBehaviour::~FieldOfViewBehaviour() {
    // The callback holds a bare this, so it must not outlive the object.
    if (_lateUpdate != 0) _loop.OnLateUpdate().Unsubscribe(_lateUpdate);
}

void FieldOfViewBehaviour::OnEnable() {
    if (_lateUpdate == 0) _lateUpdate = _loop.OnLateUpdate().Subscribe([this] { LateUpdate(); });
}

void FieldOfViewBehaviour::OnDisable() {
    if (_lateUpdate != 0) _loop.OnLateUpdate().Unsubscribe(_lateUpdate);
    _lateUpdate = 0;
}

void FieldOfViewBehaviour::Start() {
    auto mesh = std::make_shared<Platform::Engine::Mesh>();
    mesh->name = MeshName;
    _mesh.emplace(_radius, _angle, _resolution, _edgeResolveIterations, _edgeDistanceThreshold, _obstacleMask, mesh,
                  Owner().GetRef());
    if (Platform::Engine::MeshFilter* filter = _meshFilter.Get()) filter->mesh = mesh;
}

void FieldOfViewBehaviour::LateUpdate() {
    if (!_mesh) Start();
    FieldOfViewMeshGenerator::UpdateMesh(_physics, *_mesh);
}

} // namespace Behaviours
