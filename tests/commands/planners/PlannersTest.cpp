// The batches the interaction planners make of each request, dispatched as the scene does it.

#include "../FakeStates.h"
#include "PlannerWorld.h"

#include "commands/planners/InteractCommandSystem.h"

#include "commands/HumanFsm.h"
#include "platform/core/LogSink.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gmock/gmock.h>

#include <cmath>
#include <optional>

namespace CommandsTest {
namespace {

using Ecs::Humans::Enums::EHumanAnimatorAction;
using Ecs::Humans::Enums::EHumanAnimatorLongAction;
using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Plan::EActionType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

using Planners = PlannerWorld;

float Distance(const Platform::Vector3& a, const Platform::Vector3& b) { return (a - b).Magnitude(); }

// Runs one request of each type through the real dispatcher and compares the states of the
// resulting batch. The other tests look at the data the commands carry; this one settles their
// order and the flags they share.
TEST_F(Planners, EachRequestBecomesItsBatchClosedAndNotInterruptible) {
    struct Case {
        EActionType type;
        std::vector<std::string> states;
    };
    // The states are listed in the order in which the commands were made. WaitForUpdate, for
    // example, first walks, then turns, then waits, so its batch has three commands.
    const Case cases[] = {
        {EActionType::SwitchTarget, {"SwitchTarget"}},
        {EActionType::Pursue, {"Pursue"}},
        {EActionType::PlayLoopedAnimation, {"PlayLoopedAnimation"}},
        {EActionType::PlayLongAnimation, {"PlayLongAnimation"}},
        {EActionType::WaitForUpdate, {"Goto", "FaceAt", "WaitForUpdate"}},
        {EActionType::GoToExit, {"GotoExit"}},
        {EActionType::Follow, {"Follow"}},
        {EActionType::Building, {"BuildingMode"}},
        {EActionType::Attack, {"CheckWeapon", "SelectWeapon", "Pursue", "Attack", "AttackStandUp"}},
        {EActionType::ChangeWeapon, {"CheckChangeWeapon", "ChangeWeapon"}},
        {EActionType::WeaponReload, {"WeaponReload"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        // A new agent for each row, so the states found for its id come from this row's request
        // alone.
        const GameEntity& agent = Agent();
        const GameEntity& creature = Agent({3.0f, 0.0f, 0.0f});
        const ActionsEntity& action = Action({2.0f, 0.0f, 2.0f}, 45.0f);
        CommandEntity& request = Request(agent, c.type);
        // WaitForUpdate needs a place to walk to and a way to face, so it targets the action. The
        // other rows get the creature, which the attack aims at.
        request.AddTarget(c.type == EActionType::WaitForUpdate ? action.id().Value : creature.id().Value);
        request.AddPosition({5.0f, 0.0f, 5.0f});
        // Position, animation and clips are put on each request whatever its type, so that one
        // setup serves all rows. The clips may be null because only states and flags are compared
        // here.
        request.AddAnimationLong(EHumanAnimatorLongAction::Dig);
        request.AddAnimationClipLoop(nullptr, nullptr);
        dispatch->Execute();

        EXPECT_EQ(States(agent.id().Value), c.states);
        EXPECT_FALSE(batches.Dirty()) << "every batch is closed";
        const auto made = Batched(agent.id().Value);
        for (const CommandEntity* command : made) {
            EXPECT_FALSE(command->isInterruptible());
            // Comparing with the first command's batch id shows that the steps form a single batch
            // and were not split up.
            EXPECT_EQ(command->batch().Id, made.front()->batch().Id) << "one batch";
            // No state machine runs in this test, so the commands must still be as the builder
            // left them.
            EXPECT_EQ(command->stateStatus().Value, EStateStatus::Idle);
        }
        EXPECT_TRUE(request.isDestroyed());
    }
}

// Follows the values of a request into the commands made from it: clips, animations, the request's
// id, the target and the listener.
TEST_F(Planners, RequestDataReachesTheCommands) {
    const GameEntity& agent = Agent();
    const GameEntity& creature = Agent({3.0f, 0.0f, 0.0f});
    // Makes a one-second clip behind a shared pointer. The checks below compare pointers, so they
    // prove that the same clip arrives and not just one with an equal name.
    const auto clip = [](const char* name) {
        Platform::Anim::AnimationClipData data;
        data.name = name;
        data.length = 1.0f;
        return std::make_shared<const Platform::Anim::AnimationClip>(data);
    };
    const auto enter = clip("Sit.Enter");
    const auto loop = clip("Sit.Loop");
    // Creates a request, lets fill add its data, dispatches it and returns the last command in id
    // order. The agent is shared, so commands of earlier calls may still be in the list and the
    // newest stands at the back. It suits types that make a single command; of a longer batch it
    // would show just the last step.
    const auto single = [&](EActionType type, auto&& fill) -> CommandEntity& {
        CommandEntity& request = Request(agent, type);
        fill(request);
        dispatch->Execute();
        return *Batched(agent.id().Value).back();
    };

    CommandEntity& looped =
        single(EActionType::PlayLoopedAnimation, [&](CommandEntity& r) { r.AddAnimationClipLoop(enter, loop); });
    EXPECT_EQ(looped.animationClipLoop().Enter, enter);
    EXPECT_EQ(looped.animationClipLoop().Loop, loop);
    EXPECT_EQ(single(EActionType::PlayLongAnimation,
                     [](CommandEntity& r) { r.AddAnimationLong(EHumanAnimatorLongAction::Dig); })
                  .animationLong()
                  .Action,
              EHumanAnimatorLongAction::Dig);
    // The request brings no animation here; StartBuildings comes from the planner.
    EXPECT_EQ(single(EActionType::Building, [](CommandEntity&) {}).animationLong().Action,
              EHumanAnimatorLongAction::StartBuildings);
    // The request's address is kept because single returns the command, not the request. After the
    // dispatch the request is marked destroyed but its id can still be read.
    CommandEntity* switchRequest = nullptr;
    CommandEntity& switched = single(EActionType::SwitchTarget, [&](CommandEntity& r) { switchRequest = &r; });
    EXPECT_EQ(switched.offspring().Id, switchRequest->id().Value);

    // The attack: every command aims at the creature; only the Attack carries the magazine listener.
    CommandEntity& attackRequest = Request(agent, EActionType::Attack);
    attackRequest.AddTarget(creature.id().Value);
    dispatch->Execute();
    const auto attack = Batched(agent.id().Value);
    ASSERT_GE(attack.size(), 5u);
    // The five newest commands are the attack's: CheckWeapon, SelectWeapon, Pursue, Attack and
    // AttackStandUp. Counting from the end skips whatever the earlier requests left with this
    // agent.
    for (auto it = attack.end() - 5; it != attack.end(); ++it) {
        SCOPED_TRACE(ToString((*it)->action().Type));
        EXPECT_EQ((*it)->target().Id, creature.id().Value);
        const bool isAttack = (*it)->action().Type == EHumanState::Attack;
        // A fatal check, so the listener below is not read from a command that lacks one.
        ASSERT_EQ((*it)->hasStateListener(), isAttack);
        if (isAttack) {
            EXPECT_EQ((*it)->stateListener().Value.get(), &attackListener);
        }
    }
}

// One request yields a single command and one signal: the command carries the position, the
// listener and the exit flag, the signal the same position and the request's rotation as its
// angle.
TEST_F(Planners, TheWalkToAnExitCarriesTheButtonsListenerAndIsMarked) {
    const GameEntity& agent = Agent();
    CommandEntity& request = Request(agent, EActionType::GoToExit);
    request.AddPosition({7.0f, 0.0f, -2.0f});
    request.AddRotation(120.0f);
    dispatch->Execute();

    const auto made = Batched(agent.id().Value);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->position().Vector, (Platform::Vector3{7.0f, 0.0f, -2.0f}));
    EXPECT_TRUE(made[0]->isPlayerGoToExit());
    EXPECT_EQ(made[0]->stateListener().Value.get(), &exitListener);
    // The size is asserted first because the lines below index into marks.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].Position, (Platform::Vector3{7.0f, 0.0f, -2.0f}));
    EXPECT_FLOAT_EQ(marks[0].Angle, 120.0f);
}

// The owner's state machine decides which of the two planners takes a walk to a spot.
TEST_F(Planners, AGotoIsAnNpcsWalkWithFsmAndAMarkedWalkWithout) {
    // The owner and action of one Goto request and what should come of it. An empty rotation means
    // that the request has none, which also takes the FaceAt step out of the batch.
    struct Case {
        const char* name;
        bool agent;
        bool fsm;
        std::optional<float> rotation;
        bool interruptibleAction;
        std::vector<std::string> states;
        bool interruptible;
        bool marked;
        float markAngle;
    };
    // In the first row the action is interruptible and the batch still is not: the walk of an NPC
    // does not take that flag over. In the third row the same flag, without a state machine, makes
    // the batch interruptible. The last row has an owner id that belongs to no creature, and its
    // walk is planned and marked like the player's.
    const Case cases[] = {
        {"an NPC", true, true, 30.0f, true, {"Goto", "FaceAt"}, false, false, 0.0f},
        {"the player", true, false, 30.0f, false, {"Goto", "FaceAt"}, false, true, 30.0f},
        {"the player at an interruptible action", true, false, std::nullopt, true, {"Goto"}, true, true, 0.0f},
        {"an owner without a creature", false, false, std::nullopt, false, {"Goto"}, false, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // marks collects signals for the whole test, so without this the counts of the rows would
        // add up.
        marks.clear();
        GameEntity& agent = Agent();
        agent.isFsm(c.fsm);
        // A fresh id that no creature has, for the row that needs an owner without an entity.
        const InstanceId owner = c.agent ? agent.id().Value : Gaming::InstanceIdGenerator::GetNext();
        ActionsEntity& action = Action({9.0f, 0.0f, 9.0f}, 0.0f);
        action.isInterruptible(c.interruptibleAction);
        // The fixture's Request wants a creature, and the last row has just an id, so the command
        // is created directly.
        CommandEntity& request =
            Ecs::Handlers::CommandContextExtensions::CreateCommand(commands, owner, EActionType::Goto);
        request.AddPosition({4.0f, 0.0f, 1.0f});
        if (c.rotation) request.AddRotation(*c.rotation);
        request.AddTarget(action.id().Value);
        dispatch->Execute();

        EXPECT_EQ(States(owner), c.states);
        const auto made = Batched(owner);
        ASSERT_FALSE(made.empty());
        EXPECT_EQ(made[0]->position().Vector, (Platform::Vector3{4.0f, 0.0f, 1.0f}));
        EXPECT_EQ(made[0]->offspring().Id, request.id().Value);
        // The second command exists only where a rotation was given; without one, made holds a
        // single Goto and made[1] would be out of range.
        if (c.rotation) {
            EXPECT_FLOAT_EQ(made[1]->rotation().Angle, *c.rotation);
        }
        for (const CommandEntity* command : made) EXPECT_EQ(command->isInterruptible(), c.interruptible);
        ASSERT_EQ(marks.size(), c.marked ? 1u : 0u);
        if (c.marked) {
            EXPECT_EQ(marks[0].Position, (Platform::Vector3{4.0f, 0.0f, 1.0f}));
            // A mark from a request without rotation has angle 0, as in the third and fourth rows.
            EXPECT_FLOAT_EQ(marks[0].Angle, c.markAngle);
        }
    }
}

// The agent runs a long Goto; a reload request joins that batch or makes its own.
TEST_F(Planners, AReloadWithTheRunningBatchsIndexJoinsItAndOneWithoutSupersedesIt) {
    std::vector<std::string> log;
    FakeState walk(EHumanState::Goto, log);
    FakeState reload(EHumanState::WeaponReload, log);
    // Far more polls than the two updates of each round, so the walk cannot finish by itself and a
    // change in its status comes from the reload.
    walk.pollsBeforeDone = 1000;
    walk.quiet = true;
    reload.quiet = true;
    Ecs::Humans::HumanFsm fsm({commands, actions}, {&walk, &reload});

    for (const bool joins : {true, false}) {
        SCOPED_TRACE(joins ? "with Index" : "without Index");
        GameEntity& agent = Agent();
        agent.isFsm(true);
        CommandEntity& running = builder.CreateBatch(agent.id().Value, EHumanState::Goto, true);
        // The planners share this builder, so the walk's batch is closed before the reload planner
        // works with it.
        builder.Finish();
        // The first update starts the walk. The assertion after it makes sure that there is a
        // running command to join or to replace.
        fsm.Update(agent);
        ASSERT_EQ(running.stateStatus().Value, EStateStatus::Running);

        CommandEntity& request = Request(agent, EActionType::WeaponReload);
        // Index carries the id of the batch to join. Without it the planner opens a batch of its
        // own.
        if (joins) request.AddIndex(running.batch().Id);
        dispatch->Execute();
        const auto made = Batched(agent.id().Value);
        ASSERT_EQ(made.size(), 2u) << "one command added";
        EXPECT_EQ(made[1]->action().Type, EHumanState::WeaponReload);
        EXPECT_FALSE(made[1]->isInterruptible());
        // Covers both rounds: the ids are equal when the request had an Index and differ when it
        // had none.
        EXPECT_EQ(made[1]->batch().Id == running.batch().Id, joins);

        // The second update is where the state machine meets the reload. In the same batch the
        // reload waits behind the walk, which stays Running; a different batch makes the walk fail
        // and marks it destroyed.
        fsm.Update(agent);
        EXPECT_EQ(running.stateStatus().Value, joins ? EStateStatus::Running : EStateStatus::Failure);
        EXPECT_EQ(running.isDestroyed(), !joins);
    }
}

// The pet walks to the action's approach point, then on by 0.5 to 1 in a random direction on the
// ground, and eats turned a quarter from the approach yaw.
TEST_F(Planners, APetMarkEndsHalfAStepToAStepFromTheApproachPointTurnedAQuarter) {
    struct Case {
        const char* name;
        float angle;  // the direction's draw, radians
        float radius; // the draw inside the circle
        float length; // the offset's length
        Platform::Vector3 direction;
    };
    // About 0.7071, the size of both components of a unit vector along a diagonal.
    const float half = std::sqrt(0.5f);
    // The approach point is (6, 0, -3). A quarter turn points along z, and 0.5 that way ends at
    // (6, 0, -2.5). Five eighths of a turn with length 1 ends near (5.293, 0, -3.707). A radius of
    // 0 gives a vector with no direction; x is then expected, and 0.75 along it ends at (6.75, 0,
    // -3).
    const Case cases[] = {
        {"along z", 1.5707964f, 0.25f, 0.5f, {0.0f, 0.0f, 1.0f}},
        {"diagonal, far", 3.9269908f, 1.0f, 1.0f, {-half, 0.0f, -half}},
        {"the circle's centre", 2.0f, 0.0f, 0.75f, {1.0f, 0.0f, 0.0f}},
    };
    const Platform::Vector3 point{6.0f, 0.0f, -3.0f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GameEntity& pet = Agent();
        ActionsEntity& action = Action(point, 40.0f);
        // The draws are used up in the order pushed: angle, radius, then length. A planner that
        // drew in another order would get the wrong value for each.
        random.PushFloat(c.angle);
        random.PushFloat(c.radius);
        random.PushFloat(c.length);
        CommandEntity& request = Request(pet, EActionType::PetMark);
        request.AddTarget(action.id().Value);
        dispatch->Execute();

        ASSERT_EQ(States(pet.id().Value), (std::vector<std::string>{"Goto", "FaceAt", "Animation"}));
        const auto made = Batched(pet.id().Value);
        const Platform::Vector3 end = made[0]->position().Vector;
        // Guards the row at the circle's centre, where dividing a zero vector by its length would
        // give NaN.
        EXPECT_FALSE(std::isnan(end.x) || std::isnan(end.z));
        // The distance equals the length drawn and not the radius, so the radius must drop out
        // when the direction is made a unit vector. In the first row 0.25 is drawn as radius and
        // 0.5 is the distance.
        EXPECT_NEAR(Distance(end, point), c.length, 1e-5f);
        EXPECT_NEAR(end.x, point.x + c.direction.x * c.length, 1e-5f);
        EXPECT_NEAR(end.z, point.z + c.direction.z * c.length, 1e-5f);
        EXPECT_FLOAT_EQ(end.y, point.y);
        // The length is the last draw, so the limits the random source remembers are those of the
        // offset.
        EXPECT_FLOAT_EQ(random.LastMin(), 0.5f);
        EXPECT_FLOAT_EQ(random.LastMax(), 1.0f);
        // The action's yaw of 40 plus a quarter turn of 90.
        EXPECT_FLOAT_EQ(made[1]->rotation().Angle, 130.0f);
        EXPECT_EQ(made[2]->animation().Action, EHumanAnimatorAction::Eat);
    }
}

// The two distances lie just on either side of 2.5. From 2.4 the batch starts with the check; from
// 2.6 a walk to the door comes first.
TEST_F(Planners, EnteringARoomWalksThereFirstOnlyFromTwoAndAHalfAway) {
    struct Case {
        float distance;
        std::vector<std::string> states;
        bool interruptible;
    };
    // The action is interruptible in both rows, yet the batch is so only when it begins with the
    // walk. The flag then holds for all five commands, not just for the Goto.
    const Case cases[] = {
        {2.4f, {"CheckAction", "WalkTrough", "CompleteAction", "LogAction"}, false},
        {2.6f, {"Goto", "CheckAction", "WalkTrough", "CompleteAction", "LogAction"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        const Platform::Vector3 door{1.0f, 0.0f, 1.0f};
        // The agent is set off along z alone, so its distance to the door is exactly the row's
        // number: (1, 0, 3.4) for 2.4.
        const GameEntity& agent = Agent(door + Platform::Vector3{0.0f, 0.0f, c.distance});
        ActionsEntity& action = Action(door, 0.0f);
        action.isInterruptible(true);
        action.AddOffset({0.0f, 0.0f, -1.5f});
        CommandEntity& request = Request(agent, EActionType::Doorway);
        request.AddTarget(action.id().Value);
        dispatch->Execute();

        EXPECT_EQ(States(agent.id().Value), c.states);
        const auto made = Batched(agent.id().Value);
        for (const CommandEntity* command : made) {
            EXPECT_EQ(command->isInterruptible(), c.interruptible);
            // The Goto is told a position, while the steps after it are told the action.
            if (command->action().Type == EHumanState::Goto) {
                EXPECT_EQ(command->position().Vector, door);
            } else {
                EXPECT_EQ(command->target().Id, action.id().Value);
            }
            // The action's offset is needed where the agent passes through, and WalkTrough
            // receives it unchanged.
            if (command->action().Type == EHumanState::WalkTrough) {
                EXPECT_EQ(command->offset().Vector, (Platform::Vector3{0.0f, 0.0f, -1.5f}));
            }
        }
    }
}

// The goal of the first walk comes from a structure looked up by its name, while the animation,
// the exit and the angle come from the request.
TEST_F(Planners, TheHelperWavesAtItsApproachPointAndLeaves) {
    const StructureEntity& point = Structure("Outdoor.BotApproachPoint", {3.0f, 0.0f, 4.0f});
    const GameEntity& helper = Agent();
    CommandEntity& request = Request(helper, EActionType::WaveAndGoToExit);
    request.AddAnimation(EHumanAnimatorAction::Eat);
    request.AddPosition({20.0f, 0.0f, 0.0f});
    request.AddRotation(15.0f);
    dispatch->Execute();

    ASSERT_EQ(States(helper.id().Value),
              (std::vector<std::string>{"Goto", "AnimationNoPause", "GotoExit", "BecomeHidden"}));
    const auto made = Batched(helper.id().Value);
    EXPECT_EQ(made[0]->position().Vector, point.position().Vector);
    // The planner passes on the animation of the request, whichever it is, so Eat serves here as
    // well as a wave would.
    EXPECT_EQ(made[1]->animation().Action, EHumanAnimatorAction::Eat);
    EXPECT_EQ(made[2]->position().Vector, (Platform::Vector3{20.0f, 0.0f, 0.0f}));
    for (const CommandEntity* command : made) EXPECT_FALSE(command->isInterruptible());
    // The batch holds two walks but sends one mark, with the request's rotation as its angle.
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_FLOAT_EQ(marks[0].Angle, 15.0f);
    EXPECT_FALSE(batches.Dirty());
}

// For each spot the batch has three steps: the walk there, the long animation and the pickup. Two
// spots make six commands, and the exit and the hiding bring the count to eight.
TEST_F(Planners, TheHelperLootsBothSpotsBeforeItLeaves) {
    const StructureEntity& first = Structure("BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_1", {1.0f, 0.0f, 0.0f});
    const StructureEntity& second = Structure("BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_2", {2.0f, 0.0f, 0.0f});
    // ActionOn writes the structure's id into the action as its target. That link lets the planner
    // get from a named spot to the action to perform there.
    const ActionsEntity& firstAction = ActionOn(first);
    const ActionsEntity& secondAction = ActionOn(second);
    const GameEntity& helper = Agent();
    CommandEntity& request = Request(helper, EActionType::CollectItemsAndGoToExit);
    request.AddPosition({20.0f, 0.0f, 0.0f});
    dispatch->Execute();

    ASSERT_EQ(States(helper.id().Value),
              (std::vector<std::string>{"Goto", "LongAnimation", "BotPickUp", "Goto", "LongAnimation", "BotPickUp",
                                        "GotoExit", "BecomeHidden"}));
    const auto made = Batched(helper.id().Value);
    EXPECT_EQ(made[0]->position().Vector, first.position().Vector);
    EXPECT_EQ(made[1]->target().Id, firstAction.id().Value);
    EXPECT_EQ(made[1]->position().Vector, first.position().Vector);
    EXPECT_TRUE(made[1]->isContinue());
    // Of the two long animations, just the one at the second spot carries the Boolean, so the
    // spots are not planned quite alike.
    EXPECT_FALSE(made[1]->hasBoolean());
    EXPECT_EQ(made[2]->target().Id, firstAction.id().Value);
    EXPECT_EQ(made[3]->position().Vector, second.position().Vector);
    EXPECT_EQ(made[4]->target().Id, secondAction.id().Value);
    EXPECT_TRUE(made[4]->isContinue());
    ASSERT_TRUE(made[4]->hasBoolean());
    EXPECT_TRUE(made[4]->boolean().Value);
    EXPECT_EQ(made[5]->target().Id, secondAction.id().Value);
    EXPECT_TRUE(made[6]->isPlayerGoToExit());
    EXPECT_EQ(made[6]->position().Vector, (Platform::Vector3{20.0f, 0.0f, 0.0f}));
    for (const CommandEntity* command : made) EXPECT_FALSE(command->isInterruptible());
    ASSERT_EQ(marks.size(), 1u);
    // The request has no rotation, so the mark falls back to angle 0.
    EXPECT_FLOAT_EQ(marks[0].Angle, 0.0f);
}

// A scene without the named places: the error names what is missing, nothing is planned and the
// request still goes.
TEST_F(Planners, AHelperRequestWithoutItsPlacesIsLoggedAndDropped) {
    // The three flags tell which loot places the scene has. secondAction counts only together with
    // secondLoot, because an action needs a structure to stand on.
    struct Case {
        const char* name;
        EActionType type;
        bool firstLoot;
        bool secondLoot;
        bool secondAction;
        const char* missing;
    };
    // The first row has both spots but no approach point, which the wave needs. The second lacks
    // the structure of the second spot, the third has the structure but no action on it; both
    // report the same name.
    const Case cases[] = {
        {"no approach point", EActionType::WaveAndGoToExit, true, true, true, "Outdoor.BotApproachPoint"},
        {"no second spot", EActionType::CollectItemsAndGoToExit, true, false, false,
         "BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_2"},
        {"a spot without an action", EActionType::CollectItemsAndGoToExit, true, true, false,
         "BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the structures of the previous row. Actions made for them may remain, but they
        // point to ids that are gone, and the new structures get ids of their own.
        structures.Reset();
        if (c.firstLoot) ActionOn(Structure("BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_1", {}));
        if (c.secondLoot) {
            StructureEntity& second = Structure("BehindHouses.OutdoorSpace.Terrain.PlayerBotLoot_2", {});
            if (c.secondAction) ActionOn(second);
        }
        const GameEntity& helper = Agent();
        CommandEntity& request = Request(helper, c.type);
        request.AddAnimation(EHumanAnimatorAction::Eat);
        request.AddPosition({});
        Platform::LogCapture log;
        dispatch->Execute();

        // In the two loot rows the first spot is complete, and still none of its steps may be left
        // behind: the batch is planned as a whole or not at all.
        EXPECT_TRUE(States(helper.id().Value).empty());
        EXPECT_TRUE(request.isDestroyed());
        EXPECT_FALSE(batches.Dirty());
        // Exactly one error, so a failure to find a place is not reported a second time as a
        // request without a planner.
        ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        EXPECT_THAT(log.Lines()[0].text, HasSubstr(c.missing));
    }
}

// The planner for this type is given the bus and no builder, so a signal is all that can come of
// the request.
TEST_F(Planners, GoingToTheMapLeavesForItWithoutACommand) {
    std::vector<std::string> left;
    // Subscribed before the dispatch, because the signal has to find its listener when it is sent.
    bus.Subscribe<Ui::Hud::OnGotoLocation>(
        [&](const Ui::Hud::OnGotoLocation& signal) { left.push_back(signal.Location.Value()); });
    const GameEntity& player = Agent();
    CommandEntity& request = Request(player, EActionType::GoToMap);
    dispatch->Execute();

    EXPECT_THAT(left, ElementsAre("Location.MapWorld"));
    // No batch exists for the player, yet the request is dropped like one that was turned into
    // commands.
    EXPECT_TRUE(Batched(player.id().Value).empty());
    EXPECT_TRUE(request.isDestroyed());
}

} // namespace
} // namespace CommandsTest
