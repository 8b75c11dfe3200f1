/*
 * Runs the camera systems one at a time, with no scene loaded and no project started. Apart from
 * the linking test, each test builds structures and engine objects, changes components or calls
 * the context extension, runs a system through React or RunOnce, and reads the result back from
 * the objects or entities. The priority and target systems belong to the fixture and work on the
 * same structure context as the tests, while the view and point-of-interest systems are made
 * inside their own tests. Order matters: the change comes first, then the run whose effect is
 * asserted.
 */
#include "ContextsFixture.h"

#include "platform/camera/DollyCart.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/Time.h"
#include "world/structures/plan/StructureContextExtension.h"
#include "world/structures/view/Cameras.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace CamerasTest {

using Ecs::Structures::CameraBehaviour;
using Ecs::Structures::StructureContextExtension;
using Platform::Vector3;

struct Cameras : StructuresTest::ContextsFixture {
    // Plain pointers that own nothing: the entity comes from the structure context, the other
    // three sit on one object of the host.
    struct Shot {
        StructureEntity* entity;
        CameraBehaviour* behaviour;
        Platform::Cameras::VirtualCamera* camera;
        Platform::Cameras::DollyCart* cart;
    };

    // The object and the entity share the name, and that name is what the tests later pass to
    // ActivateCamera.
    Shot Camera(const std::string& name, const Vector3& at = {}) {
        auto& object = host.CreateObject(name);
        object.LocalPosition(at);
        auto& camera = object.AddBehaviour<Platform::Cameras::VirtualCamera>();
        auto& cart = object.AddBehaviour<Platform::Cameras::DollyCart>();
        // The track runs from z 0 to z 10, so the positions 6 and 4 set by the tests differ from
        // the start, 0, where a restarted cart returns.
        cart.Track({{0, 0, 0}, {0, 0, 10}});
        auto& behaviour =
            object.AddBehaviour<CameraBehaviour>(std::vector<Ecs::Structures::StructureChildRef>{},
                                                 object.GetBehaviourRefTo(camera), object.GetBehaviourRefTo(cart));
        StructureEntity& entity = Structure(name, Ecs::Structures::EStructureType::Camera);
        entity.AddBehaviour(object.GetBehaviourRef(behaviour));
        // Once linked, the entity is marked and the camera is off, before any system has run; the
        // first test rests on this.
        behaviour.Link(entity);
        return {&entity, &behaviour, &camera, &cart};
    }

    // A box-shaped view: x within 0..10, y within -10..10, z within 0..4.
    void BoxView() {
        // A point is inside a plane when normal · point + distance is at least 0. For the second
        // plane that is -x + 10 >= 0, so x <= 10; the normals therefore point into the box.
        game.SetCameraFrustum(
            std::make_shared<std::vector<Platform::Plane>>(std::vector<Platform::Plane>{{{1.0f, 0.0f, 0.0f}, 0.0f},
                                                                                        {{-1.0f, 0.0f, 0.0f}, 10.0f},
                                                                                        {{0.0f, 1.0f, 0.0f}, 10.0f},
                                                                                        {{0.0f, -1.0f, 0.0f}, 10.0f},
                                                                                        {{0.0f, 0.0f, 1.0f}, 0.0f},
                                                                                        {{0.0f, 0.0f, -1.0f}, 4.0f}}));
    }

    // The base's contexts exist before these members, so the systems can take the structure
    // context here. Destruction goes the other way: systems, then host with its objects, then
    // contexts.
    Platform::Engine::SceneHost host;
    Ecs::Structures::CameraPrioritySystem priority{structures};
    Ecs::Structures::CameraTargetSystem target{structures};
};

TEST_F(Cameras, ALinkedCameraIsMarkedAndWaitsSwitchedOff) {
    const Shot a = Camera("Outdoor.A");
    EXPECT_TRUE(a.entity->isVirtualCamera());
    EXPECT_FALSE(a.camera->IsEnabled());
}

TEST_F(Cameras, TheViewPassesInOneFrameAndTheNewCartStartsAgain) {
    const Shot a = Camera("Outdoor.A");
    const Shot b = Camera("Outdoor.B");
    StructureContextExtension::ActivateCamera(structures, "Outdoor.A");
    StructuresTest::React(priority);
    EXPECT_TRUE(a.camera->IsEnabled());
    EXPECT_EQ(a.camera->Priority(), 1000);
    EXPECT_FALSE(b.camera->IsEnabled());

    // Moves the cart off its start, so that the 0 expected after activation can only come from a
    // restart.
    b.cart->Position(6.0f);
    StructureContextExtension::ActivateCamera(structures, "Outdoor.B");
    StructuresTest::React(priority);
    EXPECT_TRUE(a.camera->IsEnabled()) << "a camera that gave the view back stays on, at the bottom";
    EXPECT_EQ(a.camera->Priority(), -1000);
    EXPECT_EQ(b.camera->Priority(), 1000);
    EXPECT_EQ(b.cart->Position(), 0.0f);

    // With no camera active, the last one drops to the bottom priority too, and no other camera
    // has to take its place.
    StructureContextExtension::DeactivateCamera(structures);
    StructuresTest::React(priority);
    EXPECT_EQ(b.camera->Priority(), -1000);
}

