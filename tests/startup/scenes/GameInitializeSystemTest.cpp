// The entities a loaded gameplay scene starts from: the gameplay camera, the player, the inventory
// camera and the virtual container's holder; the shared look; and the later re-announcement of the
// actions at the base, on real time and only while the scene's container lives.

#include "startup/scenes/GameInitializeSystem.h"
#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Actions/ActionsMatcher.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/IdGenerators.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Preferences.h"
#include "platform/engine/SeededRandom.h"
#include "platform/tasks/Scheduler.h"
#include "startup/scenes/PlayerStartedPositionProvider.h"
#include "startup/scenes/keys/SpawnPointKeys.h"
#include "support/core/ManualTime.h"
#include "support/engine/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::Obsolete::GameInitializeSystem;
using Zelk::Scenes::ESceneState;

// Wires the system to real contexts, factories and a real scheduler, with only the clock driven by
// hand. The constructor body runs after all members exist, so it can fill the shared player and
// the scene that the system will read on the first announcement.
struct GameInitialize : ::testing::Test {
    GameInitialize() {
        sharedPlayer->isPlayer(true);
        sharedPlayer->AddLocation(Plan::LocationId("Location.Base"));
        sharedPlayer->AddSkin(true, 1, 1, Platform::Color{1.0f, 0.5f, 0.25f, 1.0f}, Platform::Color{});
        // The stored place differs from the starting position at the origin below, so a test can
        // tell which of the two the system used.
        sharedPlayer->AddPosition(Platform::Vector3{4.0f, 0.0f, -2.0f});
        sharedPlayer->AddRotation(135.0f);
        sceneEntity->AddLocation(Plan::LocationId("Location.Base"));
        // The indices are set up before the first structure is created, so the starting position
        // is added with them already in place.
        structures.InitializeEntityIndices();
        // The location's starting position, where a player without a saved place starts.
        StructureEntity* start = structures.CreateEntity();
        start->AddStructure(Ecs::Structures::EStructureType::StartingPosition);
        start->AddPosition(Platform::Vector3{0.0f, 0.0f, 0.0f});
        start->AddRotation(0.0f);
    }

    // Calls the handler directly, with no signal in between, and always for the same scene entity,
    // whose location is the base.
    void Announce(ESceneState state) { system->OnSceneStateChanged(*sceneEntity, state); }

    // The one Game entity that the predicate picks; null when there is none or more than one.
    GameEntity* Only(const std::function<bool(const GameEntity&)>& pick) {
        // Returning null on a second match makes a duplicate fail the caller's null check, just as
        // a missing entity does.
        GameEntity* found = nullptr;
        for (GameEntity* entity : game.GetEntities()) {
            if (!pick(*entity)) continue;
            if (found != nullptr) return nullptr;
            found = entity;
        }
        return found;
    }
    GameEntity* Camera() {
        return Only([](const GameEntity& e) { return e.hasPrefab() && e.prefab().Name == "Camera"; });
    }
    GameEntity* Player() {
        return Only([](const GameEntity& e) { return e.hasPrefab() && e.prefab().Name == "Player"; });
    }

    // Runs the waits of the frame in which that much real time has passed since the start.
    void RunAt(double seconds) {
        // The seconds are an absolute reading, not a step: RunAt(3.0) followed by RunAt(10.0) ends
        // at 10, not 13. The clock is set first because the scheduler's update compares its waits
        // with it.
        time.SetRealtimeSinceStartup(seconds);
        scheduler.Update();
    }

    // The order of these members matters. Each one that takes another by reference is declared
    // after it, and the system comes last, so it is built when everything it needs exists and
    // destroyed before any of that goes.
    GameContext game;
    ActionsContext actions;
    SharedContext shared;
    StorekeeperContext storekeeper;
    SceneContext scene;
    SharedEntity* sharedPlayer = shared.CreateEntity();
    SceneEntity* sceneEntity = scene.CreateEntity();
    Shared::SharedContextProvider sharedProvider{shared};
    ItemsContext items;
    Zelk::Storekeeper::ContainerIdGenerator containerIds;
    Zelk::Storekeeper::CellIdGenerator cellIds;
    Zelk::Storekeeper::CellsDatabase cells;
    Zelk::Storekeeper::CellEntityFactory cellFactory{cellIds, cells, items};
    Zelk::Storekeeper::StorekeeperContainerFactory containers{containerIds, cellFactory, storekeeper};
    StructureContext structures;
    Platform::Engine::SeededRandom random;
    Ecs::Games::PlayerStartedPositionProvider startPosition{sharedProvider, structures, random};
    CoreTests::ManualTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Support::Engine::TempFolder folder;
    Platform::Engine::PreferenceStore preferences{folder.Path()};
    // Held by pointer so that a test can swap the system for another or destroy it while the
    // contexts and the scheduler live on.
    std::unique_ptr<GameInitializeSystem> system =
        std::make_unique<GameInitializeSystem>(Ecs::Obsolete::GameInitializeSystemNeeds{
            game, actions, sharedProvider, containers, startPosition, scheduler, preferences});
};

