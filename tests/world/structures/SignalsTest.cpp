// Signals: when a value counts as on, the receiver chain's links, the child behaviours that turn a
// signal into operate bits or a start value, and the order in which one frame carries a new value
// from an action to its structure, the structure's views and its listeners.

#include "SignalFixture.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "world/structures/signals/SignalStructureBehaviours.h"
#include "world/structures/signals/SignalSystems.h"

#include <cmath>
#include <limits>

namespace StructuresTest {
namespace {

using Ecs::Structures::EOwnerType;

struct ActiveCase {
    double value;
    bool active;
};

// The rows sit on either side of the tolerance: 0.99999995 is 0.00000005 away from one and counts,
// 0.9999998 is 0.0000002 away and does not. The tolerance also works upwards, so 1.00000005 is on,
// but 1.5 is off: a larger value is not simply "full".
TEST_F(SignalFixture, ASignalIsOnWithinOneTenMillionthOfOne) {
    const ActiveCase cases[] = {{0.99999995, true}, {0.9999998, false}, {1.0, true},
                                {1.00000005, true}, {0.0, false},       {1.5, false}};
    StructureEntity& entity = *structures.CreateEntity();
    for (const ActiveCase& row : cases) {
        SCOPED_TRACE(row.value);
        // One entity serves every row. It has no signal before the first, so Replace has to work
        // as an add there.
        entity.ReplaceSignal(row.value);
        EXPECT_EQ(entity.signal().IsActive(), row.active);
    }
}

TEST_F(SignalFixture, AToggleOnOneFlipsOnEveryFullSignalAndIgnoresTheRest) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Switch");
    auto& recorder = Attach<RecordingReceiver>(object, "lamp", calls);
    auto& toggle = Attach<SignalLogicToggleBehaviour>(object, std::vector{ReceiverRef(recorder)}, true);
    // The toggle starts off. The first 1 turns it on and passes 1, the second turns it off and
    // passes 0, the 0 is ignored and passes nothing, and the last 1 turns it on again. Four inputs
    // therefore give three lines.
    for (double value : {1.0, 1.0, 0.0, 1.0}) toggle.OnSignalChanged(value);
    EXPECT_EQ(calls, (std::vector<std::string>{"lamp 1", "lamp 0", "lamp 1"}));
    EXPECT_TRUE(toggle.Value());
    // Without toggleOnOne an empty signal counts; values are clamped first.
    auto& onEmpty = Attach<SignalLogicToggleBehaviour>(object, std::vector{ReceiverRef(recorder)}, false);
    // Clamping takes -3 to 0, which is empty and counts, while 0.01 is already too much. In the
    // same way 7 becomes 1 and is full for the first toggle, while 0.99 is not.
    EXPECT_TRUE(onEmpty.IsToggled(-3.0));
    EXPECT_FALSE(onEmpty.IsToggled(0.01));
    EXPECT_TRUE(toggle.IsToggled(7.0));
    EXPECT_FALSE(toggle.IsToggled(0.99));
}

struct EnableCase {
    bool invert;
    double value;
    bool enabled;
};

// The comparison is strict: exactly 0.5 is still off. Inverting negates the result rather than
// moving the limit, so with invert 0.5 gives on and 0.51 gives off.
TEST_F(SignalFixture, EnablingSwitchesAboveHalfAndInvertsOnRequest) {
    const EnableCase cases[] = {
        {false, 0.5, false}, {true, 0.5, true}, {false, 0.51, true}, {true, 0.51, false}, {false, 0.0, false}};
    for (const EnableCase& row : cases) {
        SCOPED_TRACE(testing::Message() << row.invert << " " << row.value);
        Platform::Engine::SceneObject& object = scene.CreateObject("Lamp");
        auto& light = Attach<RecordingSignalView>(object, "light", calls);
        // Starts from the opposite of the expected state, so a behaviour that did nothing would
        // fail the row.
        light.Enabled(!row.enabled);
        auto& enable = Attach<EnableSignalBehaviour>(
            object, std::vector{object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(light)}, row.invert);
        enable.OnSignalChanged(row.value);
        EXPECT_EQ(light.Enabled(), row.enabled);
    }
}

// The curve runs from 0 at 0 to 2 at 1, so it doubles the signal. Its result is the share of the
// way between the two angles, held to at most 1.
TEST_F(SignalFixture, ARotationFollowsTheCurveClampedToItsEnds) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Valve");
    auto& rotate = Attach<RotateSignalBehaviour>(object, Platform::Vector3{0, 0, 0}, Platform::Vector3{0, 90, 0},
                                                 Platform::Tween::AnimationCurve::Linear(0, 0, 1, 2));
    rotate.OnSignalChanged(0.25); // the curve gives 0.5: half-way
    // Turning a forward vector checks the effect of the rotation without depending on how it is
    // stored. Half of 90 degrees about the y axis is 45, so x becomes sin(45), about 0.707.
    const Platform::Vector3 forward = object.LocalRotation() * Platform::Vector3{0, 0, 1};
    EXPECT_NEAR(forward.x, std::sin(3.14159265f / 4), 1e-4);
    rotate.OnSignalChanged(1.0); // the curve gives 2, held at the end
    // Held at the end, the turn is exactly 90 degrees and forward points along x. Without the
    // clamp it would be 180 degrees, with x near 0 and z near -1.
    const Platform::Vector3 turned = object.LocalRotation() * Platform::Vector3{0, 0, 1};
    EXPECT_NEAR(turned.x, 1.0f, 1e-4);
    EXPECT_NEAR(turned.z, 0.0f, 1e-4);
}

