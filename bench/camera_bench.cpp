// The camera's hot paths beside plain loops doing the same arithmetic: projecting points to the
// viewport, the view-volume box test over many boxes, and one frame of the rig's brain.
#include "platform/camera/Camera.h"
#include "platform/camera/CameraBrain.h"
#include "platform/camera/Frustum.h"
#include "platform/engine/SceneHost.h"
#include "platform/tween/Rotation.h"

#include "support/core/CountingScope.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

using Platform::Bounds;
using Platform::Plane;
using Platform::Vector3;

constexpr int Count = 4096;

// Spreads points over x from -32 to 31, y from -8 to 8 and z from 5 to 101. The three periods 64,
// 17 and 97 share no factor, so no point repeats within the 4096.
std::vector<Vector3> Points() {
    std::vector<Vector3> points;
    points.reserve(Count);
    for (int i = 0; i < Count; ++i) {
        points.push_back(
            {static_cast<float>(i % 64) - 32.0f, static_cast<float>(i % 17) - 8.0f, 5.0f + static_cast<float>(i % 97)});
    }
    return points;
}

struct Scene {
    Scene() {
        host.AddScene("Bench");
        auto& object = host.CreateObject("Camera");
        object.LocalPosition({1.0f, 10.0f, -4.0f});
        object.LocalRotation(Platform::Quaternion::AngleAxis(30.0f, Vector3::Right()));
        camera = &object.AddBehaviour<Platform::Cameras::Camera>();
        camera->IsMain = true;
    }
    Platform::Engine::SceneHost host;
    // Borrowed from the object in host, so it is valid only as long as the scene is.
    Platform::Cameras::Camera* camera = nullptr;
};

void BM_WorldToViewport(benchmark::State& state) {
    Scene scene;
    const std::vector<Vector3> points = Points();
    for (auto _ : state) {
        // Each result is passed on by itself, so the compiler cannot drop the projection of a
        // point nobody reads.
        for (const Vector3& p : points) benchmark::DoNotOptimize(scene.camera->WorldToViewportPoint(p));
    }
    // Counting points rather than passes makes the rate comparable with the reference.
    state.SetItemsProcessed(state.iterations() * Count);
}