TEST_F(GameInitialize, LoadedMakesTheCameraTheInventoryCameraAndTheVirtualContainersHolder) {
    Announce(ESceneState::Loaded);
    // Four entities: the gameplay camera, the player, the inventory camera and the container's
    // holder.
    ASSERT_EQ(game.count(), 4);

    GameEntity* camera = Camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_TRUE(camera->hasId());
    EXPECT_EQ(camera->position().Vector, (Platform::Vector3{4.0f, 0.0f, -2.0f}));
    // The shared player's angle is 135, and 135 / 90 is 1.5, which rounds down to 1 quarter turn,
    // so the camera stands at 90.
    EXPECT_EQ(camera->rotation().Angle, 90.0f);
    EXPECT_TRUE(camera->isCamera());
    EXPECT_TRUE(camera->isZoomLocked());
    // The context's own look-up must find this camera, which is why the inventory camera below
    // must not carry the camera flag.
    EXPECT_EQ(game.cameraEntity(), camera);

    GameEntity* inventory =
        Only([](const GameEntity& e) { return e.hasPrefab() && e.prefab().Name == "InventoryCamera"; });
    ASSERT_NE(inventory, nullptr);
    EXPECT_TRUE(inventory->hasId());
    EXPECT_EQ(inventory->position().Vector, (Platform::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(inventory->rotation().Angle, 0.0f);
    EXPECT_TRUE(inventory->isOrganizerCamera());
    EXPECT_FALSE(inventory->isActive());
    EXPECT_FALSE(inventory->isCamera());

    GameEntity* holder = Only([](const GameEntity& e) { return e.isVirtualContainer(); });
    ASSERT_NE(holder, nullptr);
    ASSERT_TRUE(holder->hasId());
    // Without a prefab the holder is invisible to Camera() and Player(), which pick by prefab
    // name; its flag is the only way these tests find it.
    EXPECT_FALSE(holder->hasPrefab());
    // Its container: the next container id, named after the holder and the kind, owned by the holder.
    ASSERT_EQ(storekeeper.count(), 1);
    StorekeeperEntity* container = storekeeper.GetEntities().front();
    // The generator is new in each test, so its first container gets 100; a second Loaded in the
    // same test gets 101.
    EXPECT_EQ(container->container().Id, Zelk::Storekeeper::ContainerId(100));
    EXPECT_EQ(container->name().Value, holder->id().Value.ToString() + ".Virtual");
    EXPECT_EQ(container->owner().Id, holder->id().Value);
    // Ten cells of the Virtual kind.
    EXPECT_EQ(container->containerType().Value, Ecs::Storekeeper::EContainerType::Virtual);
    ASSERT_EQ(container->cells().Array->size(), 10u);
    // Indices run from 0, so the last of ten cells has index 9.
    EXPECT_EQ(container->cells().Array->back()->Index(), 9);

    // Every entity that has an id has one of its own.
    std::vector<std::int32_t> ids;
    // Reads the id of every entity without asking whether it has one; the three found above and
    // the player are all given theirs.
    for (GameEntity* entity : game.GetEntities()) ids.push_back(static_cast<std::int32_t>(entity->id().Value));
    std::sort(ids.begin(), ids.end());
    // Sorting puts equal ids side by side, so one pass over neighbours finds a duplicate: 3, 7, 3
    // becomes 3, 3, 7 and the first pair matches.
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
}

TEST_F(GameInitialize, ThePlayerIsACharacterWithThePlayersComponents) {
    Announce(ESceneState::Loaded);
    GameEntity* found = Player();
    ASSERT_NE(found, nullptr);
    const GameEntity& player = *found;
    using Ecs::Umpire::ETeam;
    // The same kind of table as for a plain character: a name and a check per component, all run
    // in the loop below so that one failure doesn't hide the others. The rows cover both the
    // common character fields and those only the player gets here.
    const std::vector<std::pair<const char*, std::function<bool()>>> checks{
        {"Id", [&] { return player.hasId(); }},
        {"Position",
         [&] {
             // Position and angle come from the shared player, not from the starting position at
             // the origin.
             return player.position().Vector == Platform::Vector3{4.0f, 0.0f, -2.0f};
         }},
        {"Rotation keeps the angle", [&] { return player.rotation().Angle == 135.0f; }},
        {"Fsm", [&] { return player.isFsm(); }},
        {"Damageable", [&] { return player.isDamageable(); }},
        {"Player", [&] { return player.isPlayer(); }},
        {"Character", [&] { return player.character().Name == "Player"; }},
        {"AnimationWeapon",
         [&] { return player.animationWeapon().Current == Ecs::Games::EWeaponAnimationType::Fists; }},
        {"AnimationWeaponState",
         [&] {
             // Fists are in hand and no next weapon is set, so the player starts with no weapon
             // change pending.
             return player.animationWeaponState().Current == Ecs::Shared::EWeaponType::Fists &&
                    player.animationWeaponState().Next == Ecs::Shared::EWeaponType::None;
         }},
        {"CameraTarget", [&] { return player.isCameraTarget(); }},
        {"Clothes empty",
         [&] {
             const auto& c = player.clothes();
             return c.BodyMask == Ecs::Shared::EBodyMask::None && c.Hat == 0 && c.Glasses == 0 && c.Bag == 0 &&
                    c.Jacket == 0 && c.Trousers == 0 && c.Boots == 0 && c.Straps == 0;
         }},
        {"Coordinate",
         [&] {
             const auto& c = player.coordinate();
             return c.Current == InstanceId::None() && c.Previous == InstanceId::None() && c.Level == 0;
         }},
        {"Visibility", [&] { return player.visibility().Amount == 1.0f; }},
        {"Team", [&] { return player.team().Value == ETeam::Player; }},
        {"CharacterType", [&] { return player.characterType().Type == Ecs::Games::ECharacterType::Human; }},
        {"HostileTeams in order",
         [&] {
             // Comparing whole vectors checks the order and the length too: the same three teams
             // in another order would fail.
             return player.hostileTeams().List == std::vector<ETeam>{ETeam::Alpha, ETeam::Bravo, ETeam::Delta};
         }},
        {"Loudness", [&] { return player.loudness().Amount == 0.0f && player.loudness().Radius == 1.0f; }},
        {"AutoCrouch off", [&] { return !player.isAutoCrouch(); }},
        {"NearestEnemies empty", [&] { return player.nearestEnemies().List.empty(); }},
        {"Name", [&] { return player.name().Value == "Player"; }},
        {"PursueWeight", [&] { return player.pursueWeight().Amount == 1.0f; }},
        {"CurrentPursueWeight empty", [&] { return player.currentPursueWeight().Dictionary.Count() == 0; }},
        {"PushForce", [&] { return player.pushForce().Value == 0.25f; }},
        {"PushRadius", [&] { return player.pushRadius().Value == 0.5f; }},
        {"AttackTargetsInRadius empty", [&] { return player.attackTargetsInRadius().List.empty(); }},
        {"TargetPoints empty", [&] { return player.targetPoints().Points.Count() == 0; }},
        {"TargetPointType",
         [&] { return player.targetPointType().Value == Ecs::Games::ECharacterTargetPointType::PlayerTarget; }},
        {"InCameraFrustum", [&] { return player.isInCameraFrustum(); }},
        {"Visible", [&] { return player.isVisible(); }},
        {"IgnoreNpcPushForce", [&] { return player.isIgnoreNpcPushForce(); }},
    };
    for (const auto& [what, check] : checks) EXPECT_TRUE(check()) << what;
    // The context's single player look-up must give the entity that was found by prefab name, so
    // the two ways of reaching the player agree.
    EXPECT_EQ(game.playerEntity(), found);
}

// The angle stored for the shared player and the angle the camera should get from it.
struct CameraAngleCase {
    float start;
    float camera;
};

// Joins the fixture with the parameter interface, so each case runs against its own fresh contexts
// and system.
class CameraAngle : public GameInitialize, public ::testing::WithParamInterface<CameraAngleCase> {};

// The camera's angle is floor(angle / 90) * 90. For -10 the quotient is about -0.11, which floors
// to -1 and gives -90, where cutting off the fraction would give 0. For 359.9 it is about 3.99,
// which gives 270, and exact quarter turns stay as they are.
TEST_P(CameraAngle, TheCameraTakesTheStartAngleRoundedDownToAQuarterTurn) {
    // Replaces rather than adds, because the fixture's constructor has already given the shared
    // player a rotation.
    sharedPlayer->ReplaceRotation(GetParam().start);
    Announce(ESceneState::Loaded);
    const auto* camera2 = Camera();
    ASSERT_NE(camera2, nullptr);
    EXPECT_EQ(camera2->rotation().Angle, GetParam().camera);
    // Only the camera is rounded; the player keeps the angle as stored.
    EXPECT_EQ(Player()->rotation().Angle, GetParam().start);
}

INSTANTIATE_TEST_SUITE_P(Angles, CameraAngle,
                         ::testing::Values(CameraAngleCase{135.0f, 90.0f}, CameraAngleCase{-10.0f, -90.0f},
                                           CameraAngleCase{270.0f, 270.0f}, CameraAngleCase{359.9f, 270.0f},
                                           CameraAngleCase{90.0f, 90.0f}, CameraAngleCase{0.0f, 0.0f}));

// A spawn point a tester saved for "Player": its marker, angle and position under the location.
struct SpawnPoint : GameInitialize {
    // Writes the angle and the three coordinates in every case, and the marker only on request, so
    // a test can leave values behind that look complete but aren't marked as a saved point.
    void Save(const std::string& location, bool marker) {
        namespace Keys = Ecs::Games::SpawnPointKeys;
        if (marker) preferences.SetInt(Keys::Marker("Player", location), 1);
        preferences.SetFloat(Keys::Angle("Player", location), 200.0f);
        preferences.SetFloat(Keys::X("Player", location), 7.5f);
        preferences.SetFloat(Keys::Y("Player", location), 1.0f);
        preferences.SetFloat(Keys::Z("Player", location), -3.0f);
    }
};

TEST_F(SpawnPoint, OneSavedForTheEnteredLocationPlacesThePlayerAndTheCamera) {
    // The saved point is looked up by the current location, a component apart from the Location
    // that the fixture sets, so it has to be added here.
    sharedPlayer->AddCurrentLocation(Plan::LocationId("Location.Base"));
    Save("Location.Base", true);
    Announce(ESceneState::Loaded);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->position().Vector, (Platform::Vector3{7.5f, 1.0f, -3.0f}));
    EXPECT_EQ(Player()->rotation().Angle, 200.0f);
    ASSERT_NE(Camera(), nullptr);
    EXPECT_EQ(Camera()->position().Vector, (Platform::Vector3{7.5f, 1.0f, -3.0f}));
    // 200 / 90 is about 2.2, which rounds down to 2 quarter turns: the camera's rounding applies
    // to a saved angle as well.
    EXPECT_EQ(Camera()->rotation().Angle, 180.0f);
}

// Saved elsewhere, values without their marker, or no current location: the start point holds.
TEST_F(SpawnPoint, OneOfAnotherLocationOrWithoutItsMarkerLeavesTheStartPoint) {
    // The point is complete and its location matches the shared player's Location, yet it isn't
    // used, because the shared player has no current location.
    Save("Location.Base", true);
    Announce(ESceneState::Loaded);
    ASSERT_NE(Player(), nullptr);
    EXPECT_EQ(Player()->position().Vector, (Platform::Vector3{4.0f, 0.0f, -2.0f}));

    // Now there is a current location, but its values have no marker, and the marked point left
    // from above belongs to the base. Neither may move the player.
    sharedPlayer->AddCurrentLocation(Plan::LocationId("Location.City"));
    Save("Location.City", false);
    // A separate context keeps this run's player apart from the one made above, so the look-up by
    // playerEntity finds just the new one.
    GameContext second;
    system = std::make_unique<GameInitializeSystem>(Ecs::Obsolete::GameInitializeSystemNeeds{
        second, actions, sharedProvider, containers, startPosition, scheduler, preferences});
    Announce(ESceneState::Loaded);
    GameEntity* player = second.playerEntity();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->position().Vector, (Platform::Vector3{4.0f, 0.0f, -2.0f}));
}

