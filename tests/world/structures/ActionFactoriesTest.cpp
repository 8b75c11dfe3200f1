// The action factories: the sides of doors and stairs, passages, the common structures' sets with
// their delayed activation, creatures' actions, and the release of an action's use.

#include "ContextsFixture.h"

#include "ai/navigation/NavGraphPathExtensions.h"
#include "ai/npc/entities/NpcContextProvider.h"
#include "commands/actions/ActionFactorySystems.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "platform/core/Exception.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/tasks/Scheduler.h"
#include "world/structures/actions/ActionsDatabase.h"
#include "world/structures/creatures/Doors.h"
#include "world/structures/plan/StructureTransforms.h"

#include <gmock/gmock.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace StructuresTest::ActionFactoriesTest {
namespace {

using namespace Ecs::Structures;

// The door tests that add no action id expect the two verbs of Unblock.LockpickDoor, and the
// stairs tests expect StairsUp and StairsDown, so these rows must stay for a factory run to
// succeed. Empty has an id but no entries. Dialogue and Quest carry a short animation because the
// parser refuses those kinds without one.
constexpr const char* Table = R"({
  "Actions": [
    {"Id": "Unblock.LockpickDoor", "Actions": [{"Type": "LockpickDoor", "Duration": 3}, {"Type": "Doorway"}]},
    {"Id": "Stairs.Upward", "Actions": [{"Type": "StairsUp"}]},
    {"Id": "Stairs.Downward", "Actions": [{"Type": "StairsDown"}]},
    {"Id": "Empty", "Actions": []},
    {"Id": "Shelf", "Actions": [{"Type": "SearchShelf", "Duration": 2, "DurabilityPrice": 0.5, "Log": true,
      "Uninterruptible": true, "Parameters": [{"Type": "Stamina", "Amount": 3}],
      "Rewards": [{"Type": "Experience", "Amount": 1}]}, {"Type": "Breaking"}]}],
  "Types": [{"Id": "LockpickDoor"}, {"Id": "Doorway"}, {"Id": "StairsUp"}, {"Id": "StairsDown"},
            {"Id": "SearchShelf", "Tool": "Picklock", "AnimationShort": 4, "AnimationLong": 2},
            {"Id": "Breaking"}],
  "GameActions": [{"Id": "Trader", "Actions": [{"Type": "Dialogue"}, {"Type": "Quest"}]}],
  "GameTypes": [{"Id": "Dialogue", "AnimationShort": 11}, {"Id": "Quest", "AnimationShort": 11}]})";

// One run of a system, as the frame runs it.
void React(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }

// A door, stair or passage as the factories see it: its rooms, its sides and their points.
class FakeConnection final : public Platform::Engine::ABehaviour, public IRoomConnection {
public:
    std::pair<bool, bool> AddActions() const override { return addActions; }
    std::pair<SceneObjectRef, SceneObjectRef> Rooms() const override { return rooms; }
    std::pair<Platform::Vector3, Platform::Vector3> Positions() const override { return positions; }

    // Public on purpose: the overrides above return these fields as they stand, so a test can
    // change an answer after the object is built and before the system runs. By default both sides
    // ask for actions.
    std::pair<bool, bool> addActions{true, true};
    std::pair<SceneObjectRef, SceneObjectRef> rooms;
    std::pair<Platform::Vector3, Platform::Vector3> positions;
};

// The members are built in the order they are declared, so each one that takes a reference follows
// what it refers to: navigation after active, scheduler after time, npcs and records after
// project. The scheduler moves only when a test advances time and then calls Update.
struct Factories : ContextsFixture {
    Factories() : database(ActionsDatabase::Parse(Table, "actions.json")) { commands.InitializeEntityIndices(); }
    // The destructor's body runs before any member is destroyed, so the host can still clear its
    // destroyed objects while the contexts and the database are alive.
    ~Factories() override { host.CollectDestroyed(); }

