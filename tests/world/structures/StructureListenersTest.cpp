// The change-listener systems of structures: one call a frame with the last value, only for
// structures with the listener, and the two child behaviours that follow rotation and parent.

#include "StructureFixture.h"

#include "ecs/Structure/StructureMatcher.h"
#include "platform/engine/WorldPose.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/signals/StructureListenerSystems.h"
#include "world/structures/signals/TransformSync.h"

#include <functional>

namespace StructuresTest {
namespace {

// Counts every kind of call with the value the structure held at that moment.
class RecordingListener final : public Ecs::Structures::IOnBooleanChangedListener,
                                public Ecs::Structures::IOnFloatChangedListener,
                                public IOnOperateChangedListener,
                                public Ecs::Structures::IOnRotationChangedListener,
                                public IOnParentChangedListener,
                                public IOnStructureStateChangedListener {
public:
    // The log is kept by reference, so recorders given the same vector write into one list, and
    // its order shows which of them was told first.
    RecordingListener(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}

    // The value is read from the entity during the call, so the entry shows what the structure
    // held when the system ran, not when it changed. std::to_string prints a bool as 1 or 0 and a
    // float with six decimals, hence expected texts such as "boolean 1" and "float 0.500000".
    void OnBooleanChanged(StructureEntity& e) override { Record("boolean " + std::to_string(e.boolean().Value)); }
    void OnFloatChanged(StructureEntity& e) override { Record("float " + std::to_string(e.float_().Value)); }
    // Enums are logged as their numbers, so the expected texts depend on the numeric values of the
    // enumerators: renumbering them breaks these tests.
    void OnOperateChanged(StructureEntity& e) override {
        Record("operate " + std::to_string(static_cast<int>(e.operate().Type)));
    }
    void OnRotationChanged(StructureEntity& e) override { Record("rotation " + std::to_string(e.rotation().Angle)); }
    // Logs the scene object handed over rather than the entity's parent component, which holds
    // just an id.
    void OnParentChanged(StructureEntity&, Platform::Engine::SceneObject& parent) override {
        Record("parent " + parent.Name());
    }
    void OnStructureStateChanged(StructureEntity& e) override {
        Record("state " + std::to_string(static_cast<int>(e.structureState().State)));
    }

private:
    void Record(const std::string& call) { _calls.push_back(_name + " " + call); }

    std::string _name;
    std::vector<std::string>& _calls;
};

// The base is constructed before these members, which is why their initializers can use calls and
// structures. Both recorders share the one log.
struct Listeners : StructureFixture {
    RecordingListener first{"first", calls};
    RecordingListener second{"second", calls};
    StructureEntity& entity = *structures.CreateEntity();
};

// Each single-listener system: the listener set, a value changed twice, one call with the last.
struct SingleCase {
    const char* name;
    // A factory instead of a ready system, because the system has to be made over the fixture's
    // context, which the table itself does not hold.
    std::function<std::unique_ptr<Platform::Ecs::IExecuteSystem>(StructureContext&)> system;
    std::function<void(StructureEntity&, RecordingListener&)> listen;
    std::function<void(StructureEntity&)> change;
    const char* call;
};

TEST_F(Listeners, EachSystemCallsItsListenerOnceAFrameWithTheLastValue) {
    const std::vector<SingleCase> cases = {
        {"boolean", [](StructureContext& c) { return std::make_unique<OnBooleanChangedStructureSystem>(c); },
         [](StructureEntity& e, RecordingListener& l) { e.ReplaceOnBooleanChangedListener(&l); },
         [](StructureEntity& e) {
             // The first value differs from the last, so a call made with the earlier one would
             // log "boolean 0" and fail the comparison.
             e.ReplaceBoolean(false);
             e.ReplaceBoolean(true);
         },
         "first boolean 1"},
        {"float", [](StructureContext& c) { return std::make_unique<OnFloatChangedStructureSystem>(c); },
         [](StructureEntity& e, RecordingListener& l) { e.ReplaceOnFloatChangedListener(&l); },
         [](StructureEntity& e) {
             e.ReplaceFloat(0.25f);
             e.ReplaceFloat(0.5f);
         },
         "first float 0.500000"},
        {"state", [](StructureContext& c) { return std::make_unique<OnStructureStateChangedStructureSystem>(c); },
         [](StructureEntity& e, RecordingListener& l) { e.ReplaceOnStructureStateChangedListener(&l); },
         [](StructureEntity& e) {
             e.ReplaceStructureState(EStructureState::Idle);
             e.ReplaceStructureState(EStructureState::Used);
         },
         "first state 4"},
        {"rotation", [](StructureContext& c) { return std::make_unique<OnRotationChangedStructureSystem>(c); },
         [](StructureEntity& e, RecordingListener& l) { e.ReplaceOnRotationChangedListener(&l); },
         [](StructureEntity& e) {
             e.ReplaceRotation(10.0f);
             e.ReplaceRotation(20.0f);
         },
         "first rotation 20.000000"},
    };
    for (const SingleCase& row : cases) {
        SCOPED_TRACE(row.name);
        // All rows write to the same log, so it is emptied for a row to be compared with its own
        // single call.
        calls.clear();
        StructureEntity& watched = *structures.CreateEntity();
        // Gets the same change but no listener. A system that did not check for the listener would
        // fail on this structure or add a second entry.
        StructureEntity& unwatched = *structures.CreateEntity();
        // The system has to exist before the values change, so that it can notice the changes made
        // below.
        auto system = row.system(structures);
        row.listen(watched, first);
        row.change(watched);
        row.change(unwatched);
        system->Execute();
        // Nothing changed since the first run, so this one must add nothing. The single expected
        // entry thus also shows that a run uses up the changes it reports.
        system->Execute();
        EXPECT_EQ(calls, std::vector<std::string>{row.call});
    }
}

TEST_F(Listeners, TwoOperateReplacesInAFrameCallEachListenerOnceInListOrder) {
    OnOperateChangedStructureSystem system(structures);
    StructureContextExtension::AddOperateListener(entity, first);
    StructureContextExtension::AddOperateListener(entity, second);
    // Locked is overwritten before the system runs and must leave no trace: the entries carry 1,
    // the number of Closed.
    entity.ReplaceOperate(EStructureOperate::Locked);
    entity.ReplaceOperate(EStructureOperate::Closed);
    RunOnce(system);
    EXPECT_EQ(calls, (std::vector<std::string>{"first operate 1", "second operate 1"}));
}

TEST_F(Listeners, RemovingRotationCallsNothing) {
    OnRotationChangedStructureSystem system(structures);
    entity.AddRotation(30.0f);
    entity.ReplaceOnRotationChangedListener(&first);
    // This run reports the added rotation and its entry is then thrown away, so that whatever is
    // logged afterwards can come from the removal alone.
    RunOnce(system);
    calls.clear();
    entity.RemoveRotation();
    // The recorder reads the rotation from the entity, so a call now would ask for a component
    // that is gone.
    RunOnce(system);
    EXPECT_TRUE(calls.empty());
}

// The listener receives a scene object, so the parent id must lead to a structure and that
// structure to a behaviour with an object. 5002 stops at the second step, 7777 at the first, and
// 5001 goes all the way to "Shed".
TEST_F(Listeners, AParentChangeIsToldOnlyForAParentWithASceneObject) {
    OnParentChangedStructureSystem system({structures});
    Platform::Engine::SceneObject& shedObject = scene.CreateObject("Shed");
    auto& shedBehaviour = shedObject.AddBehaviour<StructureBehaviour>(EStructureType::Props);
    StructureEntity& shed = *structures.CreateEntity();
    shed.AddId(InstanceId(5001));
    shed.AddBehaviour(shedObject.GetBehaviourRef(shedBehaviour));
    StructureEntity& bare = *structures.CreateEntity();
    bare.AddId(InstanceId(5002));

    entity.ReplaceOnParentChangedListener(&first);
    entity.AddParent(InstanceId(5002));
    RunOnce(system);
    entity.ReplaceParent(InstanceId(7777)); // no such structure
    RunOnce(system);
    EXPECT_TRUE(calls.empty());
    entity.ReplaceParent(InstanceId(5001));
    RunOnce(system);
    EXPECT_EQ(calls, std::vector<std::string>{"first parent Shed"});
}

TEST_F(Listeners, TheChildBehavioursTurnAndMoveTheirObject) {
    Platform::Engine::SceneObject& lamp = scene.CreateObject("Lamp");
    lamp.LocalPosition({1.0f, 0.0f, 1.0f});
    auto& rotation = lamp.AddBehaviour<SynchronizeRotationStructureBehaviour>();
    auto& parent = lamp.AddBehaviour<ParentChangedBehaviour>();
    rotation.Link(entity, structures);
    parent.Link(entity, structures);
    // Linking makes the behaviour the entity's listener, which is how the systems reach it. The
    // test calls both behaviours directly below, without running a system.
    EXPECT_EQ(entity.onRotationChangedListener().Reference, &rotation);
    EXPECT_EQ(entity.onParentChangedListener().Reference, &parent);

    entity.AddRotation(90.0f);
    rotation.OnRotationChanged(entity);
    // Turning the forward axis (0, 0, 1) by 90 degrees about the vertical gives (1, 0, 0). A turn
    // the other way would give x = -1, so the sign is checked as well.
    const Platform::Vector3 forward = lamp.LocalRotation() * Platform::Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(forward.x, 1.0f, 1e-5f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-5f);

    Platform::Engine::SceneObject& shed = scene.CreateObject("Shed");
    shed.LocalPosition({5.0f, 0.0f, 0.0f});
    parent.OnParentChanged(entity, shed);
    EXPECT_EQ(lamp.Parent(), &shed);
    // The lamp keeps its world place when it changes parent: it stays at (1, 0, 1) although the
    // shed stands at x = 5. Had its local position been kept instead, x would be 6 here.
    const Platform::Vector3 moved = Platform::Engine::PoseOf(lamp).position;
    EXPECT_NEAR(moved.x, 1.0f, 1e-5f);
    EXPECT_NEAR(moved.z, 1.0f, 1e-5f);
}

} // namespace
} // namespace StructuresTest