// One system is taken through the states in turn, so the counts must still be zero after each one.
// The scheduler is checked as well, because a Loaded change would also start the wait for the
// re-announcement.
TEST_F(GameInitialize, AStateOtherThanLoadedDoesNothing) {
    for (ESceneState state :
         {ESceneState::None, ESceneState::PrepareToLoad, ESceneState::PrepareToUnload, ESceneState::Unloaded}) {
        Announce(state);
        EXPECT_EQ(game.count(), 0) << static_cast<int>(state);
        EXPECT_EQ(storekeeper.count(), 0) << static_cast<int>(state);
        EXPECT_EQ(scheduler.WaitingCount(), 0u) << static_cast<int>(state);
    }
}

// The system doesn't look for what an earlier Loaded made: four entities and one container each
// time give eight and two.
TEST_F(GameInitialize, EachLoadedChangeMakesANewSet) {
    Announce(ESceneState::Loaded);
    Announce(ESceneState::Loaded);
    EXPECT_EQ(game.count(), 8);
    ASSERT_EQ(storekeeper.count(), 2);
    EXPECT_EQ(storekeeper.GetEntities()[1]->container().Id, Zelk::Storekeeper::ContainerId(101));
}

TEST_F(GameInitialize, ThePlayersSkinIsTheSharedPlayersSkinObject) {
    Announce(ESceneState::Loaded);
    GameEntity* player = Player();
    ASSERT_NE(player, nullptr);
    ASSERT_TRUE(player->hasSkin());
    // Compares addresses, because the two players must share one skin object and not merely hold
    // equal values. The writes below then show that a change made on either side is seen on the
    // other.
    EXPECT_EQ(&player->skin(), &sharedPlayer->skin());

    player->skin().Hair = 7;
    EXPECT_EQ(sharedPlayer->skin().Hair, 7);
    sharedPlayer->skin().IsFemale = false;
    EXPECT_FALSE(player->skin().IsFemale);

    // The scene's player going leaves the Shared player's look as it is.
    player->Destroy();
    ASSERT_TRUE(sharedPlayer->hasSkin());
    EXPECT_EQ(sharedPlayer->skin().Hair, 7);
}