struct OperateCase {
    const char* name;
    EChangeOperateType type;
    bool isSetActive;
    EStructureOperate before;
    double signal;
    EStructureOperate after;
};

TEST_F(SignalFixture, TheOperateChildTurnsAFullSignalIntoBits) {
    using O = EStructureOperate;
    // The enum's values are bit flags and are joined through int.
    const auto both = static_cast<O>(static_cast<int>(O::Closed) | static_cast<int>(O::Locked));
    // Replace acts only on a full signal and then leaves the given bit alone, so Closed is lost.
    // Set touches just its own bit and acts both ways: with isSetActive a full signal sets Locked
    // and 0.5 clears it. Without isSetActive the sense is turned round, so 0.0 sets it.
    const OperateCase cases[] = {
        {"replace at half leaves the bits", EChangeOperateType::Replace, false, both, 0.5, both},
        {"replace when full clears the rest", EChangeOperateType::Replace, false, both, 1.0, O::Locked},
        {"set on full", EChangeOperateType::Set, true, O::Closed, 1.0, both},
        {"set clears when not full", EChangeOperateType::Set, true, both, 0.5, O::Closed},
        {"set inverted on empty", EChangeOperateType::Set, false, O::Closed, 0.0, both},
    };
    for (const OperateCase& row : cases) {
        SCOPED_TRACE(row.name);
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddOperate(row.before);
        Platform::Engine::SceneObject& object = scene.CreateObject("Gate");
        auto& child = Attach<ChangeOperateBySignalBehaviour>(object, row.type, O::Locked, row.isSetActive);
        // Linking registers the child as a signal listener on the entity, which the assertion
        // below confirms before the listener is called.
        child.Link(entity, structures);
        entity.AddSignal(row.signal);
        ASSERT_TRUE(entity.hasOnSignalChangedListeners());
        // Called by hand, because no listener system runs in this test.
        child.OnSignalChanged(entity);
        EXPECT_EQ(entity.operate().Type, row.after);
        // Unlinking takes the child out of the list, but the list component itself stays on the
        // entity, empty.
        child.Unlink();
        EXPECT_TRUE(entity.onSignalChangedListeners().Listeners->empty());
    }
}