    // A room is a pair: a scene object and a structure entity that carries the object's instance
    // id. The id is the link by which a factory gets from the object a connection refers to back
    // to the structure. roomObjects keeps the objects in order of the calls, so roomObjects[0]
    // belongs to the first Room made.
    StructureEntity& Room(const std::string& name) {
        Platform::Engine::SceneObject& object = host.CreateObject(name);
        StructureEntity& room = Structure(name, EStructureType::Room);
        room.AddInstanceId(object.InstanceId());
        room.isActive(true);
        roomObjects.push_back(&object);
        return room;
    }

    // A connection of the type at the position, turned by yaw, between the rooms given.
    StructureEntity& Connection(EStructureType type, const std::string& name, const Platform::Vector3& position,
                                float yaw, Platform::Engine::SceneObject* first,
                                Platform::Engine::SceneObject* second) {
        Platform::Engine::SceneObject& object = host.CreateObject(name);
        object.LocalPosition(position);
        object.LocalRotation(Platform::Quaternion::AngleAxis(yaw, Platform::Vector3::Up()));
        FakeConnection& connection = object.AddBehaviour<FakeConnection>();
        // A null room leaves the default reference in place, which stands for a side that leads to
        // no room.
        if (first != nullptr) connection.rooms.first = first->GetRef();
        if (second != nullptr) connection.rooms.second = second->GetRef();
        // The two points lie on both sides of the position and the second is 3 higher: for (2, 0,
        // 2) they are (2, 0, 3) and (2, 3, 1). They don't follow yaw, so only a factory that reads
        // the object's own rotation is affected by it.
        connection.positions = {position + Platform::Vector3{0, 0, 1}, position + Platform::Vector3{0, 3, -1}};
        // Points at the newest connection only. A test that wants to alter one must do so before
        // it makes the next.
        last = &connection;
        StructureEntity& entity = Structure(name, type);
        entity.AddBehaviour(object.GetBehaviourRefTo<Platform::Engine::ABehaviour>(connection));
        return entity;
    }

    std::vector<ActionsEntity*> ActionsOf(const StructureEntity& structure) {
        // The result is a vector of its own, so a test can go on holding the actions after the
        // structure they belong to is destroyed.
        return GetEntitiesWithActionTarget(actions, structure.id().Value).ToVector();
    }

    std::set<std::string> Names(const std::vector<ActionsEntity*>& made) {
        std::set<std::string> names;
        // Equal names fold into one in the set, so a doubled action wouldn't show here; where the
        // number matters it is checked on the vector.
        for (const ActionsEntity* action : made) names.insert(action->name().Value);
        return names;
    }

    Platform::Engine::SceneHost host;
    std::shared_ptr<ActionsDatabase> database;
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    CommandContext commands;
    // The project's contexts: their Npc context holds the characters' records.
    ::Contexts project;
    NpcContext& npcs = project.npc();
    Ecs::Npc::NpcContextProvider records{project};
    std::vector<Platform::Engine::SceneObject*> roomObjects;
    FakeConnection* last = nullptr;
};

// Only the first side has a room, so one side's set is made: two actions, not four. The passage
// still gets both ends, with None for the missing room.
TEST_F(Factories, ADoorWithOneRoomGetsThatSidesActionsAndItsPassage) {
    DoorActionsFactorySystem doors(structures, actions, *database, navigation, active);
    StructureEntity& hall = Room("Hall");
    StructureEntity& door = Connection(EStructureType::Door, "Door", {5, 0, 0}, 90.0f, roomObjects[0], nullptr);
    React(doors);

    EXPECT_EQ(door.passage().From, hall.id().Value);
    EXPECT_EQ(door.passage().To, InstanceId::None());
    const auto made = ActionsOf(door);
    ASSERT_EQ(made.size(), 2u);
    // A name is built from the connection, the side, its room and the verb: Door, Enter, Hall,
    // then # and LockpickDoor. The second side uses Exit instead of Enter, as the stairs test
    // shows.
    EXPECT_EQ(Names(made), (std::set<std::string>{"DoorEnterHall#LockpickDoor", "DoorEnterHall#Doorway"}));
    for (const ActionsEntity* action : made) {
        EXPECT_EQ(action->parent().Id, hall.id().Value);
        // Turned 90 degrees, the door's right is -z: the first side stands at p + r, leading to p - r.
        EXPECT_NEAR(action->position().Vector.x, 5.0f, 1e-4f);
        EXPECT_NEAR(action->position().Vector.z, -1.0f, 1e-4f);
        // The offset holds the far point itself, p - r = (5, 0, 1), and not the way from one point
        // to the other, which would have a z of 2.
        EXPECT_NEAR(action->offset().Vector.z, 1.0f, 1e-4f);
        EXPECT_NEAR(action->rotation().Angle, 0.0f, 1e-3f);
        EXPECT_EQ(action->actionIconOffset().Vector, Platform::Vector3(0, 2, 0));
        EXPECT_NEAR(action->actionIconPosition().Position.y, 2.0f, 1e-4f);
        EXPECT_EQ(action->ownerType().Type, EOwnerType::Structure);
    }
}