TEST_F(GameInitialize, WithoutASharedSkinThePlayerIsMadeWithoutOneAndItIsLogged) {
    // A missing skin doesn't stop the set-up: the player is still made, and exactly one error is
    // logged.
    sharedPlayer->RemoveSkin();
    Platform::LogCapture log;
    Announce(ESceneState::Loaded);
    const auto* player2 = Player();
    ASSERT_NE(player2, nullptr);
    EXPECT_FALSE(player2->hasSkin());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(GameInitialize, WithoutASharedPlayerTheStartIsAtTheOrigin) {
    // With no shared player there is no stored place, so the start comes from the fixture's
    // starting position, which stands at the origin with angle 0. Finding it logs nothing, which
    // is why one error is the exact count at the end.
    sharedPlayer->Destroy();
    Platform::LogCapture log;
    Announce(ESceneState::Loaded);
    const auto* camera3 = Camera();
    ASSERT_NE(camera3, nullptr);
    EXPECT_EQ(camera3->position().Vector, (Platform::Vector3{0.0f, 0.0f, 0.0f}));
    EXPECT_EQ(camera3->rotation().Angle, 0.0f);
    RunAt(3.0);                                           // nothing to re-announce for, and nothing fails
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u); // the missing skin only
}

// Adds three actions, two of them with a visibility, and a collector that records which ones have
// it set again. A count of two therefore means that both were re-announced and the third was
// passed over.
struct Reannounce : GameInitialize {
    Reannounce() {
        // Both get the same default value, and the system puts the same value back, so the tests
        // can't look for a changed value; they count the collector's entries instead.
        for (auto visibility : {Ecs::Structures::EActionVisibility{}, Ecs::Structures::EActionVisibility{}}) {
            ActionsEntity* action = actions.CreateEntity();
            action->AddActionVisibility(visibility);
        }
        actions.CreateEntity()->AddName("an action without visibility");
        // Made after the actions, so it holds only what is announced again.
        collector = actions.CreateCollector(ActionsMatcher::ActionVisibility());
    }
    std::unique_ptr<Platform::Ecs::Collector<ActionsEntity>> collector;
};

