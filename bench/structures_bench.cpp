// The structures' per-frame paths: a frame in which every structure moved, its matrix made anew by
// the transform system and its rotation told to its listener, beside a plain loop over an array of
// poses doing the same matrix arithmetic; and a frame in which every structure's operate bits
// changed, its actions' availability recomputed, beside the same test over a plain array; and a
// frame in which every signal receiver's signal changed, passed to its view and then its
// listeners, beside a plain loop handing an array of values to the same listeners.
#include "ai/navigation/NavGraphPathExtensions.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Structure/ActionRules.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "world/structures/operate/OperateSystems.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/plan/StructureTransforms.h"
#include "world/structures/signals/SignalSystems.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

using namespace Ecs::Structures;

constexpr int Count = 2048;
const Platform::Vector3 Up{0.0f, 1.0f, 0.0f};

// Does nothing but keep the entity's address alive, so the notified side adds little more than the
// call itself to the measured frame.
struct NullRotationListener final : Ecs::Structures::IOnRotationChangedListener {
    void OnRotationChanged(StructureEntity& entity) override { benchmark::DoNotOptimize(&entity); }
};

// All 2,048 structures get a new rotation, then the two systems run over the result. The contexts
// and the listener are locals declared ahead of the loop, so they outlive every call made in it.
void BM_StructuresMovedFrame(benchmark::State& state) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    ActionsContext actions;
    actions.InitializeEntityIndices();
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    OnTransformChangedSystem transforms({actions, navigation, active}, structures);
    OnRotationChangedStructureSystem rotations(structures);
    NullRotationListener listener;
    std::vector<StructureEntity*> entities;
    for (int i = 0; i < Count; ++i) {
        StructureEntity& entity = *structures.CreateEntity();
        // The ids start at 1, so index 0 is not used as an id.
        entity.AddId(InstanceId(i + 1));
        entity.AddPosition({static_cast<float>(i), 0.0f, 1.0f});
        entity.AddRotation(static_cast<float>(i % 360));
        entity.AddMatrix(Platform::Matrix4x4::Identity());
        // One listener serves all the structures. The entity is given its address only, so the
        // listener has to outlive the frames.
        entity.ReplaceOnRotationChangedListener(&listener);
        // Plain pointers for quick access in the loop; the entities come from the context and are
        // not freed here.
        entities.push_back(&entity);
    }
    Platform::Ecs::IExecuteSystem& transformRun = transforms;
    Platform::Ecs::IExecuteSystem& rotationRun = rotations;
    float angle = 0.0f;
    for (auto _ : state) {
        // The angle keeps growing, so each pass brings a value the one before did not have. A
        // float counts in steps of one exactly up to 16,777,216, which bounds the passes for which
        // this holds.
        angle += 1.0f;
        for (StructureEntity* entity : entities) entity->ReplaceRotation(angle);
        // The matrices are brought up to date before the rotation listeners are told, so a
        // listener that read the matrix would not be a step behind.
        transformRun.Execute();
        rotationRun.Execute();
    }
    // Items are structures, not frames, so the time per item can be set beside that of
    // BM_PlainPoseArray.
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
    // The positions match those of the entities above. The starting angle of zero does not matter,
    // since the first pass overwrites it before the matrix is made.
    for (int i = 0; i < Count; ++i)
        poses[static_cast<std::size_t>(i)] = {{static_cast<float>(i), 0.0f, 1.0f}, 0.0f, {}};
    float angle = 0.0f;
    for (auto _ : state) {
        angle += 1.0f;
        for (Pose& pose : poses) {
            pose.angle = angle;
            // The scale is one on each axis, so the matrix carries only the move and the turn, but
            // the full product is still computed.
            pose.matrix = TranslationRotationScale(pose.position, Platform::Quaternion::AngleAxis(pose.angle, Up),
                                                   {1.0f, 1.0f, 1.0f});
        }
        benchmark::DoNotOptimize(poses.data());
    }
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_PlainPoseArray);

} // namespace

constexpr int ActionsPerStructure = 3;

// Every structure's bits flip and its actions follow: the operate helper, the collector and the
// availability system with its index look-up.
void BM_OperateFrame(benchmark::State& state) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    ActionsContext actions;
    actions.InitializeEntityIndices();
    // The system is made before the entities, so the structures and actions below are all created
    // and filled while it already exists.
    OperateSystem operate({actions}, structures);
    std::vector<StructureEntity*> entities;
    for (int i = 0; i < Count; ++i) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddId(InstanceId(i + 1));
        entity.AddOperate(EStructureOperate::Closed);
        for (int a = 0; a < ActionsPerStructure; ++a) {
            ActionsEntity& action = *actions.CreateEntity();
            // An action is tied to its structure by the id alone, so this must be the same i + 1
            // the structure received above.
            action.AddActionTarget(InstanceId(i + 1));
            // Only the first of the three actions names Closed as its first condition; the other
            // two name None. All three share Locked as the second, so flipping that one bit
            // touches every action.
            action.AddOperateAt(a == 0 ? EStructureOperate::Closed : EStructureOperate::None,
                                EStructureOperate::Locked);
            action.AddActionVisibility(EActionVisibility::Room);
        }
        entities.push_back(&entity);
    }
    Platform::Ecs::IExecuteSystem& run = operate;
    bool locked = false;
    for (auto _ : state) {
        // Starting from false, the first pass locks, the second unlocks, and so on. The bits thus
        // differ from the pass before; setting the same value again would leave no change to
        // follow.
        locked = !locked;
        for (StructureEntity* entity : entities) {
            StructureContextExtension::SetOperate(*entity, locked, EStructureOperate::Locked);
        }
        run.Execute();
    }
    // The unit is an action, not a structure: 2,048 structures with three actions each make 6,144
    // items a frame.
    state.SetItemsProcessed(state.iterations() * Count * ActionsPerStructure);
}
BENCHMARK(BM_OperateFrame);