TEST_F(Factories, ASideWithoutActionsIsStillRecordedAndAnEmptySetMakesNone) {
    DoorActionsFactorySystem doors(structures, actions, *database, navigation, active);
    StructureEntity& hall = Room("Hall");
    StructureEntity& yard = Room("Yard");
    StructureEntity& door = Connection(EStructureType::Door, "Gate", {}, 0.0f, roomObjects[0], roomObjects[1]);
    // This still reaches the gate, because the hatch isn't made yet. One line further down it
    // would switch off the hatch's second side instead.
    last->addActions = {true, false};
    StructureEntity& empty = Connection(EStructureType::Door, "Hatch", {}, 0.0f, roomObjects[0], roomObjects[1]);
    // An id given to the door takes the place of the set it would get otherwise. This set exists
    // but has no entries, so the run must end without an action and without an error.
    empty.AddActionId(ActionId("Empty"));
    React(doors);

    EXPECT_EQ(door.passage().From, hall.id().Value);
    // The second side makes no actions, yet its room is in the passage: the ends come from Rooms
    // and don't depend on AddActions.
    EXPECT_EQ(door.passage().To, yard.id().Value);
    EXPECT_EQ(Names(ActionsOf(door)), (std::set<std::string>{"GateEnterHall#LockpickDoor", "GateEnterHall#Doorway"}));
    EXPECT_TRUE(ActionsOf(empty).empty());
    EXPECT_TRUE(empty.hasPassage());
}

TEST_F(Factories, ARoomObjectThatIsNoStructureAndABehaviourThatJoinsNothingAreRefused) {
    DoorActionsFactorySystem doors(structures, actions, *database, navigation, active);
    // Made straight in the host and not through Room, so no structure carries its instance id and
    // the door's reference to it can't be resolved.
    Platform::Engine::SceneObject& loose = host.CreateObject("Attic");
    Connection(EStructureType::Door, "Trapdoor", {}, 0.0f, &loose, nullptr);
    EXPECT_THAT([&] { React(doors); },
                ::testing::ThrowsMessage<Platform::Exception>(::testing::HasSubstr("\"Attic\" of \"Trapdoor\"")));

    PassageFactorySystem passages({structures});
    // Built without Connection, so it has no FakeConnection to ask for rooms. The error has to
    // name the structure, since there is no room to name.
    Structure("Arch", EStructureType::Passage);
    EXPECT_THAT([&] { React(passages); },
                ::testing::ThrowsMessage<Platform::Exception>(::testing::HasSubstr("\"Arch\"")));
}