TEST_F(Reannounce, AtTheBaseEveryActionsVisibilityIsReplacedThreeSecondsOfRealTimeLater) {
    // Starting at 10 rather than 0 shows that the wait is measured from the announcement: it is
    // due at 10 + 3 = 13, so 12.9 is just too early and 13.0 is enough.
    time.SetRealtimeSinceStartup(10.0);
    Announce(ESceneState::Loaded);
    // Stopped game time does not hold it back.
    time.TimeScale(0.0f);
    RunAt(12.9);
    EXPECT_EQ(collector->count(), 0);
    RunAt(13.0);
    EXPECT_EQ(collector->count(), 2);
    for (ActionsEntity* action : actions.GetGroup(ActionsMatcher::ActionVisibility())) {
        // Announcing again must leave the type as it was; the replacement is there for those who
        // react to it.
        EXPECT_EQ(action->actionVisibility().Type, Ecs::Structures::EActionVisibility{});
    }
    // Emptied so that a second announcement would show up as a new entry at 20.0; without this the
    // count would still be two from the first.
    collector->ClearCollectedEntities();
    RunAt(20.0); // once
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

// The longer name that begins like the base's and the empty one show that the location must match
// as a whole.
TEST_F(Reannounce, ElsewhereNothingIsReannounced) {
    double now = 0.0;
    for (const char* location : {"Location.City", "Location.BaseRaid", ""}) {
        sharedPlayer->ReplaceLocation(Plan::LocationId(location));
        Announce(ESceneState::Loaded);
        // Each announcement is made at the previous time and checked five seconds later, at 5, 10
        // and 15, so its three-second wait is over. The wait has then run out and left nothing in
        // the scheduler, without touching the actions.
        now += 5.0;
        RunAt(now);
        EXPECT_EQ(collector->count(), 0) << location;
        EXPECT_EQ(scheduler.WaitingCount(), 0u) << location;
    }
}

// Loaded is announced in the city and the player is moved to the base before the time is up. The
// re-announcement still comes, so the location is read at the end of the wait and not at its
// start.
TEST_F(Reannounce, WhereThePlayerIsCountsWhenTheTimeIsUp) {
    sharedPlayer->ReplaceLocation(Plan::LocationId("Location.City"));
    Announce(ESceneState::Loaded);
    sharedPlayer->ReplaceLocation(Plan::LocationId("Location.Base"));
    RunAt(3.0);
    EXPECT_EQ(collector->count(), 2);
}

TEST_F(Reannounce, NothingIsReannouncedOnceTheSystemWentWithItsContainer) {
    Announce(ESceneState::Loaded);
    // Disposing must drop the pending wait, so at 3.0, when it would have been due, the actions
    // stay untouched and nothing is left waiting.
    system->Dispose();
    RunAt(3.0);
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);

    Announce(ESceneState::Loaded);
    // The destructor has to end the wait by itself as well, since a callback left in the scheduler
    // would reach a system that no longer exists. The clock stood at 3.0 for the announcement, so
    // 10.0 is well past the three seconds.
    system.reset(); // destroyed without a tear-down pass
    RunAt(10.0);
    EXPECT_EQ(collector->count(), 0);
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

// A location without starting positions: the stored place, or the origin.
TEST(PlayerStartedPositionProvider, TheSharedPlayersStoredPlaceOrTheOrigin) {
    // Builds the provider on its own contexts, with no starting position among the structures,
    // which leaves it only the shared player to ask.
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    StructureContext structures;
    structures.InitializeEntityIndices();
    Platform::Engine::SeededRandom random;
    Platform::LogCapture log; // each start without a starting position is an error
    Ecs::Games::PlayerStartedPositionProvider start{provider, structures, random};
    EXPECT_EQ(start.StartPositionAndRotation().Position, (Platform::Vector3{0.0f, 0.0f, 0.0f})); // no player

    SharedEntity* player = shared.CreateEntity();
    player->isPlayer(true);
    // The player exists now but has neither position nor rotation, so the provider has to fall
    // back to zero instead of reading a missing component.
    EXPECT_EQ(start.StartPositionAndRotation().Rotation, 0.0f); // nothing stored
    player->AddPosition(Platform::Vector3{1.0f, 2.0f, 3.0f});
    player->AddRotation(-45.0f);
    EXPECT_EQ(start.StartPositionAndRotation().Position, (Platform::Vector3{1.0f, 2.0f, 3.0f}));
    // The stored angle comes back as it is, negative and not a quarter turn; rounding is left to
    // the camera's set-up.
    EXPECT_EQ(start.StartPositionAndRotation().Rotation, -45.0f);
}

} // namespace