// The reference: the same bits and the same test over arrays of structures and their actions.
void BM_PlainOperateArray(benchmark::State& state) {
    struct Action {
        EStructureOperate present;
        EStructureOperate absent;
        std::int32_t visibility;
    };
    // The structures begin as Closed, as the entities do in BM_OperateFrame.
    std::vector<EStructureOperate> bits(Count, EStructureOperate::Closed);
    std::vector<Action> rows;
    for (int i = 0; i < Count; ++i) {
        for (int a = 0; a < ActionsPerStructure; ++a) {
            rows.push_back({a == 0 ? EStructureOperate::Closed : EStructureOperate::None, EStructureOperate::Locked,
                            static_cast<std::int32_t>(EActionVisibility::Room)});
        }
    }
    bool locked = false;
    for (auto _ : state) {
        locked = !locked;
        for (int i = 0; i < Count; ++i) {
            const auto value = static_cast<std::int32_t>(bits[i]);
            // Sets or clears the one bit of value 4 and leaves the others alone: 3 becomes 7 when
            // locked and goes back to 3 when unlocked.
            bits[i] = static_cast<EStructureOperate>(locked ? value | 4 : value & ~4);
            for (int a = 0; a < ActionsPerStructure; ++a) {
                // The rows were pushed structure by structure, so the actions of structure i start
                // at i * 3: action 1 of structure 2 is row 7.
                Action& row = rows[static_cast<std::size_t>(i * ActionsPerStructure + a)];
                const bool operable = ActionRules::TestOperate(bits[i], row.present, row.absent);
                // The bit of value 8 is cleared for an action that passes the test and set for one
                // that fails. The other visibility bits keep their value, so the row can switch
                // back and forth without losing them.
                row.visibility = operable ? row.visibility & ~8 : row.visibility | 8;
            }
        }
        benchmark::DoNotOptimize(rows.data());
    }
    state.SetItemsProcessed(state.iterations() * Count * ActionsPerStructure);
}
BENCHMARK(BM_PlainOperateArray);

// Reads the signal from the entity it is handed and adds it up, which gives the notification a
// result that is used after the loop.
struct CountingSignalListener final : Ecs::Structures::IOnSignalChangedListener {
    void OnSignalChanged(StructureEntity& entity) override { sum += entity.signal().Value; }
    double sum = 0.0;
};

void BM_SignalFrame(benchmark::State& state) {
    StructureContext structures;
    structures.InitializeEntityIndices();
    PassSignalToReceiverSystem receivers(structures);
    OnSignalChangedStructureSystem listeners(structures);
    CountingSignalListener listener;
    std::vector<StructureEntity*> entities;
    for (int i = 0; i < Count; ++i) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddId(InstanceId(i + 1));
        entity.AddSignal(0.0);
        // The same listener is attached to all 2,048 entities, so their values run into a single
        // sum.
        StructureContextExtension::AddSignalListener(entity, listener);
        entities.push_back(&entity);
    }
    Platform::Ecs::IExecuteSystem& receiverRun = receivers;
    Platform::Ecs::IExecuteSystem& listenerRun = listeners;
    double value = 0.0;
    for (auto _ : state) {
        // Alternates between 1.0 and 0.0, beginning with 1.0 because the entities start at zero.
        // Each pass therefore writes a value that differs from the last one, and testing against
        // 0.5 avoids an exact comparison of doubles.
        value = value > 0.5 ? 0.0 : 1.0;
        for (StructureEntity* entity : entities) entity->ReplaceSignal(value);
        // The receivers run before the listeners, so the views have the new signal by the time the
        // listeners hear of it.
        receiverRun.Execute();
        listenerRun.Execute();
    }
    benchmark::DoNotOptimize(listener.sum);
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_SignalFrame);

// The reference: the values in a plain array and the same virtual call per element.
void BM_PlainSignalArray(benchmark::State& state) {
    // A single entity is enough here: the listener needs one to be called with, and the values
    // under test live in the plain array.
    StructureContext structures;
    StructureEntity& entity = *structures.CreateEntity();
    entity.AddSignal(0.0);
    CountingSignalListener listener;
    Ecs::Structures::IOnSignalChangedListener* target = &listener;
    std::vector<double> values(Count, 0.0);
    double value = 0.0;
    for (auto _ : state) {
        value = value > 0.5 ? 0.0 : 1.0;
        // The array is filled in a loop of its own, in the same way that BM_SignalFrame first
        // replaces all the signals and only then runs its systems.
        for (double& slot : values) slot = value;
        for (double slot : values) {
            // Forces the slot to be read in each round, since its value is not otherwise used.
            benchmark::DoNotOptimize(slot);
            target->OnSignalChanged(entity);
        }
    }
    benchmark::DoNotOptimize(listener.sum);
    state.SetItemsProcessed(state.iterations() * Count);
}
BENCHMARK(BM_PlainSignalArray);
