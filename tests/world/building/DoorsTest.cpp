// Door leaves pushed open by creatures and falling shut, the navigation cut of the piece being
// placed, and the delayed graph update.

#include "BuildingWorld.h"

#include "ecs/Game/GameEntity.h"
#include "platform/engine/WorldPose.h"
#include "platform/math/Mathf.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/nav/NavCutBehaviour.h"
#include "platform/nav/NavigationService.h"
#include "world/building/keys/EBuildingMode.h"
#include "world/building/views/BuildingNavigationSystems.h"
#include "world/building/views/ShippedBuildingTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace DoorsTest {
namespace {

using namespace Ecs::Building;
using Platform::Vector3;

// Drives the two door systems by hand on a single door: push turns the leaf and stamps the time,
// and animate later swings it shut. Animate is not given the game context, so it works from the
// stamp and not from the creatures.
struct Doors : ::testing::Test, Support::Building::BuildingWorld {
    Doors() {
        Platform::Engine::SceneObject& root = main.CreateObject("Door");
        Platform::Engine::SceneObject& hinge = root.CreateChild("Hinge");
        leaf = &hinge.CreateChild("Leaf");
        collider = &hinge.AddBehaviour<DoorColliderBehaviour>();
        // The limits are in degrees and must be set before Build, which copies them into the
        // door's component.
        collider->_minimum = -90.0f;
        collider->_maximum = 90.0f;
        collider->_door = leaf->GetRef();
        door = building.CreateEntity();
        collider->Build(*door);
        // The clock starts at 10, so a push in these tests is stamped 10 and later times read as
        // seconds after it.
        time.SetRealtimeSinceStartup(10.0);
    }

    // Makes a creature with the parts the push tests rely on: an id, a push force, a position and
    // the dead flag. Ids start at 101, so the stamp can be traced to one creature.
    GameEntity& Creature(Vector3 at, bool dead = false) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(InstanceId(100 + static_cast<std::int32_t>(++creatures)));
        creature.AddPushForce(1.0f);
        creature.AddPosition(at);
        creature.isDead(dead);
        return creature;
    }

    // Reads the angle from the scene object and not from the entity. The leaf points along +z when
    // shut, so a positive angle means that it has turned towards +x.
    float LeafAngle() {
        const Vector3 forward = leaf->LocalRotation() * Vector3{0.0f, 0.0f, 1.0f};
        return std::atan2(forward.x, forward.z) * Platform::Mathf::Rad2Deg;
    }

    int creatures = 0;
    Platform::Engine::SceneObject* leaf = nullptr;
    DoorColliderBehaviour* collider = nullptr;
    BuildingEntity* door = nullptr;
    PushDoorAwaySystem push{{building, game, time}};
    AnimateDoorSystem animate{{building, time}};
};

TEST_F(Doors, BuildGivesTheColliderAndAClosedLeaf) {
    ASSERT_TRUE(door->hasDoorCollider());
    EXPECT_EQ(door->doorCollider().Reference.Get(), collider);
    // The fixture sets no radius, so the 0.5 comes from the behaviour.
    EXPECT_FLOAT_EQ(door->doorCollider().Radius, 0.5f);
    EXPECT_FLOAT_EQ(door->doorCollider().Maximum, 90.0f);
    EXPECT_FLOAT_EQ(door->doorRotation().Angle, 0.0f);
}

