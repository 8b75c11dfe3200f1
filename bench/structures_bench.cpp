// The structures' per-frame path: a frame in which every structure moved, its matrix made anew by
// the transform system and its rotation told to its listener, beside a plain loop over an array of
// poses doing the same matrix arithmetic.
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Ecs::Structures;

constexpr int Count = 2048;
const Platform::Vector3 Up{0.0f, 1.0f, 0.0f};

struct NullRotationListener final : Ecs::Structures::IOnRotationChangedListener {
    void OnRotationChanged(StructureEntity& entity) override { benchmark::DoNotOptimize(&entity); }
};

void BM_StructuresMovedFrame(benchmark::State& state) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    ActionsContext actions;
    actions.InitializeEntityIndices();
    OnTransformChangedSystem transforms(structures, actions);
    OnRotationChangedStructureSystem rotations(structures);
    NullRotationListener listener;
    std::vector<StructureEntity*> entities;
    for (int i = 0; i < Count; ++i) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddId(InstanceId(i + 1));
        entity.AddPosition({static_cast<float>(i), 0.0f, 1.0f});
        entity.AddRotation(static_cast<float>(i % 360));
        entity.AddMatrix(Platform::Matrix4x4::Identity());
        entity.ReplaceOnRotationChangedListener(&listener);
        entities.push_back(&entity);
    }
    Platform::Ecs::IExecuteSystem& transformRun = transforms;
    Platform::Ecs::IExecuteSystem& rotationRun = rotations;
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        for (StructureEntity* entity : entities) entity->ReplaceRotation(angle);
        transformRun.Execute();
        rotationRun.Execute();
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_StructuresMovedFrame);

// The reference: the same matrices from an array of poses.
void BM_PlainPoseArray(benchmark::State& state) {
    struct Pose {
        Platform::Vector3 position;
        float angle;
        Platform::Matrix4x4 matrix;
    };
    std::vector<Pose> poses(Count);
    for (int i = 0; i < Count; ++i)
        poses[static_cast<std::size_t>(i)] = {{static_cast<float>(i), 0.0f, 1.0f}, 0.0f, {}};
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        for (Pose& pose : poses) {
            pose.angle = angle;
            pose.matrix = TranslationRotationScale(pose.position, Platform::Quaternion::AngleAxis(pose.angle, Up),
                                                   {1.0f, 1.0f, 1.0f});
        }
        benchmark::DoNotOptimize(poses.data());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_PlainPoseArray);

} // namespace

BENCHMARK_MAIN();