TEST_F(SignalFixture, AChildsStartValueOverridesTheStructuresAndReceiversSeeBothInOrder) {
    // Built ahead of the link, so that the signal changes the link makes happen while the system
    // already exists.
    OnSignalChangedStructureSystem listeners(structures);
    Platform::Engine::SceneObject& object = scene.CreateObject("Lamp");
    auto& recorder = Attach<RecordingReceiver>(object, "bulb", calls);
    auto& start = Attach<StartSignalValueStructureBehaviour>(object, 0.75f);
    auto& receiver = Attach<SignalReceiverStructureBehaviour>(object, std::vector{ChildRef(start)}, 0.25,
                                                              std::vector{ReceiverRef(recorder)});
    // The link passes the receiver's own 0.25 to the chain directly, before a system has run. The
    // child's 0.75 then stands as the structure's signal and reaches the chain only when the
    // listener system runs, which is why the bulb sees both values in this order.
    StructureEntity& entity = Link(receiver);
    EXPECT_EQ(entity.structure().Type, EStructureType::SignalReceiver);
    EXPECT_EQ(calls, std::vector<std::string>{"bulb 0.25"}); // at once, on link
    RunOnce(listeners);
    EXPECT_EQ(calls, (std::vector<std::string>{"bulb 0.25", "bulb 0.75"}));
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.75);
}

TEST_F(SignalFixture, AnEmitterStartsAtZeroWithItsTargetsAndTeams) {
    Platform::Engine::SceneObject& first = scene.CreateObject("First");
    Platform::Engine::SceneObject& second = scene.CreateObject("Second");
    Platform::Engine::SceneObject& object = scene.CreateObject("Plate");
    // The targets are given in the reverse of their creation order, so the check below proves that
    // the list of instance ids follows the order given.
    auto& emitter = Attach<TriggerSignalStructureBehaviour>(object, std::vector<StructureChildRef>{},
                                                            std::vector{second.GetRef(), first.GetRef()},
                                                            Ecs::Umpire::ETeam::Player);
    StructureEntity& entity = Link(emitter);
    EXPECT_EQ(entity.structure().Type, EStructureType::SignalEmitter);
    EXPECT_EQ(*entity.instances().List, (std::vector<std::int32_t>{second.InstanceId(), first.InstanceId()}));
    EXPECT_EQ(entity.ownerTeam().Flags, Ecs::Umpire::ETeam::Player);
    EXPECT_DOUBLE_EQ(entity.signal().Value, 0.0);
}

// The 2 seconds are for a move across the whole range from 0 to 1. A shorter move takes its share:
// the distance times 2 seconds.
TEST_F(SignalFixture, ASmoothMoveTakesItsShareOfTheFullLengthOnTheRealClock) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Door");
    auto& recorder = Attach<RecordingReceiver>(object, "door", calls);
    auto& smooth = Attach<SmoothSignalBehaviour>(object, clock, std::vector{ReceiverRef(recorder)}, 2.0f);
    smooth.OnSignalChanged(0.25); // 0 to 0.25: half a second
    // Exactly the end of the first move, so one update is enough to arrive at 0.25.
    clock.now = 0.5f;
    smooth.Update();
    EXPECT_DOUBLE_EQ(smooth.Current(), 0.25);
    calls.clear();

    // The clock jumps while nothing is moving. The next move has to be timed from its own start,
    // or it would be over at its first update.
    clock.now = 10.0f;
    smooth.OnSignalChanged(0.75); // half the range: one second
    // From 0.25 to 0.75 in one second: at 10.5 half the time has passed, giving 0.25 + 0.5 * 0.5 =
    // 0.5, and at 11 it arrives at 0.75. The update at 11.25 comes after the end and passes
    // nothing.
    for (float at : {10.5f, 11.0f, 11.25f}) {
        clock.now = at;
        smooth.Update();
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"door 0.5", "door 0.75"})); // nothing past the end
    calls.clear();

    // No move: nothing passes, not even in the frame of the change.
    smooth.OnSignalChanged(0.75);
    smooth.Update();
    clock.now = 20.0f;
    smooth.Update();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SignalFixture, AFullLengthBelowTheLeastIsRaisedToIt) {
    Platform::Engine::SceneObject& object = scene.CreateObject("Door");
    // NaN needs its own row because every ordered comparison with it is false: a plain "less than
    // the least" test would let it through.
    const float cases[] = {0.0f, -1.0f, 0.001f, std::numeric_limits<float>::quiet_NaN()};
    for (float seconds : cases) {
        auto& smooth = Attach<SmoothSignalBehaviour>(object, clock, std::vector<SignalReceiverRef>{}, seconds);
        EXPECT_FLOAT_EQ(smooth.FullLengthDuration(), SmoothSignalBehaviour::MinFullLengthDuration);
    }
    // A length above the least is kept as given, so the limit only works upwards.
    auto& kept = Attach<SmoothSignalBehaviour>(object, clock, std::vector<SignalReceiverRef>{}, 3.0f);
    EXPECT_FLOAT_EQ(kept.FullLengthDuration(), 3.0f);
}

