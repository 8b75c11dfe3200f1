/*
 * Turns the scene into the input of a tile build: triangles to rasterize, and volumes that fill
 * the inside of upright colliders. CollectSceneSources walks the object trees with a Collector,
 * which appends walkable surfaces and tessellated colliders to one SourceMesh and the footprints
 * of upright solids to the volumes. Prism reduces such a footprint to a convex hull seen from
 * above. The output is only appended to, so the caller empties it first; cuts are left to the
 * caller as well.
 */
#include "platform/nav/NavSources.h"

#include "platform/engine/SceneHost.h"
#include "platform/nav/WalkableSurfaceBehaviour.h"
#include "platform/physics/Collider.h"
#include "platform/physics/LayerTable.h"
#include "platform/physics/RigidBody.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Platform::Nav {

namespace {

constexpr int RoundSegments = 12; // around spheres and capsules
constexpr int RoundRings = 3;     // per hemisphere
constexpr float Pi = 3.14159265f;

// Turns the triangle so that its face points away from inside (Recast's slope test reads the
// winding).
void AddOutward(SourceMesh& mesh, std::int32_t a, std::int32_t b, std::int32_t c, const Vector3& inside) {
    auto at = [&mesh](std::int32_t i) {
        const auto k = static_cast<std::size_t>(i) * 3;
        return Vector3{mesh.vertices[k], mesh.vertices[k + 1], mesh.vertices[k + 2]};
    };
    const Vector3 va = at(a);
    const Vector3 normal = Vector3::Cross(at(b) - va, at(c) - va);
    const Vector3 centre = (va + at(b) + at(c)) / 3.0f;
    // The normal is compared with the direction from inside to the triangle's centre, which works
    // because the shapes built here are convex. Swapping b and c reverses the winding; a triangle
    // without area gives 0 and is kept as it is.
    if (Vector3::Dot(normal, centre - inside) < 0.0f) {
        mesh.AddTriangle(a, c, b);
    } else {
        mesh.AddTriangle(a, b, c);
    }
}

void AddBox(const Physics::WorldShape& shape, SourceMesh& mesh) {
    const std::int32_t base = mesh.VertexCount();
    // Bits 0, 1 and 2 of i pick the sign along x, y and z: corner 5 is (+x, -y, +z). Faces relies
    // on this numbering.
    for (int i = 0; i < 8; ++i) {
        const Vector3 local{(i & 1) ? shape.halfExtents.x : -shape.halfExtents.x,
                            (i & 2) ? shape.halfExtents.y : -shape.halfExtents.y,
                            (i & 4) ? shape.halfExtents.z : -shape.halfExtents.z};
        mesh.AddVertex(shape.center + shape.rotation * local);
    }
    // Corners run around each face, so the two triangles cut along its diagonal cover it. The
    // winding may be mixed, since AddOutward settles it.
    static constexpr std::array<std::array<int, 4>, 6> Faces{{
        {0, 2, 6, 4},
        {1, 3, 7, 5},
        {0, 1, 5, 4},
        {2, 3, 7, 6},
        {0, 1, 3, 2},
        {4, 5, 7, 6},
    }};
    for (const auto& face : Faces) {
        AddOutward(mesh, base + face[0], base + face[1], base + face[2], shape.center);
        AddOutward(mesh, base + face[0], base + face[2], base + face[3], shape.center);
    }
}

// A sphere is a capsule without a middle part.
void AddRound(const Physics::WorldShape& shape, SourceMesh& mesh, std::vector<Vector3>& footprint) {
    const Vector3 axis = shape.shape == Physics::EColliderShape::Capsule ? shape.AxisDirection() : Vector3::Up();
    // The helper must not be nearly parallel to the axis, or the cross product would shrink to
    // nothing and u would have no direction.
    const Vector3 helper = std::fabs(axis.y) < 0.9f ? Vector3::Up() : Vector3::Right();
    const Vector3 u = Vector3::Cross(axis, helper).Normalized();
    const Vector3 v = Vector3::Cross(axis, u);
    const float half = shape.shape == Physics::EColliderShape::Capsule ? shape.halfSegment : 0.0f;
    const std::int32_t top = mesh.AddVertex(shape.center + axis * (half + shape.radius));
    // The top pole stands in for a whole ring, so the first band becomes a fan of single triangles
    // through the same code as the others.
    std::vector<std::int32_t> previous(RoundSegments, top);
    auto ring = [&](float latitude, float offset) {
        std::vector<std::int32_t> current(RoundSegments);
        const float ringRadius = std::cos(latitude) * shape.radius;
        const Vector3 centre = shape.center + axis * (offset + std::sin(latitude) * shape.radius);
        for (int i = 0; i < RoundSegments; ++i) {
            const float angle = static_cast<float>(i) * 2.0f * Pi / RoundSegments;
            const Vector3 point = centre + (u * std::cos(angle) + v * std::sin(angle)) * ringRadius;
            current[static_cast<std::size_t>(i)] = mesh.AddVertex(point);
            footprint.push_back(point);
        }
        for (int i = 0; i < RoundSegments; ++i) {
            const auto a = static_cast<std::size_t>(i);
            const auto b = static_cast<std::size_t>((i + 1) % RoundSegments);
            if (previous[a] == previous[b]) {
                AddOutward(mesh, previous[a], current[a], current[b], shape.center);
            } else {
                AddOutward(mesh, previous[a], current[a], current[b], shape.center);
                AddOutward(mesh, previous[a], current[b], previous[b], shape.center);
            }
        }
        previous = std::move(current);
    };
    // Rings run at latitudes 60, 30 and 0 degrees around the upper end, then 0, -30 and -60 around
    // the lower end. The two rings at 0 enclose a capsule's middle part; on a sphere they coincide
    // and the band between them has no area.
    for (int r = RoundRings - 1; r >= 0; --r) ring(static_cast<float>(r) * (Pi / 2) / RoundRings, half);
    for (int r = 0; r < RoundRings; ++r) ring(-static_cast<float>(r) * (Pi / 2) / RoundRings, -half);
    const std::int32_t bottom = mesh.AddVertex(shape.center - axis * (half + shape.radius));
    for (int i = 0; i < RoundSegments; ++i) {
        const auto a = static_cast<std::size_t>(i);
        const auto b = static_cast<std::size_t>((i + 1) % RoundSegments);
        AddOutward(mesh, previous[a], bottom, previous[b], shape.center);
    }
}

// Whether a vertical prism can describe the solid inside. The 0.9999 limit allows a tilt of about
// 0.8 degrees; a capsule may also stand on its head, and a sphere has no tilt.
bool IsUprightShape(const Physics::WorldShape& shape) {
    if (shape.shape == Physics::EColliderShape::Sphere) return true;
    if (shape.shape == Physics::EColliderShape::Capsule) return std::fabs(shape.AxisDirection().y) > 0.9999f;
    return Vector3::Dot(shape.rotation * Vector3::Up(), Vector3::Up()) > 0.9999f;
}

// State of one walk through the scenes. It holds references, so it must not outlive the call that
// made it; footprint is a scratch list reused between colliders.
struct Collector {
    const Physics::LayerTable& layers;
    const SourceFilter& filter;
    NavSources& out;
    Physics::LayerMask obstacleLayers = 0;
    std::vector<Vector3> footprint;

