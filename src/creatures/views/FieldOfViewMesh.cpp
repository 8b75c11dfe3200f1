/*
 * Turns a cone's settings and its object's pose into a fan mesh. CastRays first compares the
 * inputs with those of the last build and stops if nothing changed; otherwise it sweeps rays
 * across the angle, adds refined points where neighbouring rays disagree, and lets CreateMesh turn
 * the collected world points into local vertices, indices and normals. The point buffer is static
 * and shared by all cones, so one cone has to be finished before the next starts, and CreateMesh
 * leaves it empty for that reason.
 */
#include "creatures/views/FieldOfViewMesh.h"

#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/physics/Queries.h"

#include <cmath>
#include <limits>

namespace Behaviours {

namespace FieldOfViewMeshGeneration {

using Platform::Vector3;

// The object's turn about the up axis, in degrees, as DirFromAngle measures it.
float Yaw(const Platform::Quaternion& rotation) {
    const Vector3 forward = rotation * Vector3::Forward();
    // Taking x before z measures from the forward axis, which matches DirFromAngle: a forward of
    // (1, 0, 0) gives 90. Any tilt is dropped, since y is not read.
    return std::atan2(forward.x, forward.z) * Platform::Mathf::Rad2Deg;
}

// Nearest integer, halves to the even one.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double rest = value - floor;
    // For example 2.5 leaves a rest of 0.5 over the even 2 and gives 2, while 3.5 sits over the
    // odd 3 and gives 4.
    if (rest > 0.5) return floor + 1.0;
    if (rest < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

// The normals Mesh::RecalculateNormals gives a fan of triangles (0, k + 1, k + 2), to the bit: each
// face's cross product added in triangle order onto zero, then normalised. The apex takes every face,
// vertex k + 1 the faces k - 1 and k; the general walk's index checks and scattered adds are left out.
void FanNormals(const std::vector<Vector3>& vertices, std::vector<Vector3>& normals) {
    const std::size_t count = vertices.size();
    normals.resize(count);
    // Needs at least one vertex; CreateMesh passes two or more, the apex and one rim point.
    const Vector3 apex = vertices[0];
    Vector3 apexSum{};
    Vector3 previous{}; // the face before vertex k + 1's second one; none for vertex 1
    for (std::size_t k = 0; k + 2 < count; ++k) {
        const Vector3 face = Vector3::Cross(vertices[k + 1] - apex, vertices[k + 2] - apex);
        apexSum += face;
        // With four vertices there are two faces: vertex 1 takes face 0, vertex 2 takes faces 0
        // and 1, and vertex 3 is left to the line after the loop. Adding onto a zero vector is not
        // idle, because 0 + -0 is +0: without it a negative zero could survive and the result
        // would differ in its sign bit.
        normals[k + 1] = (k == 0 ? Vector3{} + face : (Vector3{} + previous) + face).Normalized();
        previous = face;
    }
    // The last rim vertex closes only the last face (or none, for a lone point).
    if (count >= 2) normals[count - 1] = (count >= 3 ? Vector3{} + previous : Vector3{}).Normalized();
    normals[0] = apexSum.Normalized();
}

void AddRay(std::vector<Vector3>& buffer, const FieldOfViewMeshGenerator::Cast& cast) { buffer.push_back(cast.Point); }

// The rays of one cone into the shared buffer, with or without the edge search between them.
void CastRays(Platform::Physics::IPhysics& physics, FieldOfViewMesh& mesh, bool searchEdges) {
    using Generator = FieldOfViewMeshGenerator;
    const Platform::Engine::SceneObject* object = mesh.Transform.Get();
    if (object == nullptr || !mesh.Mesh) return;
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*object);
    // The values follow the order in which Built declares its members, so a new setting has to be
    // added in both places, or a change to it would not trigger a rebuild. The search flag is
    // included because the two update methods can give different meshes for the same cone.
    const FieldOfViewMesh::Built built{&physics,
                                       physics.ChangesOn(mesh.ObstacleMask),
                                       pose,
                                       mesh.Radius,
                                       mesh.Angle,
                                       mesh.Resolution,
                                       mesh.EdgeResolveIterations,
                                       mesh.EdgeDistanceThreshold,
                                       mesh.ObstacleMask,
                                       searchEdges,
                                       mesh.Mesh.get()};
    if (mesh.LastBuilt == built) return;
    mesh.LastBuilt = built;
    const Vector3 origin = pose.position;
    const std::int32_t steps = Generator::StepCount(mesh.Angle, mesh.Resolution);
    // The sweep is centred on the object's yaw. With yaw 0, angle 90 and resolution 0.5 it starts
    // at -45 and takes 45 steps of 2 degrees, which makes 46 rays ending at 45.
    const float start = Yaw(pose.rotation) - mesh.Angle / 2.0f;
    std::vector<Vector3>& buffer = Generator::Buffer();
    Generator::Cast previous = Generator::GetCast(physics, mesh, origin, start);
    AddRay(buffer, previous);
    // No steps: the first ray alone, and the step is never divided by zero.
    if (steps > 0) {
        const float step = mesh.Angle / static_cast<float>(steps);
        for (std::int32_t i = 1; i <= steps; ++i) {
            // The angle is multiplied out from the start each time, so rounding errors do not add
            // up over the steps.
            const Generator::Cast cast =
                Generator::GetCast(physics, mesh, origin, start + step * static_cast<float>(i));
            if (searchEdges) {
                // With a threshold of 0.5, hits at 4.0 and 4.4 count as one surface, while 4.0 and
                // 5.0 make an edge, as does a hit beside a miss.
                const bool jumps = cast.IsHit != previous.IsHit ||
                                   (cast.IsHit && previous.IsHit &&
                                    std::fabs(previous.Distance - cast.Distance) > mesh.EdgeDistanceThreshold);
                // The edge points go in before the current ray's point. The fan joins neighbours
                // in buffer order, so the points have to stay sorted by angle.
                if (jumps) Generator::ProcessEdge(Generator::FindEdge(physics, mesh, origin, previous, cast));
            }
            AddRay(buffer, cast);
            previous = cast;
        }
    }
    Generator::CreateMesh(mesh);
}

} // namespace FieldOfViewMeshGeneration

FieldOfViewMesh::FieldOfViewMesh(float radius, float angle, float resolution, std::int32_t edgeResolveIterations,
                                 float edgeDistanceThreshold, Platform::Physics::LayerMask obstacleMask,
                                 std::shared_ptr<Platform::Engine::Mesh> mesh,
                                 Platform::Engine::Ref<Platform::Engine::SceneObject> transform)
    : Radius(radius), Angle(angle), Resolution(resolution), EdgeResolveIterations(edgeResolveIterations),
      EdgeDistanceThreshold(edgeDistanceThreshold), ObstacleMask(obstacleMask), Mesh(std::move(mesh)),
      Transform(std::move(transform)) {}

FieldOfViewMesh::FieldOfViewMesh(float radius, float angle, float resolution,
                                 std::shared_ptr<Platform::Engine::Mesh> mesh,
                                 Platform::Engine::Ref<Platform::Engine::SceneObject> transform)
    : Radius(radius), Angle(angle), Resolution(resolution), Mesh(std::move(mesh)), Transform(std::move(transform)) {}

// The storage is made on first use and reused from then on, since clearing a vector keeps its
// capacity; a cone with more points than the reserve simply grows it.
std::vector<Platform::Vector3>& FieldOfViewMeshGenerator::Buffer() {
    static std::vector<Platform::Vector3> buffer = [] {
        std::vector<Platform::Vector3> points;
        points.reserve(BufferCapacity);
        return points;
    }();
    return buffer;
}

std::map<std::size_t, std::vector<std::int32_t>>& FieldOfViewMeshGenerator::BufferedTriangles() {
    static std::map<std::size_t, std::vector<std::int32_t>> triangles;
    return triangles;
}

std::int32_t FieldOfViewMeshGenerator::StepCount(float angle, float resolution) {
    const double product = static_cast<double>(angle) * static_cast<double>(resolution);
    // Written as a negated test because NaN fails every comparison; a zero or negative product
    // ends here too.
    if (!(product > 0.0)) return 0;
    const double rounded = FieldOfViewMeshGeneration::RoundHalfToEven(product);
    // Past the integer range the count saturates rather than wraps.
    constexpr double Most = static_cast<double>(std::numeric_limits<std::int32_t>::max());
    // Converting a double outside the integer range is undefined behaviour, so the limit is tested
    // before the cast.
    return rounded >= Most ? std::numeric_limits<std::int32_t>::max() : static_cast<std::int32_t>(rounded);
}

Platform::Vector3 FieldOfViewMeshGenerator::DirFromAngle(float angleInDegrees) {
    const float radians = angleInDegrees * Platform::Mathf::Deg2Rad;
    return {std::sin(radians), 0.0f, std::cos(radians)};
}

FieldOfViewMeshGenerator::Cast FieldOfViewMeshGenerator::GetCast(Platform::Physics::IPhysics& physics,
                                                                 const FieldOfViewMesh& mesh,
                                                                 const Platform::Vector3& origin, float globalAngle) {
    const Platform::Vector3 direction = DirFromAngle(globalAngle);
    Platform::Physics::QueryOptions options;
    options.layerMask = mesh.ObstacleMask;
    if (const auto hit = physics.Raycast(origin, direction, mesh.Radius, options))
        return {true, hit->point, hit->distance, globalAngle};
    // A miss counts as a point at full reach: from (1, 0, 2) at 90 degrees with radius 10 it lies
    // at about (11, 0, 2). Two misses therefore have equal distances and compare as the same side
    // in FindEdge.
    return {false, origin + direction * mesh.Radius, mesh.Radius, globalAngle};
}

FieldOfViewMeshGenerator::Edge FieldOfViewMeshGenerator::FindEdge(Platform::Physics::IPhysics& physics,
                                                                  const FieldOfViewMesh& mesh,
                                                                  const Platform::Vector3& origin, const Cast& minCast,
                                                                  const Cast& maxCast) {
    float minAngle = minCast.Angle;
    float maxAngle = maxCast.Angle;
    Edge edge;
    for (std::int32_t i = 0; i < mesh.EdgeResolveIterations; ++i) {
        const float angle = (minAngle + maxAngle) / 2.0f;
        const Cast cast = GetCast(physics, mesh, origin, angle);
        // Between rays at 10 and 12 degrees, the first pass tests 11. If that matches the first
        // ray it becomes A, and the next pass tests 11.5; if that one differs it becomes B, so two
        // passes narrow the gap from 2 degrees to 0.5. If no pass lands on one of the sides, that
        // side's point stays zero and ProcessEdge adds nothing for it.
        const bool sameSide =
            cast.IsHit == minCast.IsHit && std::fabs(minCast.Distance - cast.Distance) <= mesh.EdgeDistanceThreshold;
        if (sameSide) {
            minAngle = angle;
            edge.A = cast.Point;
        } else {
            maxAngle = angle;
            edge.B = cast.Point;
        }
    }
    return edge;
}

void FieldOfViewMeshGenerator::ProcessEdge(const Edge& edge) {
    std::vector<Platform::Vector3>& buffer = Buffer();
    if (edge.A != Platform::Vector3::Zero()) buffer.push_back(edge.A);
    if (edge.B != Platform::Vector3::Zero()) buffer.push_back(edge.B);
}

void FieldOfViewMeshGenerator::CreateMesh(FieldOfViewMesh& mesh) {
    std::vector<Platform::Vector3>& buffer = Buffer();
    const Platform::Engine::SceneObject* object = mesh.Transform.Get();
    if (object == nullptr || !mesh.Mesh || buffer.empty()) {
        // Points left behind here would turn up in the rim of the next cone.
        buffer.clear();
        return;
    }
    const std::size_t points = buffer.size();
    // The key counts the apex as well as the rim points. The indices depend on that count alone,
    // so cones of equal count share one entry.
    auto [found, added] = BufferedTriangles().try_emplace(points + 1);
    std::vector<std::int32_t>& fan = found->second;
    if (added) {
        // The empty buffer was turned away above, so the unsigned subtraction cannot wrap. Three
        // points give six indices, 0 1 2 and 0 2 3; a single point gives none.
        fan.resize(3 * (points - 1));
        for (std::size_t k = 0; k + 1 < points; ++k) {
            fan[3 * k] = 0;
            fan[3 * k + 1] = static_cast<std::int32_t>(k + 1);
            fan[3 * k + 2] = static_cast<std::int32_t>(k + 2);
        }
    }
    const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*object);
    Platform::Engine::Mesh& target = *mesh.Mesh;
    target.Clear();
    std::vector<Platform::Vector3>& vertices = target.vertices;
    vertices.resize(points + 1);
    vertices[0] = Platform::Vector3::Zero();
    // The rays were cast in world space, but the mesh belongs to the object, so each point is
    // brought into its local space, where the apex is zero.
    for (std::size_t k = 0; k < points; ++k) vertices[k + 1] = pose.InverseTransformPoint(buffer[k]);
    // Its own indices are valid by making: written directly, they are the mesh's one sub-mesh.
    target.triangles.assign(fan.begin(), fan.end());
    FieldOfViewMeshGeneration::FanNormals(vertices, target.normals);
    buffer.clear();
}

void FieldOfViewMeshGenerator::UpdateMesh(Platform::Physics::IPhysics& physics, FieldOfViewMesh& mesh) {
    FieldOfViewMeshGeneration::CastRays(physics, mesh, true);
}

void FieldOfViewMeshGenerator::UpdateMeshWithoutRaycast(Platform::Physics::IPhysics& physics, FieldOfViewMesh& mesh) {
    FieldOfViewMeshGeneration::CastRays(physics, mesh, false);
}

} // namespace Behaviours
