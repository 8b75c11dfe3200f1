// The vision cones redrawn every frame: 20 cones at the defaults in a scene of 200 boxes, the mesh
// work beside the very same rays cast bare in a loop, and the allocations of a frame after the
// first (counted by the counting global allocator; the aim is none). Apart, the fans alone made
// from the points of those rays, beside the same fans through the general mesh code as reference.

#include "creatures/views/FieldOfViewMesh.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Quaternion.h"
#include "platform/physics/Queries.h"
#include "support/physics/PhysicsWorlds.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <span>
#include <vector>

namespace {

using Behaviours::FieldOfViewMesh;
using Behaviours::FieldOfViewMeshGenerator;
using Platform::Vector3;

constexpr int Boxes = 200;
constexpr int Cones = 20;
constexpr float Extent = 80.0f;

struct Ray {
    Vector3 origin;
    Vector3 direction;
    float distance;
    Platform::Physics::QueryOptions options;
};

// Passes every query on and keeps the rays cast while it records.
class RecordingPhysics final : public Platform::Physics::IPhysics {
public:
    explicit RecordingPhysics(Platform::Physics::IPhysics& inner) : _inner(inner) {}

    std::vector<Ray> rays;
    bool recording = false;
    // Tells every frame that the obstacles moved, so each cone is built anew; off, the world's own
    // count says, and a still scene keeps its meshes.
    bool alwaysChanged = true;

    std::uint64_t ChangesOn(Platform::Physics::LayerMask mask) override {
        return alwaysChanged ? ++_changes : _inner.ChangesOn(mask);
    }

    std::optional<Platform::Physics::RaycastHit> Raycast(const Vector3& origin, const Vector3& direction,
                                                         float maxDistance,
                                                         const Platform::Physics::QueryOptions& options) override {
        if (recording) rays.push_back({origin, direction, maxDistance, options});
        return _inner.Raycast(origin, direction, maxDistance, options);
    }
    Platform::Physics::QueryCount RaycastAll(const Vector3& o, const Vector3& d, float m,
                                             std::span<Platform::Physics::RaycastHit> h,
                                             const Platform::Physics::QueryOptions& q) override {
        return _inner.RaycastAll(o, d, m, h, q);
    }
    std::optional<Platform::Physics::RaycastHit> Linecast(const Vector3& s, const Vector3& e,
                                                          const Platform::Physics::QueryOptions& q) override {
        return _inner.Linecast(s, e, q);
    }
    Platform::Physics::QueryCount LinecastAll(const Vector3& s, const Vector3& e,
                                              std::span<Platform::Physics::RaycastHit> h,
                                              const Platform::Physics::QueryOptions& q) override {
        return _inner.LinecastAll(s, e, h, q);
    }
    std::optional<Platform::Physics::RaycastHit> SphereCast(const Vector3& o, float r, const Vector3& d, float m,
                                                            const Platform::Physics::QueryOptions& q) override {
        return _inner.SphereCast(o, r, d, m, q);
    }
    Platform::Physics::QueryCount SphereCastAll(const Vector3& o, float r, const Vector3& d, float m,
                                                std::span<Platform::Physics::RaycastHit> h,
                                                const Platform::Physics::QueryOptions& q) override {
        return _inner.SphereCastAll(o, r, d, m, h, q);
    }
    std::optional<Platform::Physics::RaycastHit> BoxCast(const Vector3& c, const Vector3& e, const Vector3& d,
                                                         const Platform::Quaternion& r, float m,
                                                         const Platform::Physics::QueryOptions& q) override {
        return _inner.BoxCast(c, e, d, r, m, q);
    }
    Platform::Physics::QueryCount BoxCastAll(const Vector3& c, const Vector3& e, const Vector3& d,
                                             const Platform::Quaternion& r, float m,
                                             std::span<Platform::Physics::RaycastHit> h,
                                             const Platform::Physics::QueryOptions& q) override {
        return _inner.BoxCastAll(c, e, d, r, m, h, q);
    }
    Platform::Physics::QueryCount OverlapSphere(const Vector3& c, float r, std::span<Platform::Physics::ACollider*> h,
                                                const Platform::Physics::QueryOptions& q) override {
        return _inner.OverlapSphere(c, r, h, q);
    }
    Platform::Physics::QueryCount OverlapBox(const Vector3& c, const Vector3& e, const Platform::Quaternion& r,
                                             std::span<Platform::Physics::ACollider*> h,
                                             const Platform::Physics::QueryOptions& q) override {
        return _inner.OverlapBox(c, e, r, h, q);
    }

private:
    Platform::Physics::IPhysics& _inner;
    std::uint64_t _changes = 0;
};

// 200 boxes of 1 to 3 m over an 80 m square and 20 cones among them, each turned its own way.
struct Scene {
    Scene() : recorder(world.Physics()) {
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-Extent * 0.5f, Extent * 0.5f);
        std::uniform_real_distribution<float> size(1.0f, 3.0f);
        std::uniform_real_distribution<float> turn(0.0f, 360.0f);
        for (int i = 0; i < Boxes; ++i)
            world.Box("Box", {place(random), 0.5f, place(random)}, {size(random), 2.0f, size(random)});
        const Platform::Physics::LayerMask mask = world.Physics().Layers().GetMask({"Default"});
        for (int i = 0; i < Cones; ++i) {
            Platform::Engine::SceneObject& eye = world.Object("Eye", {place(random), 0.5f, place(random)});
            eye.LocalRotation(Platform::Quaternion::AngleAxis(turn(random), Vector3::Up()));
            cones.emplace_back(10.0f, 90.0f, 0.5f, 2, 0.5f, mask, std::make_shared<Platform::Engine::Mesh>(),
                               eye.GetRef());
        }
        // The first frame makes the cached arrays and records the rays a frame casts.
        recorder.recording = true;
        Frame();
        recorder.recording = false;
    }

