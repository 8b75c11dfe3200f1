#pragma once

// A flat area authored as an outline on a scene object, shown and stored by its mesh filter.

#include "platform/engine/Mesh.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"

#include <memory>
#include <vector>

namespace Zelk::Extensions {

// The object's behaviour of type T, added when it has none.
template <typename T>
T& AddComponentIfNone(Platform::Engine::SceneObject& object) {
    if (T* found = object.GetBehaviour<T>()) return *found;
    return object.AddBehaviour<T>();
}

} // namespace Zelk::Extensions

namespace Zelk::Shapes {

class ShapeCreator final : public Platform::Engine::ABehaviour {
public:
    Platform::Engine::Ref<Platform::Engine::MeshFilter> MeshFilter;
    float HandleRadius = 0.5f;
    bool RuntimeEdit = false;
    // The outline in the object's space; only x and z count.
    std::vector<Platform::Vector3> Points;
    bool DrawTriangles = false;

    // Takes the object's mesh filter, adding one when there is none.
    void InitializeShapeFilter();
    // The filter's mesh, built from the outline first when it has no vertices; none without a filter.
    std::shared_ptr<const Platform::Engine::Mesh> GetMesh();
    // Gives the filter the mesh of the outline; nothing without a filter.
    void UpdateMeshDisplay();
    // The mesh the filter shares, built from the outline when it has no vertices; none without a filter.
    std::shared_ptr<const Platform::Engine::Mesh> GetSharedMesh();
};

} // namespace Zelk::Shapes