TEST_F(Factories, StairsStandAtOneSideAndLeadToTheOther) {
    StairsActionsFactorySystem stairs(structures, actions, *database, navigation, active);
    PassageFactorySystem passages({structures});
    StructureEntity& lower = Room("Lower");
    StructureEntity& upper = Room("Upper");
    StructureEntity& steps =
        Connection(EStructureType::Stairs, "Steps", {2, 0, 2}, 0.0f, roomObjects[0], roomObjects[1]);
    React(stairs);
    React(passages);

    EXPECT_EQ(steps.passage().From, lower.id().Value);
    EXPECT_EQ(steps.passage().To, upper.id().Value);
    // The second of the connection's points, taken over as it is: (2, 0, 2) + (0, 3, -1) = (2, 3,
    // 1).
    EXPECT_EQ(steps.passagePositions().To, Platform::Vector3(2, 3, 1));
    // The order in which the actions come back isn't relied on; each is told apart by its name.
    // The two sides mirror each other: the lower one stands at the first point and leads to the
    // second, the upper one stands at the second, and their angles are opposite.
    for (const ActionsEntity* action : ActionsOf(steps)) {
        if (action->name().Value == "StepsEnterLower#StairsUp") {
            EXPECT_EQ(action->position().Vector, Platform::Vector3(2, 0, 3));
            EXPECT_EQ(action->offset().Vector, Platform::Vector3(2, 3, 1));
            EXPECT_NEAR(action->rotation().Angle, -90.0f, 1e-3f);
        } else {
            EXPECT_EQ(action->name().Value, "StepsExitUpper#StairsDown");
            EXPECT_EQ(action->position().Vector, Platform::Vector3(2, 3, 1));
            EXPECT_NEAR(action->rotation().Angle, 90.0f, 1e-3f);
        }
    }
    // Needed beside the loop, which would pass without a single check if no action had been made.
    EXPECT_EQ(ActionsOf(steps).size(), 2u);
}

TEST_F(Factories, AShelfGetsItsSetCopiedFromTheTableAndTheVerbRows) {
    ActionsFactorySystem factory({scheduler}, structures, actions, *database, navigation, active);
    StructureEntity& shelf = Structure("Rack", EStructureType::Container);
    shelf.AddActionId(ActionId("Shelf"));
    // The matrix moves but doesn't turn, although the rotation below is 30. The offset goes
    // through the matrix alone, so the point is (1, 0, 1) + (0, 0, 1) = (1, 0, 2). The angle is
    // the sum of rotation and rotation offset, 30 + 15 = 45.
    shelf.AddMatrix(TranslationRotationScale({1, 0, 1}, Platform::Quaternion::Identity(), {1, 1, 1}));
    shelf.AddRotation(30.0f);
    shelf.AddRotationOffset(15.0f);
    shelf.AddActionRadius(0.0f);
    shelf.AddOffset({0, 0, 1});
    React(factory);

    const auto made = ActionsOf(shelf);
    ASSERT_EQ(made.size(), 2u);
    for (const ActionsEntity* action : made) {
        SCOPED_TRACE(action->name().Value);
        EXPECT_EQ(action->signal().Value, 0.0);
        EXPECT_EQ(action->actionVisibility().Type, EActionVisibility::Room);
        // An action radius of 0 is not copied, yet the point is kept off the mesh.
        EXPECT_FALSE(action->hasActionRadius());
        EXPECT_EQ(action->position().Vector, Platform::Vector3(1, 0, 2));
        EXPECT_FLOAT_EQ(action->rotation().Angle, 45.0f);
        // The icon hangs 2.5 above the structure's own origin, not above the offset point, whose z
        // is 2. The shelf sets no icon offset, so this is the height used without one.
        EXPECT_EQ(action->actionIconPosition().Position, Platform::Vector3(1, 2.5f, 1));
    }
    // The order of the two actions isn't fixed, so the searching one is picked by its verb and the
    // other by not being the same object.
    const ActionsEntity& search = *(made[0]->action().Type == Plan::EActionType::SearchShelf ? made[0] : made[1]);
    const ActionsEntity& plain = *(&search == made[0] ? made[1] : made[0]);
    EXPECT_EQ(search.name().Value, "Rack#SearchShelf");
    // Two sources meet in one action. Duration, price, log flag, parameters and rewards come from
    // the entry in the set; the tool and both animations come from the verb's row under Types.
    EXPECT_FLOAT_EQ(search.duration().Value, 2.0f);
    EXPECT_FLOAT_EQ(search.durabilityPrice().Value, 0.5f);
    EXPECT_TRUE(search.isLog());
    // The table says Uninterruptible and the entity holds the opposite flag, so true there must
    // arrive as false here, and an entry that leaves it out is interruptible.
    EXPECT_FALSE(search.isInterruptible());
    EXPECT_TRUE(search.hasAnimation());
    EXPECT_TRUE(search.hasAnimationLong());
    EXPECT_TRUE(search.hasTool());
    EXPECT_EQ(search.consumeParameters().Array->size(), 1u);
    EXPECT_EQ(search.rewardParameters().Array->size(), 1u);
    // A verb without animations, tool and prices gives none of them.
    EXPECT_TRUE(plain.isInterruptible());
    EXPECT_FALSE(plain.hasAnimation());
    EXPECT_FALSE(plain.hasAnimationLong());
    EXPECT_FALSE(plain.hasTool());
    EXPECT_FALSE(plain.hasConsumeParameters());
    EXPECT_FALSE(plain.hasRewardParameters());
}

