/*
 * Keeps an object's mesh filter supplied with a mesh made from the outline in Points.
 * InitializeShapeFilter has to set the filter reference first, since the other methods do nothing
 * or return null without it. Reading the mesh builds it on demand.
 */
#include "core/scene/ShapeCreator.h"

#include "core/math/Shapes.h"

namespace Zelk::Shapes {

void ShapeCreator::InitializeShapeFilter() {
    Platform::Engine::SceneObject& object = Owner();
    MeshFilter = object.GetBehaviourRefTo(Extensions::AddComponentIfNone<Platform::Engine::MeshFilter>(object));
}

std::shared_ptr<const Platform::Engine::Mesh> ShapeCreator::GetMesh() {
    Platform::Engine::MeshFilter* filter = MeshFilter.Get();
    if (filter == nullptr) return nullptr;
    // A mesh that already has vertices is returned as it is, so after changing Points call
    // UpdateMeshDisplay to see the new outline.
    if (filter->mesh == nullptr || filter->mesh->vertices.empty()) UpdateMeshDisplay();
    return filter->mesh;
}

void ShapeCreator::UpdateMeshDisplay() {
    Platform::Engine::MeshFilter* filter = MeshFilter.Get();
    if (filter == nullptr) return;
    filter->mesh = Shape(Points).GetMesh();
}

std::shared_ptr<const Platform::Engine::Mesh> ShapeCreator::GetSharedMesh() {
    // The headless filter holds one mesh, which every filter given it shares.
    return GetMesh();
}

} // namespace Zelk::Shapes