    void Visit(const Engine::SceneObject& object) {
        // An inactive object ends the walk here, so its children are not visited either.
        if (!object.ActiveInHierarchy()) return;
        for (const WalkableSurfaceBehaviour* surface : object.GetBehaviours<WalkableSurfaceBehaviour>()) {
            if (surface->enabled() && surface->Graph() == filter.graph) surface->AppendWorld(out.mesh);
        }
        // The range test comes before the shift, which is undefined for a negative layer or one of
        // 32 and more.
        if (filter.colliders && object.Layer() >= 0 && object.Layer() < 32 &&
            (obstacleLayers & (1u << static_cast<unsigned>(object.Layer()))) != 0) {
            for (const Physics::ACollider* collider : object.GetBehaviours<Physics::ACollider>())
                AddCollider(*collider);
        }
        for (std::size_t i = 0; i < object.ChildCount(); ++i) Visit(object.Child(i));
    }

    void AddCollider(const Physics::ACollider& collider) {
        // Creatures are rigid bodies: they must never carve their own ground.
        if (!collider.IsActiveAndEnabled() || collider.isTrigger() || collider.AttachedRigidbody() != nullptr) return;
        const Physics::WorldShape& shape = collider.Geometry();
        footprint.clear();
        if (shape.shape == Physics::EColliderShape::Box) {
            AddBox(shape, out.mesh);
            for (int i = 0; i < 8; ++i) {
                const Vector3 local{(i & 1) ? shape.halfExtents.x : -shape.halfExtents.x,
                                    (i & 2) ? shape.halfExtents.y : -shape.halfExtents.y,
                                    (i & 4) ? shape.halfExtents.z : -shape.halfExtents.z};
                footprint.push_back(shape.center + shape.rotation * local);
            }
        } else {
            AddRound(shape, out.mesh, footprint);
        }
        // Recast sees surfaces only; the ground inside an upright solid is not walkable, but its top is.
        if (IsUprightShape(shape)) {
            const Physics::Bounds bounds = shape.WorldBounds();
            const float top = bounds.Max().y - filter.climb;
            // The top is lowered by the climb so that the upper face itself stays walkable: a 1 m
            // box standing at height 0 with a climb of 0.4 is solid from 0 to 0.6. A shape no
            // higher than the climb adds no solid.
            if (top > bounds.Min().y) out.solids.push_back(AreaVolume::Prism(footprint, bounds.Min().y, top));
        }
    }
};

} // namespace