TEST_F(Factories, TheActivationComesAfterAHundredMillisecondsAndNeverForAGoneParent) {
    ActionsFactorySystem factory({scheduler}, structures, actions, *database, navigation, active);
    StructureEntity& room = Room("Hall");
    StructureEntity& kept = Structure("Rack", EStructureType::Container);
    StructureEntity& orphan = Structure("Crate", EStructureType::Container);
    StructureEntity& gone = Structure("Room2", EStructureType::Room);
    // Both shelves are set up alike, so only what happens to their parents can make their
    // activation differ.
    for (StructureEntity* shelf : {&kept, &orphan}) {
        shelf->AddActionId(ActionId("Shelf"));
        shelf->AddMatrix(Platform::Matrix4x4::Identity());
    }
    kept.AddParent(room.id().Value);
    orphan.AddParent(gone.id().Value);
    React(factory);
    // The order matters: the parent goes after the actions are made and before the delay has run
    // out, so the check for it has to happen at activation, not at creation.
    gone.Destroy();

    // At 0.05 s the delay is still running. The next step brings the sum to 0.11 s, just past the
    // 0.1 s limit. The clock has to move before each Update, which acts on the time it finds.
    time.AdvanceRealtime(0.05);
    scheduler.Update();
    EXPECT_FALSE(kept.isActive());
    time.AdvanceRealtime(0.06);
    scheduler.Update();
    EXPECT_TRUE(kept.isActive());
    for (const ActionsEntity* action : ActionsOf(kept)) EXPECT_TRUE(action->isActive());
    EXPECT_FALSE(orphan.isActive());
    for (const ActionsEntity* action : ActionsOf(orphan)) EXPECT_FALSE(action->isActive());

    // A structure gone before its time is passed over; a pending activation goes with its container.
    auto made = [&](const std::string& name) -> StructureEntity& {
        StructureEntity& shelf = Structure(name, EStructureType::Container);
        shelf.AddActionId(ActionId("Shelf"));
        shelf.AddMatrix(Platform::Matrix4x4::Identity());
        shelf.AddParent(room.id().Value);
        return shelf;
    };
    StructureEntity& box = made("Box");
    React(factory);
    // Taken before the box is destroyed, since the lookup needs the box's id. The pointers are
    // used afterwards to see that its actions stayed inactive.
    const auto boxActions = ActionsOf(box);
    box.Destroy();
    time.AdvanceRealtime(0.2);
    EXPECT_NO_THROW(scheduler.Update());
    for (const ActionsEntity* action : boxActions) EXPECT_FALSE(action->isActive());
    StructureEntity& bin = made("Bin");
    React(factory);
    // Disposing comes before the time is up, so the bin's activation is still pending and must be
    // dropped. The waiting count of 0 at the end shows that nothing of it is left in the
    // scheduler.
    factory.Dispose();
    time.AdvanceRealtime(0.2);
    EXPECT_NO_THROW(scheduler.Update());
    EXPECT_FALSE(bin.isActive());
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

TEST_F(Factories, ACreaturesActionsAreRebuiltAndACharacterWithoutAStoryStateIsInactive) {
    GameActionsFactorySystem factory({actions, records, *database}, game);
    GameEntity& trader = *game.CreateEntity();
    trader.AddId(Gaming::InstanceIdGenerator::GetNext());
    trader.AddName("Trader");
    trader.AddPosition({1, 0, 0});
    trader.AddActionIconOffset({0, 0.5f, 0});
    // This id is the only tie between the creature and its record: the record lives in another
    // context and is found because it carries the same id. Its state decides whether the actions
    // start active.
    trader.AddNpc(Ecs::Npc::NpcId("Npc.Trader"));
    NpcEntity& npc = *npcs.CreateEntity();
    npc.AddNpcId(Ecs::Npc::NpcId("Npc.Trader"));
    npc.AddNpcState(Ecs::Npc::ENpcState::None);
    trader.AddAction(ActionId("Trader"));
    React(factory);

    const auto first = GetEntitiesWithParent(actions, trader.id().Value).ToVector();
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(Names(first), (std::set<std::string>{"Trader#Dialogue", "Trader#Quest"}));
    for (const ActionsEntity* action : first) {
        EXPECT_FLOAT_EQ(action->actionRadius().Value, 2.0f);
        EXPECT_TRUE(action->isIgnoreRotation());
        EXPECT_TRUE(action->isVisibleActionIcon());
        EXPECT_FALSE(action->isActive());
        // Compared as numbers because the value is a combination of flags: Inactive is added to
        // Room, it doesn't replace it.
        EXPECT_EQ(static_cast<int>(action->actionVisibility().Type),
                  static_cast<int>(EActionVisibility::Room) | static_cast<int>(EActionVisibility::Inactive));
        // The creature stands at height 0 and its icon offset is 0.5, which leaves 2.5 for the
        // height added on top: 0 + 0.5 + 2.5 = 3.
        EXPECT_EQ(action->actionIconPosition().Position, Platform::Vector3(1, 3.0f, 0));
        EXPECT_EQ(action->ownerType().Type, EOwnerType::Game);
    }

    npc.ReplaceNpcState(Ecs::Npc::ENpcState::Other);
    // The same set is put in again, so the rebuilt actions differ from the first ones only through
    // the record's new state.
    trader.ReplaceAction(ActionId("Trader"));
    React(factory);
    for (ActionsEntity* old : first) {
        EXPECT_TRUE(old->isDestroyed());
        EXPECT_FALSE(old->hasName());
    }
    int fresh = 0;
    for (const ActionsEntity* action : GetEntitiesWithParent(actions, trader.id().Value)) {
        // Replaced actions are only marked destroyed and may still be found under their parent
        // until they are cleared away, so they must be left out of the count.
        if (action->isDestroyed()) continue;
        ++fresh;
        EXPECT_TRUE(action->isActive());
        EXPECT_EQ(action->actionVisibility().Type, EActionVisibility::Room);
    }
    EXPECT_EQ(fresh, 2);
}

TEST_F(Factories, AnEndedAnimationCommandReleasesItsActionWhileItsCreatureIsThere) {
    ResetActionSystem reset({game, actions}, commands);
    GameEntity& agent = *game.CreateEntity();
    agent.AddId(Gaming::InstanceIdGenerator::GetNext());
    // Both actions start out used and both commands are set up alike except for their state, so
    // the state alone decides which action is released.
    ActionsEntity& used = ActionOn(InstanceId(1), EStructureOperate::None, EStructureOperate::None);
    ActionsEntity& walked = ActionOn(InstanceId(1), EStructureOperate::None, EStructureOperate::None);
    used.isUsed(true);
    walked.isUsed(true);
    auto command = [&](Ecs::Humans::Enums::EHumanState state, const ActionsEntity& target) {
        CommandEntity& entity = *commands.CreateEntity();
        entity.AddOwner(agent.id().Value);
        entity.AddTarget(target.id().Value);
        entity.AddAction(state);
        // The mark is what makes this an ended command; the system is run while the entity can
        // still be read for its owner, target and state.
        entity.isDestroyed(true);
    };
    command(Ecs::Humans::Enums::EHumanState::LongAnimation, used);
    command(Ecs::Humans::Enums::EHumanState::Goto, walked);
    React(reset);
    EXPECT_FALSE(used.isUsed());
    EXPECT_TRUE(walked.isUsed());
}

} // namespace
} // namespace StructuresTest::ActionFactoriesTest