// Holds references into the fixture, so it must not outlive it. Tests create it before they set
// signals.
struct SignalSystems {
    explicit SignalSystems(SignalFixture& f)
        : fromAction({f.structures}, f.actions), toReceiver(f.structures), toIcon(f.actions),
          fromCommand({f.game}, f.commands), toView({f.game}, f.actions), listeners(f.structures) {}
    // In their binding order, as one frame runs them.
    void Frame() {
        // Goes first because it writes the structure's signal, which the receiver and listener
        // systems read later in the same frame. Moved behind them, it would make the structure's
        // views and listeners a frame late.
        RunOnce(fromAction);
        RunOnce(toReceiver);
        RunOnce(toIcon);
        RunOnce(fromCommand);
        RunOnce(toView);
        // Goes last, so listeners are told after the views, the icon and the creatures.
        RunOnce(listeners);
    }
    PassSignalFromActionToStructureSystem fromAction;
    PassSignalToReceiverSystem toReceiver;
    PassActionSignalToIconUiSystem toIcon;
    PassCommandSignalToViewReceiverSystem fromCommand;
    PassActionSignalToViewReceiverSystem toView;
    OnSignalChangedStructureSystem listeners;
};

TEST_F(SignalFixture, AnActionsProgressReachesItsStructureItsViewsAndThenItsListenersInOneFrame) {
    SignalSystems systems(*this);
    Platform::Engine::SceneObject& object = scene.CreateObject("Barricade");
    auto& child = Attach<RecordingSignalChild>(object, "child", calls);
    auto& view = Attach<SignalViewStructure>(object, std::vector{ChildRef(child)}, calls);
    StructureEntity& structure = Link(view);
    RecordingSignalListener first("first listener", calls);
    RecordingSignalListener second("second listener", calls);
    StructureContextExtension::AddSignalListener(structure, first);
    StructureContextExtension::AddSignalListener(structure, second);

    ActionsEntity& action = *actions.CreateEntity();
    action.AddId(Gaming::InstanceIdGenerator::GetNext());
    // The target id is what ties the action to the structure. The parent and the owner type below
    // are needed too: the next test spoils these conditions one at a time.
    action.AddActionTarget(structure.id().Value);
    action.AddParent(outdoor.id().Value);
    action.AddOwnerType(EOwnerType::Structure);
    // The icon of the action and a creature view the action owns see it too.
    Platform::Engine::SceneObject& iconObject = scene.CreateObject("Icon");
    auto& icon = Attach<RecordingSignalView>(iconObject, "icon", calls);
    action.AddIconBehaviour(iconObject.GetBehaviourRefTo<Platform::Engine::ABehaviour>(icon), {});
    Platform::Engine::SceneObject& npcObject = scene.CreateObject("Npc");
    auto& npcView = Attach<RecordingSignalView>(npcObject, "npc", calls);
    GameEntity& npc = *game.CreateEntity();
    // The creature is found through its owner, which is the action's id, and not through the
    // structure.
    npc.AddOwner(action.id().Value);
    npc.AddBehaviour(npcObject.GetBehaviourRefTo<Platform::Engine::ABehaviour>(npcView));
    // This frame uses up whatever the setup itself caused. Clearing the log afterwards leaves only
    // the lines of the change to 0.5.
    systems.Frame();
    calls.clear();

    action.ReplaceSignal(0.5);
    systems.Frame();
    // The structure comes before its child since both are told by the same system, which runs
    // ahead of the icon and creature systems. The two listeners follow in the order they were
    // added.
    EXPECT_EQ(calls, (std::vector<std::string>{"structure 0.5", "child 0.5", "icon 0.5", "npc 0.5",
                                               "first listener 0.5", "second listener 0.5"}));
    EXPECT_DOUBLE_EQ(structure.signal().Value, 0.5);
    calls.clear();

    action.ReplaceSignal(1.0);
    systems.Frame();
    // Only a full signal carries the mark; at 0.5 the same line had none.
    EXPECT_EQ(calls.front(), "structure 1 on");
}