std::int32_t SourceMesh::AddVertex(const Vector3& v) {
    const std::int32_t index = VertexCount();
    vertices.insert(vertices.end(), {v.x, v.y, v.z});
    return index;
}

void SourceMesh::AddTriangle(std::int32_t a, std::int32_t b, std::int32_t c) {
    triangles.insert(triangles.end(), {a, b, c});
}

void SourceMesh::Append(const SourceMesh& other) {
    // Indices in other count from its own first vertex: with 8 vertices already here, its index 2
    // becomes 10.
    const std::int32_t base = VertexCount();
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    triangles.reserve(triangles.size() + other.triangles.size());
    for (std::int32_t index : other.triangles) triangles.push_back(base + index);
}

// Points may come in any order and repeat: the eight corners of an unrotated box leave four hull
// points. Their own heights are ignored. No points give an empty hull and bounds without width at
// x = z = 0.
AreaVolume AreaVolume::Prism(const std::vector<Vector3>& points, float minY, float maxY) {
    // Monotone chain over x, z; collinear points are dropped.
    std::vector<Vector3> sorted = points;
    std::sort(sorted.begin(), sorted.end(),
              [](const Vector3& a, const Vector3& b) { return a.x < b.x || (a.x == b.x && a.z < b.z); });
    // Positive when the way from o over a to b turns from x towards z: (0, 0), (1, 0), (1, 1)
    // gives 1. Zero or less drops the middle point.
    auto cross = [](const Vector3& o, const Vector3& a, const Vector3& b) {
        return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x);
    };
    std::vector<Vector3> hull(sorted.size() * 2);
    std::size_t k = 0;
    for (const Vector3& p : sorted) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    // The way back starts at the point before the last and ends at the first; lower keeps this
    // pass from popping points of the first chain.
    for (std::size_t i = sorted.size(), lower = k + 1; i-- > 1;) {
        const Vector3& p = sorted[i - 1];
        while (k >= lower && cross(hull[k - 2], hull[k - 1], p) <= 0.0f) --k;
        hull[k++] = p;
    }
    if (k > 1) --k; // the last point repeats the first
    hull.resize(k);

    AreaVolume volume;
    volume.kind = EKind::Convex;
    volume.minY = minY;
    volume.maxY = maxY;
    Vector3 low{0.0f, minY, 0.0f};
    Vector3 high{0.0f, maxY, 0.0f};
    for (std::size_t i = 0; i < hull.size(); ++i) {
        const Vector3& p = hull[i];
        volume.hull.insert(volume.hull.end(), {p.x, minY, p.z});
        // The first point seeds the box; starting from 0 would stretch it to the world origin.
        low.x = i == 0 ? p.x : std::min(low.x, p.x);
        low.z = i == 0 ? p.z : std::min(low.z, p.z);
        high.x = i == 0 ? p.x : std::max(high.x, p.x);
        high.z = i == 0 ? p.z : std::max(high.z, p.z);
    }
    volume.bounds = {(low + high) * 0.5f, (high - low) * 0.5f};
    return volume;
}

void CollectSceneSources(const Engine::SceneHost& host, const Physics::LayerTable& layers, const SourceFilter& filter,
                         NavSources& out) {
    Collector collector{layers, filter, out, 0, {}};
    // The obstacle layers; "IgnoreNavmeshNotIgnoreVisible" and the rest never count.
    for (std::string_view name :
         {std::string_view{"Default"}, std::string_view{"Buildings"}, std::string_view{"BuildingPlatform"}}) {
        // A negative result adds no bit, so the mask holds only layers found by name.
        const int layer = layers.NameToLayer(name);
        if (layer >= 0) collector.obstacleLayers |= 1u << static_cast<unsigned>(layer);
    }
    for (const Engine::Scene* scene : host.Scenes()) {
        for (const Engine::SceneObject* root : scene->RootObjects()) collector.Visit(*root);
    }
}

} // namespace Platform::Nav
