/*
 * Moves a kinematic capsule into and out of a trigger box between frames and reads the contacts
 * back from a journal of text lines. The fixture builds both objects on the world's physics, and
 * the tests then only run the loop. Teardown destroys the objects before the world whose physics
 * they were built on.
 */
#include "app/LocationWorld.h"

#include "platform/physics/Collider.h"
#include "platform/physics/RigidBody.h"
#include "support/engine/HeadlessEngine.h"
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

namespace Engine = Platform::Engine;
namespace Physics = Platform::Physics;
using Platform::Vector3;

using Lines = std::vector<std::string>;

// A location's exit trigger and the player walking into it, played by the frame loop alone: the
// exits, rooms and traps of a location only work when the world's contacts step with the frames.
class LocationWorldTest : public ::testing::Test {
protected:
    LocationWorldTest()
        : scene(engine.host.AddScene("Location")), world(std::make_unique<Ecs::Bootstrap::LocationWorld>(
                                                       engine.host, engine.loop, Support::Physics::GameLayers())) {
        Engine::SceneObject& exit = scene.CreateObject("Exit");
        exit.LocalPosition({0, 1, 0});
        exit.AddBehaviour<Physics::BoxCollider>(world->Physics(), Vector3{}, Vector3{2, 2, 2}).isTrigger(true);
        exit.AddBehaviour<Support::Physics::ContactJournal>(lines);
        player = &scene.CreateObject("Player");
        // At x = 6 the capsule, 0.35 in radius, reaches no nearer than x = 5.65, clear of the box
        // around x = 0, so the journal starts empty.
        player->LocalPosition({6, 0, 0});
        player->AddBehaviour<Physics::RigidBody>(world->Physics()).isKinematic(true);
        player->AddBehaviour<Physics::CapsuleCollider>(world->Physics(), Vector3{0.0f, 0.9f, 0.0f}, 0.35f, 1.8f);
    }
    // Also runs after the test that has already done both steps itself: DestroyAll then meets an
    // emptied host, and resetting a null pointer does nothing.
    ~LocationWorldTest() override {
        engine.host.DestroyAll();
        world.reset();
    }

    // Declared before scene and world, since members are initialised in declaration order and both
    // are built from engine.
    Support::Engine::HeadlessEngine engine;
    Engine::Scene& scene;
    std::unique_ptr<Ecs::Bootstrap::LocationWorld> world;
    Engine::SceneObject* player = nullptr;
    std::vector<std::string> lines;
};

TEST_F(LocationWorldTest, TheFramesTellTheExitWhoStepsInAndOut) {
    engine.loop.RunFrames(2);
    EXPECT_EQ(lines, Lines{});
    player->LocalPosition({0, 0, 0});
    engine.loop.RunFrames(2);
    EXPECT_EQ(lines, Lines{"Exit Enter:Player"});
    player->LocalPosition({6, 0, 0});
    engine.loop.RunFrames(1);
    EXPECT_EQ(lines, (Lines{"Exit Enter:Player", "Exit Exit:Player"}));
}

TEST_F(LocationWorldTest, AWorldThatIsGoneLeavesTheLoopRunning) {
    engine.host.DestroyAll();
    engine.loop.RunFrames(1);
    world.reset();
    EXPECT_EQ(engine.loop.RunFrames(3), 3);
    EXPECT_EQ(engine.loop.UnhandledErrorCount(), 0);
}

} // namespace