TEST_F(SignalFixture, OnlyAStructuresOwnActionThatHasAParentAndATargetThatExistsPassesItsValue) {
    SignalSystems systems(*this);
    StructureEntity& structure = *structures.CreateEntity();
    structure.AddId(Gaming::InstanceIdGenerator::GetNext());
    // Starts at 0 while each action carries 0.5, so a value that got through would be seen.
    structure.AddSignal(0.0);
    struct Case {
        const char* name;
        EOwnerType owner;
        bool parent;
        bool targetExists;
    };
    // Each row breaks exactly one condition and keeps the other two, so a failure names the check
    // that let the value pass.
    const Case cases[] = {{"owned by a creature", EOwnerType::Game, true, true},
                          {"without a parent", EOwnerType::Structure, false, true},
                          {"target gone", EOwnerType::Structure, true, false}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        // Actions of earlier rows stay in the context, so they must still pass nothing in the
        // later frames.
        ActionsEntity& action = *actions.CreateEntity();
        action.AddId(Gaming::InstanceIdGenerator::GetNext());
        // A fresh id that no entity has been given plays the target that is gone.
        action.AddActionTarget(row.targetExists ? structure.id().Value : Gaming::InstanceIdGenerator::GetNext());
        if (row.parent) action.AddParent(outdoor.id().Value);
        action.AddOwnerType(row.owner);
        action.AddSignal(0.5);
        systems.Frame();
        EXPECT_DOUBLE_EQ(structure.signal().Value, 0.0);
    }
}

TEST_F(SignalFixture, ACommandsSignalReachesTheViewsOfItsTargetsCreatures) {
    SignalSystems systems(*this);
    // Just an id: no entity in this test holds it. The command and the pet meet only because the
    // command's target equals the pet's owner.
    const InstanceId target = Gaming::InstanceIdGenerator::GetNext();
    Platform::Engine::SceneObject& object = scene.CreateObject("Pet");
    auto& view = Attach<RecordingSignalView>(object, "pet", calls);
    GameEntity& pet = *game.CreateEntity();
    pet.AddOwner(target);
    pet.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(view));
    // Has another owner and no behaviour, so the system has to get past a creature it cannot show
    // anything on.
    GameEntity& stranger = *game.CreateEntity();
    stranger.AddOwner(Gaming::InstanceIdGenerator::GetNext());
    CommandEntity& command = *commands.CreateEntity();
    command.AddTarget(target);
    command.AddSignal(0.25);
    systems.Frame();
    EXPECT_EQ(calls, std::vector<std::string>{"pet 0.25"});
}

} // namespace
} // namespace StructuresTest