TEST_F(Cameras, ActivatingTheActiveCameraAgainChangesNothing) {
    const Shot a = Camera("Outdoor.A");
    StructureContextExtension::ActivateCamera(structures, "Outdoor.A");
    StructuresTest::React(priority);
    // 4 and 7 serve as markers. A second activation that took effect would put the cart back to 0
    // and the priority to 1000, so finding both unchanged shows that nothing was applied again.
    a.cart->Position(4.0f);
    a.camera->Priority(7);
    EXPECT_EQ(&StructureContextExtension::ActivateCamera(structures, "Outdoor.A"), a.entity);
    StructuresTest::React(priority);
    EXPECT_EQ(a.camera->Priority(), 7);
    EXPECT_EQ(a.cart->Position(), 4.0f);
}

TEST_F(Cameras, ATargetIsFollowedFromWhereTheCameraStandsAndLookedAt) {
    // The offset is the camera's position minus the target's: (0, 5, 0) - (10, 0, 0) = (-10, 5,
    // 0). Following with it leaves the camera where it stood.
    const Shot a = Camera("Outdoor.A", {0, 5, 0});
    auto& player = host.CreateObject("Player");
    player.LocalPosition({10, 0, 0});
    a.entity->AddCameraTarget(player.GetRef());
    StructuresTest::React(target);
    EXPECT_EQ(a.camera->Follow.Get(), &player);
    EXPECT_EQ(a.camera->LookAt.Get(), &player);
    EXPECT_EQ(a.camera->FollowOffset, (Vector3{-10, 5, 0}));

    // Taking the target away does not clear Follow: the camera keeps the last object it was given.
    a.entity->RemoveCameraTarget();
    StructuresTest::React(target);
    EXPECT_EQ(a.camera->Follow.Get(), &player);
}

TEST_F(Cameras, StructuresLearnWhetherTheBoxAroundThemTouchesTheView) {
    Ecs::Structures::SetStructureInCameraFrustumSystem system({game, structures});
    StructureEntity& inside = Structure("Inside");
    inside.AddPosition(Vector3{5, 0, 2});
    StructureEntity& justOutside = Structure("JustOutside");
    // The box reaches 2 units each way from the position. Around x = -1.5 it spans -3.5 to 0.5 and
    // crosses the view's edge at 0; around x = -2.5 it ends at -0.5 and stays outside.
    justOutside.AddPosition(Vector3{-1.5f, 0, 2});
    StructureEntity& away = Structure("Away");
    away.AddPosition(Vector3{-2.5f, 0, 2});
    // Has no position, so there is no box to test and its flag must stay false.
    StructureEntity& unplaced = Structure("Unplaced");

    StructuresTest::RunOnce(system);
    EXPECT_FALSE(inside.isInCameraFrustum()) << "no published view: everything is outside";

    BoxView();
    StructuresTest::RunOnce(system);
    EXPECT_TRUE(inside.isInCameraFrustum());
    EXPECT_TRUE(justOutside.isInCameraFrustum()) << "the 4-unit box reaches into the view";
    EXPECT_FALSE(away.isInCameraFrustum());
    EXPECT_FALSE(unplaced.isInCameraFrustum());

    game.RemoveCameraFrustum();
    StructuresTest::RunOnce(system);
    EXPECT_FALSE(inside.isInCameraFrustum());
}

TEST_F(Cameras, ThePlayerLooksAtTheNearestActivePointAheadEachTimeTheTimerWraps) {
    Platform::Engine::EngineTime time;
    Ecs::Structures::PointOfInterestSystem system({game, structures, time});
    GameEntity& player = *game.CreateEntity();
    player.isPlayer(true);
    // A rotation of 0 faces along +z, which makes z = -1 behind the player.
    player.AddPosition(Vector3{0, 0, 0});
    player.AddRotation(0.0f);
    const auto point = [&](const std::string& name, const Vector3& at) -> StructureEntity& {
        StructureEntity& entity = Structure(name);
        entity.AddPosition(at);
        // The point lies 1 above the structure's position, so the assertion on LookAt can tell
        // which of the two was copied.
        entity.AddPointOfInterest(at + Vector3{0, 1, 0});
        entity.isActive(true);
        return entity;
    };
    point("Far", {0, 0, 6});
    StructureEntity& near = point("Near", {0.5f, 0, 3});
    point("Behind", {0, 0, -1});
    // At about 2.2 units this is closer than Near at about 3.0, but it lies some 63 degrees off
    // the player's facing against Near's 9 or so. Distance alone would pick the wrong structure.
    point("Aside", {2, 0, 1});

    time.BeginFrame(0.1);
    StructuresTest::RunOnce(system);
    EXPECT_FALSE(player.hasLookAt()) << "the look-up waits for the timer";
    time.BeginFrame(0.1);
    StructuresTest::RunOnce(system);
    ASSERT_TRUE(player.hasLookAt());
    EXPECT_EQ(player.lookAt().Position, (Vector3{0.5f, 0, 3})) << "the structure's position, not its point";

    // Leaves Near as the sole active candidate and then puts it behind the player, so the next
    // look-up finds nothing and has to remove the earlier LookAt.
    for (StructureEntity* entity : structures.GetEntities()) entity->isActive(false);
    near.isActive(true);
    near.ReplacePosition(Vector3{0, 0, -3});
    // One frame as long as the first two together, enough to wrap the timer again.
    time.BeginFrame(0.2);
    StructuresTest::RunOnce(system);
    EXPECT_FALSE(player.hasLookAt());
}

} // namespace CamerasTest