    void Frame() {
        for (FieldOfViewMesh& cone : cones) FieldOfViewMeshGenerator::UpdateMesh(recorder, cone);
    }

    Support::Physics::TestWorld world;
    RecordingPhysics recorder;
    std::vector<FieldOfViewMesh> cones;
};

// The scene's frames after a first one, with their allocations counted.
void MeasureFrames(benchmark::State& state, Scene& scene) {
    scene.Frame();
    const Support::Counting::Scope counted;
    long long frames = 0;
    for (auto _ : state) {
        scene.Frame();
        ++frames;
    }
    const auto allocated = static_cast<long long>(counted.Count());
    state.counters["rays"] = static_cast<double>(scene.recorder.rays.size());
    state.counters["allocs_per_frame"] = frames > 0 ? static_cast<double>(allocated) / static_cast<double>(frames) : 0;
}

void BM_FieldOfViewMeshes(benchmark::State& state) {
    Scene scene;
    MeasureFrames(state, scene);
}
BENCHMARK(BM_FieldOfViewMeshes);

// The same cones in a scene where nothing moves: each frame only finds its meshes still good.
void BM_FieldOfViewMeshesStill(benchmark::State& state) {
    Scene scene;
    scene.recorder.alwaysChanged = false;
    MeasureFrames(state, scene);
}
BENCHMARK(BM_FieldOfViewMeshesStill);

// The same rays with nothing made of them.
void BM_FieldOfViewBareCasts(benchmark::State& state) {
    Scene scene;
    Platform::Physics::IPhysics& physics = scene.world.Physics();
    for (auto _ : state) {
        for (const Ray& ray : scene.recorder.rays)
            benchmark::DoNotOptimize(physics.Raycast(ray.origin, ray.direction, ray.distance, ray.options));
    }
    state.counters["rays"] = static_cast<double>(scene.recorder.rays.size());
}
BENCHMARK(BM_FieldOfViewBareCasts);

// The world points each cone's rays stopped at, as its first frame found them.
std::vector<std::vector<Vector3>> ConePoints(const Scene& scene) {
    std::vector<std::vector<Vector3>> points;
    for (const FieldOfViewMesh& cone : scene.cones) {
        const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*cone.Transform.Get());
        std::vector<Vector3>& list = points.emplace_back();
        for (std::size_t k = 1; k < cone.Mesh->vertices.size(); ++k)
            list.push_back(pose.TransformPoint(cone.Mesh->vertices[k]));
    }
    return points;
}

// Only the fans of a frame, from points cast before.
void BM_FieldOfViewFans(benchmark::State& state) {
    Scene scene;
    const std::vector<std::vector<Vector3>> points = ConePoints(scene);
    std::vector<Vector3>& buffer = FieldOfViewMeshGenerator::Buffer();
    for (auto _ : state) {
        for (std::size_t c = 0; c < scene.cones.size(); ++c) {
            buffer.assign(points[c].begin(), points[c].end());
            FieldOfViewMeshGenerator::CreateMesh(scene.cones[c]);
        }
    }
}
BENCHMARK(BM_FieldOfViewFans);

// The reference: the same fans through the general mesh code, each point taken into the cone's space
// on its own, the indices set as a sub-mesh and the normals recalculated.
void BM_FieldOfViewFansGeneral(benchmark::State& state) {
    Scene scene;
    const std::vector<std::vector<Vector3>> points = ConePoints(scene);
    std::vector<std::vector<std::int32_t>> fans;
    for (const FieldOfViewMesh& cone : scene.cones) fans.emplace_back(cone.Mesh->triangles);
    std::vector<Vector3> vertices;
    for (auto _ : state) {
        for (std::size_t c = 0; c < scene.cones.size(); ++c) {
            const FieldOfViewMesh& cone = scene.cones[c];
            const Platform::Engine::WorldPose pose = Platform::Engine::PoseOf(*cone.Transform.Get());
            vertices.assign(1, Vector3::Zero());
            for (const Vector3& point : points[c]) vertices.push_back(pose.InverseTransformPoint(point));
            Platform::Engine::Mesh& mesh = *cone.Mesh;
            mesh.Clear();
            mesh.vertices.assign(vertices.begin(), vertices.end());
            mesh.SetTriangles(fans[c], 0);
            mesh.RecalculateNormals();
        }
    }
}
BENCHMARK(BM_FieldOfViewFansGeneral);

} // namespace