// Leaf along +z from the hinge at the origin, 1 long.
TEST_F(Doors, PushesByDistanceFromTheHinge) {
    // The creature stands at x 0.3, z 0.95, and the leaf ends up pointing at x -0.05, z 0.95. That
    // is about -3.01 degrees, a turn away from the creature.
    const float edge = std::atan2(-0.05f, 0.95f) * Platform::Mathf::Rad2Deg;
    struct Case {
        const char* name;
        Vector3 at;
        // How far the creature itself is shifted. The push works both ways, so a case can move the
        // creature, turn the leaf, or do both.
        float moved;
        bool turned;
        float angle;
    };
    // Close to the hinge the creature is shifted more (0.0875) and the leaf stays put; further out
    // it is shifted less (0.02625) and the leaf turns. A creature exactly on the leaf's line has
    // no side to be pushed to, so nothing happens.
    const std::vector<Case> cases = {
        {"on the hinge", {0.05f, 0.0f, 0.0f}, 0.0f, false, 0.0f},
        {"near the hinge", {0.3f, 0.0f, 0.0f}, 0.0875f, false, 0.0f},
        {"beside the leaf", {0.3f, 0.0f, 0.95f}, 0.02625f, true, edge},
        {"leaf misses it", {0.6f, 0.0f, 0.5f}, 0.0f, false, 0.0f},
        {"too far", {1.2f, 0.0f, 0.9f}, 0.0f, false, 0.0f},
        {"on the leaf's line", {0.0f, 0.0f, 0.9f}, 0.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        // The door is shared by the cases, so its angle and stamp are reset first.
        door->ReplaceDoorRotation(0.0f);
        if (door->hasDoorColliderTimestamp()) door->RemoveDoorColliderTimestamp();
        GameEntity& creature = Creature(c.at);
        push.Execute();
        const Vector3 now = creature.position().Vector;
        EXPECT_NEAR((now - c.at).Magnitude(), c.moved, 1e-5f) << c.name;
        // On the hinge or on the leaf's line there is little or no direction to normalise, so the
        // position is checked for NaN and infinity.
        EXPECT_TRUE(std::isfinite(now.x) && std::isfinite(now.z)) << c.name;
        EXPECT_EQ(door->hasDoorColliderTimestamp(), c.turned) << c.name;
        EXPECT_NEAR(door->doorRotation().Angle, c.angle, 1e-3f) << c.name;
        if (c.turned) {
            EXPECT_FLOAT_EQ(door->doorColliderTimestamp().Value, 10.0f);
            // The stamp also records who pushed the leaf last.
            EXPECT_EQ(door->doorColliderTimestamp().LastCollision, creature.id().Value);
        }
        // Removed so that it does not push the door in the next case.
        creature.Destroy();
    }
}

// The dead creature stands where a living one turns the leaf in the test above, so the flag alone
// makes the difference.
TEST_F(Doors, ADeadCreaturePushesNothing) {
    GameEntity& creature = Creature({0.3f, 0.0f, 0.95f}, true);
    push.Execute();
    EXPECT_FALSE(door->hasDoorColliderTimestamp());
    EXPECT_EQ(creature.position().Vector, (Vector3{0.3f, 0.0f, 0.95f}));
}

TEST_F(Doors, APushPastTheLimitStopsThere) {
    // This creature mirrors the one that turns the leaf by about -3.01 degrees, so its push would
    // reach about +3.01. The maximum of 2 cuts it short.
    door->ReplaceDoorCollider(door->doorCollider().Reference, -90.0f, 2.0f, 0.5f);
    Creature({-0.3f, 0.0f, 0.95f});
    push.Execute();
    EXPECT_FLOAT_EQ(door->doorRotation().Angle, 2.0f);
}

TEST_F(Doors, APushedLeafHoldsThenSwingsShut) {
    Creature({0.3f, 0.0f, 0.95f});
    push.Execute();
    const float pushed = door->doorRotation().Angle;
    // Without a real push the later checks would compare zero with zero and pass for nothing.
    ASSERT_LT(pushed, -1.0f);
    time.SetRealtimeSinceStartup(10.25);
    animate.Execute();
    // After 0.25 s the leaf is still at the full angle. At 0.75 s three quarters of it are left,
    // about -2.26 of -3.01 degrees, and by 1.01 s it is shut and the stamp is gone.
    EXPECT_NEAR(LeafAngle(), pushed, 1e-3f);
    EXPECT_TRUE(door->hasDoorColliderTimestamp());
    time.SetRealtimeSinceStartup(10.75);
    animate.Execute();
    EXPECT_NEAR(door->doorRotation().Angle, pushed * 0.75f, 1e-3f);
    EXPECT_NEAR(LeafAngle(), pushed * 0.75f, 1e-3f);
    EXPECT_TRUE(door->hasDoorColliderTimestamp());
    time.SetRealtimeSinceStartup(11.01);
    animate.Execute();
    EXPECT_FLOAT_EQ(door->doorRotation().Angle, 0.0f);
    EXPECT_NEAR(LeafAngle(), 0.0f, 1e-4f);
    EXPECT_FALSE(door->hasDoorColliderTimestamp());
}

// At 0.9 s the swing would normally still be running. An angle as small as 1.5 degrees counts as
// shut, so the stamp is removed before the time is up.
TEST_F(Doors, ASmallAngleEndsTheSwingEarly) {
    door->ReplaceDoorColliderTimestamp(10.0f, 1.5f, InstanceId(1));
    door->ReplaceDoorRotation(1.5f);
    time.SetRealtimeSinceStartup(10.9);
    animate.Execute();
    EXPECT_FALSE(door->hasDoorColliderTimestamp());
}

TEST_F(Doors, TheShippedDoorsLeafSwingsForACreatureBesideIt) {
    const std::shared_ptr<BuildingPrefabsDatabase> shipped = ShippedBuildingTemplates();
    // Find returns null for an id without a template, so the pointer is checked before it is used.
    const BuildingPrefab* prefab = shipped->Find(BuildingId("Door.Wood"));
    ASSERT_NE(prefab, nullptr);
    Platform::Engine::SceneObject& view = main.CreateObject("Door.Wood");
    // The template fills the empty view with its objects and behaviours; the next step needs the
    // BuildingPrefabBehaviour that it adds.
    prefab->Prefab(view);
    BuildingEntity& shippedDoor = *building.CreateEntity();
    view.GetBehaviour<BuildingPrefabBehaviour>()->Build(shippedDoor);
    ASSERT_TRUE(shippedDoor.hasDoorCollider());
    door->RemoveDoorCollider(); // only the shipped door is pushed
    GameEntity& creature = Creature({0.3f, 0.0f, 0.3f});
    push.Execute();
    ASSERT_TRUE(shippedDoor.hasDoorColliderTimestamp());
    // About +3.58 degrees: here the leaf turns the other way. The creature is shifted by 0.02625,
    // the same as beside the test door's leaf.
    EXPECT_NEAR(shippedDoor.doorRotation().Angle, std::atan2(0.05f, 0.8f) * Platform::Mathf::Rad2Deg, 1e-3f);
    EXPECT_NEAR(creature.position().Vector.z, 0.3f + 0.02625f, 1e-5f);
}

// The fixture is the cut's listener itself. Its callbacks are empty because the tests read the
// cut's enabled state directly.
struct Cuts : ::testing::Test, Support::Building::BuildingWorld, Platform::Nav::INavCutListener {
    void OnCutChanged(Platform::Nav::NavCutBehaviour&) override {}
    void OnCutRemoved(Platform::Nav::NavCutBehaviour&) override {}
};

TEST_F(Cuts, PlacingAndMovingSwitchTheCursorPiecesCutOff) {
    building.octreeEntity()->AddBuildingMode(EBuildingMode::Standby);
    Platform::Engine::SceneObject& view = main.CreateObject("Piece");
    auto& cut = view.AddBehaviour<Platform::Nav::NavCutBehaviour>(*this, Platform::Nav::CutShape{});
    BuildingEntity& piece = *building.CreateEntity();
    piece.AddNavmeshCut(view.GetBehaviourRefTo(cut));
    // The cursor marks this as the piece being placed, the one whose cut is to be switched.
    piece.AddCursor(Vector3{});
    SwitchActiveBuildingNavmeshCutSystem system{{building}};
    // The cut is off only in Move and Create. The steps alternate between off and on up to
    // Standby, so the system has to switch it both ways.
    const std::vector<std::pair<EBuildingMode, bool>> steps = {{EBuildingMode::Move, false},
                                                               {EBuildingMode::Edit, true},
                                                               {EBuildingMode::Create, false},
                                                               {EBuildingMode::Standby, true},
                                                               {EBuildingMode::None, true}};
    for (const auto& [mode, enabled] : steps) {
        building.ReplaceBuildingMode(mode);
        system.Execute();
        EXPECT_EQ(cut.enabled(), enabled) << ToString(mode);
    }
}

// The update is due at the stamp plus the delay: 5 + 2 = 7. Nothing is queued at 6.5, and exactly
// 7.0 is late enough.
TEST_F(Cuts, AMarkedPieceUpdatesTheGraphsOnceItsDelayIsOver) {
    Platform::Nav::NavigationService service{host, layers};
    Platform::Nav::ActiveNavigation navigation;
    navigation.Service(&service);
    DelayedUpdateNavmeshSystem system{{building, time, navigation}};
    BuildingEntity& piece = *building.CreateEntity();
    const Platform::Bounds box{{1.0f, 0.0f, 2.0f}, {0.5f, 0.5f, 0.5f}};
    piece.AddUpdateNavmesh(5.0f, 2.0f, box);
    std::vector<Platform::Bounds> updates;
    time.SetRealtimeSinceStartup(6.5);
    system.Execute();
    service.PendingUpdates(updates);
    EXPECT_TRUE(updates.empty());
    // The mark must stay until the update is sent, or the graphs would never learn of the change.
    EXPECT_TRUE(piece.hasUpdateNavmesh());
    time.SetRealtimeSinceStartup(7.0);
    system.Execute();
    service.PendingUpdates(updates);
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0], box);
    // Removing the mark is what keeps the update from being sent again on the next run.
    EXPECT_FALSE(piece.hasUpdateNavmesh());
    // The navigation was given a plain pointer to a local service, so it is cleared before that
    // service goes away.
    navigation.Service(nullptr);
}

} // namespace

} // namespace DoorsTest