// The same projection with the pose and slopes taken once, over a plain array.
void BM_WorldToViewportReference(benchmark::State& state) {
    Scene scene;
    const std::vector<Vector3> points = Points();
    // No parent is given to the camera's object, so its local rotation and position serve as the
    // world pose.
    const Platform::Quaternion inverse = Platform::Quaternion::Inverse(scene.camera->Owner().LocalRotation());
    const Vector3 origin = scene.camera->Owner().LocalPosition();
    // Half the vertical angle in radians gives the slope of the view's upper edge: 60 degrees give
    // tan 30, about 0.577. Multiplied by the aspect it becomes the slope of the side edge.
    const float tanHalf = std::tan(scene.camera->FieldOfView * 0.5f * Platform::Mathf::Deg2Rad);
    const float aspect = scene.camera->Aspect();
    for (auto _ : state) {
        for (const Vector3& p : points) {
            const Vector3 v = inverse * (p - origin);
            // A point on the view axis lands on 0.5, one on the right or upper edge on 1, and z
            // keeps the depth. The nearest point lies about 8.8 ahead of the camera, so the
            // division does not meet zero.
            benchmark::DoNotOptimize(
                Vector3{0.5f + 0.5f * v.x / (v.z * tanHalf * aspect), 0.5f + 0.5f * v.y / (v.z * tanHalf), v.z});
        }
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

std::vector<Bounds> Boxes() {
    std::vector<Bounds> boxes;
    // The stretched grid puts centres at x from -96 to 93 and z from -35 to 61, around a camera at
    // z -4, so the test meets boxes behind the camera as well as ahead of it.
    for (const Vector3& p : Points()) boxes.push_back({{p.x * 3.0f, p.y * 2.0f, p.z - 40.0f}, {2.0f, 2.0f, 2.0f}});
    return boxes;
}

void BM_FrustumBoxTest(benchmark::State& state) {
    Scene scene;
    const std::vector<Bounds> boxes = Boxes();
    std::array<Plane, 6> planes;
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        // The planes are worked out again on each pass and belong to the measured cost; the
        // reference takes them once before its loop.
        scene.camera->CalculateFrustumPlanes(planes);
        int visible = 0;
        for (const Bounds& box : boxes) visible += Platform::Cameras::TestPlanesAABB(planes, box) ? 1 : 0;
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * Count);
    // kAvgIterations divides the total by the number of iterations, so the counter reads as
    // allocations for one pass over all boxes.
    state.counters["allocs_per_iteration"] = benchmark::Counter(
        static_cast<double>(Support::Counting::allocations - before), benchmark::Counter::kAvgIterations);
}

// The same test written out over plain arrays of floats.
void BM_FrustumBoxTestReference(benchmark::State& state) {
    Scene scene;
    const std::vector<Bounds> boxes = Boxes();
    std::array<Plane, 6> planes;
    scene.camera->CalculateFrustumPlanes(planes);
    for (auto _ : state) {
        int visible = 0;
        for (const Bounds& box : boxes) {
            bool in = true;
            for (const Plane& plane : planes) {
                // How far the box reaches along the plane's normal: for a normal of (0, 0.6, 0.8)
                // and extents of 2 it is 1.2 + 1.6 = 2.8.
                const float reach = std::fabs(plane.Normal.x) * box.extents.x +
                                    std::fabs(plane.Normal.y) * box.extents.y +
                                    std::fabs(plane.Normal.z) * box.extents.z;
                // The normals point inwards, so a negative sum means even the innermost corner is
                // outside. With a reach of 2.8, a centre at -3 gives -0.2 and is rejected; a box
                // just touching the plane stays in. One failing plane settles it.
                if (Vector3::Dot(plane.Normal, box.center) + plane.Distance + reach < 0.0f) {
                    in = false;
                    break;
                }
            }
            visible += in ? 1 : 0;
        }
        benchmark::DoNotOptimize(visible);
    }
    state.SetItemsProcessed(state.iterations() * Count);
}

// One brain update over 32 virtual cameras, with a blend running half of the time.
void BM_BrainUpdate(benchmark::State& state) {
    Scene scene;
    auto& brain = scene.camera->Owner().AddBehaviour<Platform::Cameras::CameraBrain>();
    // Leaders change every 60 frames of 1/60 s, so a blend of half a second fills 30 of them.
    brain.DefaultBlend = 0.5f;
    std::vector<Platform::Cameras::VirtualCamera*> cameras;
    for (int i = 0; i < 32; ++i) {
        auto& object = scene.host.CreateObject("Virtual");
        object.LocalPosition({static_cast<float>(i), 5.0f, 0.0f});
        auto& camera = object.AddBehaviour<Platform::Cameras::VirtualCamera>();
        camera.LookAt = scene.camera->Owner().GetRef();
        brain.Add(camera);
        cameras.push_back(&camera);
    }
    std::int64_t frame = 0;
    // The warm-up runs the frame number up to 100, and the timed loop carries on from there, so
    // the brain sees one rising sequence.
    for (int i = 0; i < 100; ++i) brain.UpdateBrain(++frame, 1.0f / 60.0f);
    const std::size_t before = Support::Counting::allocations;
    for (auto _ : state) {
        // The frame number serves as the priority, so the camera chosen now outranks those raised
        // before it: camera 2 gets 120 at frame 120, camera 3 gets 180 at frame 180. It is set
        // ahead of the update so that the same frame starts the change.
        if (frame % 60 == 0) cameras[static_cast<std::size_t>(frame / 60 % 32)]->Priority(static_cast<int>(frame));
        brain.UpdateBrain(++frame, 1.0f / 60.0f);
    }
    state.counters["allocs_per_frame"] = benchmark::Counter(
        static_cast<double>(Support::Counting::allocations - before), benchmark::Counter::kAvgIterations);
}

// The same choice and pose written out over a plain array: the highest priority, latest change
// on ties, and a look rotation.
void BM_BrainUpdateReference(benchmark::State& state) {
    struct Entry {
        int priority;
        // Decides ties: while all 32 entries still have priority 10, the one with stamp 31 wins.
        std::uint64_t stamp;
        Vector3 position;
    };
    std::vector<Entry> entries;
    for (int i = 0; i < 32; ++i)
        entries.push_back({10, static_cast<std::uint64_t>(i), {static_cast<float>(i), 5.0f, 0.0f}});
    const Vector3 target{1.0f, 10.0f, -4.0f};
    std::int64_t frame = 0;
    for (auto _ : state) {
        ++frame;
        if (frame % 60 == 0) entries[static_cast<std::size_t>(frame / 60 % 32)].priority = static_cast<int>(frame);
        // Null lets the first entry in without a comparison. The list has 32 entries, so best is
        // set by the time it is read below.
        const Entry* best = nullptr;
        for (const Entry& entry : entries) {
            if (best == nullptr || entry.priority > best->priority ||
                (entry.priority == best->priority && entry.stamp > best->stamp)) {
                best = &entry;
            }
        }
        benchmark::DoNotOptimize(Platform::Tween::LookRotation(target - best->position));
    }
}

} // namespace

BENCHMARK(BM_WorldToViewport);
BENCHMARK(BM_WorldToViewportReference);
BENCHMARK(BM_FrustumBoxTest);
BENCHMARK(BM_FrustumBoxTestReference);
BENCHMARK(BM_BrainUpdate);
BENCHMARK(BM_BrainUpdateReference);
