// The player walks the City on its locomotion clip's root motion; the joystick takes over; the
// camera publishes its frustum every frame; a crowd's frame allocates nothing; every creature's view
// walks its path the same way, and an animal told only to die lies still until it is revived.

#include "CityFixture.h"
#include "creatures/views/AnimationPlayerVariants.h"
#include "platform/core/LogSink.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace {

using MotionTests::CityWalk;
using Platform::Vector2;
using Platform::Vector3;

class CityMotion : public ::testing::Test, public CityWalk {
protected:
    // A creature shown by the view its registered template builds, linked as a location links it.
    GameEntity& FromTemplate(std::string_view key, const Vector3& position) {
        auto handle = engine.assets.InstantiateAsync(key);
        engine.loop.RunFrame();
        EXPECT_TRUE(handle.Succeeded()) << key;
        Platform::Engine::SceneObject& object = *handle.Result().Get();
        GameEntity& agent = Creature(position);
        Ecs::Games::Agents::SetMovementSpeed(agent, BaseSpeed);
        auto& view = *object.GetBehaviour<Ecs::Games::Behaviours::AnimalBehaviour>();
        agent.AddBehaviour(view.Handle());
        view.Link(agent);
        for (const auto& child : view.Children()) child.Get()->Link(agent);
        return agent;
    }

    // Frames until the creature has reached its destination and let its path go; false after 1500.
    bool Arrive(GameEntity& agent) {
        for (int frames = 0; frames < 1500; ++frames) {
            if (agent.isDestinationReached() && !agent.hasPath() && frames >= 3) return true;
            Frame();
        }
        return false;
    }
};

TEST_F(CityMotion, ThePlayerWalksToItsDestinationOnRootMotionAndTheJoystickTakesOver) {
    ASSERT_TRUE(loaded);
    Platform::Engine::SceneObject& lens = engine.host.CreateObject("Lens");
    auto& camera = lens.AddBehaviour<Platform::Cameras::Camera>();
    GameEntity& cameraEntity = *game.CreateEntity();
    cameraEntity.isCamera(true);
    cameraEntity.AddActualCamera(lens.GetBehaviourRefTo(camera));

    const Vector3 start{1.5f, 0.0f, 2.0f};
    const Vector3 goal{10.0f, 0.0f, 14.0f}; // round the corner of the City's L
    GameEntity& player = Shown(start, true);
    const Platform::Engine::SceneObject& view = player.behaviour().Component.Get()->Owner();
    Frame(); // the stick at rest is applied once
    player.AddDestination(goal);

    int frames = 0;
    bool published = true;
    while (!player.isDestinationReached() || player.hasPath() || frames < 3) {
        Frame();
        published = published && cameraEntity.hasCameraFrustum();
        ASSERT_LT(++frames, 1500) << "never arrived";
        ASSERT_LT(service->GetNearest(player.position().Vector).distance, 0.5f) << "off the mesh at frame " << frames;
    }
    EXPECT_TRUE(published) << "the frustum is there every frame";
    EXPECT_FALSE(player.isMovementInterrupted());
    const Vector3 end = navigation.ClosestPointOnNavmesh(service.get(), goal);
    EXPECT_LT((player.position().Vector - end).Magnitude(), 0.5f);
    EXPECT_EQ(view.LocalPosition(), player.position().Vector) << "the view follows the body";
    // About 16 m at the walk's 1.6 m/s, once the walk has picked up.
    EXPECT_GT(frames, 90);

    Steer({0.0f, -1.0f}); // back along -z
    const Vector3 before = player.position().Vector;
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_LT(player.position().Vector.z, before.z - 1.0f);
    EXPECT_GT(player.movementTangentSpeed().Forward, 0.0f) << "turned to face the stick";
}

TEST_F(CityMotion, AFrameOfFiftyWalkingCreaturesAllocatesNothingAfterWarmUp) {
    ASSERT_TRUE(loaded);
    Platform::LogCapture quiet; // the footstep events nobody handles here are told once per clip
    std::vector<GameEntity*> crowd;
    for (int i = 0; i < 50; ++i) {
        GameEntity& walker =
            Shown({1.0f + 0.15f * static_cast<float>(i % 10), 0.0f, 1.0f + 0.3f * static_cast<float>(i / 10)}, i == 0);
        walker.isNavigationAgent(true);
        walker.AddDestination({10.0f, 0.0f, 14.0f});
        crowd.push_back(&walker);
    }
    for (int i = 0; i < 20; ++i) Frame();
    for (GameEntity* walker : crowd) ASSERT_TRUE(walker->hasPath());
    const Vector3 before = crowd.back()->position().Vector;

    Support::Counting::Scope scope;
    for (int i = 0; i < 10; ++i) Frame();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_GT((crowd.back()->position().Vector - before).Magnitude(), 0.2f) << "they did walk";
}

// Before their views had a model, creatures with a path stood where they were made.
TEST_F(CityMotion, EveryCreaturesViewWalksItsPathOnItsModelsRootMotion) {
    ASSERT_TRUE(loaded);
    Ecs::Views::RegisterGameTemplates(engine.assets, &animation);
    const Vector3 goal{10.0f, 0.0f, 14.0f}; // round the corner of the City's L
    const Vector3 end = navigation.ClosestPointOnNavmesh(service.get(), goal);
    float x = 1.0f;
    for (std::string_view key : Ecs::Views::CreatureTemplateKeys()) {
        SCOPED_TRACE(std::string(key));
        GameEntity& creature = FromTemplate(key, {x, 0.0f, 2.0f});
        x += 0.5f;
        ASSERT_TRUE(creature.hasAnimationPlayer()) << "the model's player reaches the entity";
        creature.isNavigationAgent(true);
        creature.AddDestination(goal);
        ASSERT_TRUE(Arrive(creature)) << "never arrived";
        EXPECT_LT((creature.position().Vector - end).Magnitude(), 0.5f);
        EXPECT_EQ(creature.behaviour().Component.Get()->Owner().LocalPosition(), creature.position().Vector);
    }
}

// A turret's view animates on the base layers of its own driver, which takes no hit reaction; the
// walker's is an animal's.
TEST_F(CityMotion, TheTurretsViewHasATurretsModelAndTheWalkersAnAnimals) {
    ASSERT_TRUE(loaded);
    Ecs::Views::RegisterGameTemplates(engine.assets, &animation);
    using Ecs::Games::Behaviours::AnimalAnimationPlayerBehaviour;
    using Ecs::Games::Behaviours::TurretAnimationPlayerBehaviour;
    GameEntity& turret = FromTemplate("Prefabs/Creatures/Turret", {1.0f, 0.0f, 2.0f});
    GameEntity& walker = FromTemplate("Prefabs/Creatures/Walker", {2.0f, 0.0f, 2.0f});
    const Platform::Engine::SceneObject& turretView = turret.behaviour().Component.Get()->Owner();
    const Platform::Engine::SceneObject& walkerView = walker.behaviour().Component.Get()->Owner();
    EXPECT_TRUE(turret.hasAnimationPlayer());
    EXPECT_NE(turretView.GetBehaviourInChildren<TurretAnimationPlayerBehaviour>(), nullptr);
    EXPECT_EQ(turretView.GetBehaviourInChildren<AnimalAnimationPlayerBehaviour>(), nullptr);
    EXPECT_NE(walkerView.GetBehaviourInChildren<AnimalAnimationPlayerBehaviour>(), nullptr);
    EXPECT_EQ(walkerView.GetBehaviourInChildren<TurretAnimationPlayerBehaviour>(), nullptr);
}

// The injured dog is told "Death" with no clip: an animal's view plays its own death clip, logs
// nothing and holds still on its path; revived, it walks on.
TEST_F(CityMotion, AnAnimalToldOnlyToDieLiesStillAndWalksOnOnceRevived) {
    ASSERT_TRUE(loaded);
    Ecs::Views::RegisterGameTemplates(engine.assets, &animation);
    Ecs::Games::OnAnimationClipChangedGameSystem clipListeners(game);
    Platform::LogCapture logs;
    GameEntity& dog = FromTemplate("Prefabs/Creatures/Dog", {1.5f, 0.0f, 2.0f});
    for (int i = 0; i < 5; ++i) Frame();
    dog.ReplaceAnimationClip("Death", nullptr);
    clipListeners.Execute();
    for (int i = 0; i < 10; ++i) Frame(); // the walk's last steps leave the smoothed speed
    dog.isNavigationAgent(true);
    dog.AddDestination({10.0f, 0.0f, 14.0f});
    const Vector3 lying = dog.position().Vector;
    for (int i = 0; i < 60; ++i) Frame();
    ASSERT_TRUE(dog.hasPath());
    EXPECT_LT((dog.position().Vector - lying).Magnitude(), 0.01f) << "a dead body has no root motion";
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);

    dog.ReplaceAnimationClip("Revive", nullptr);
    clipListeners.Execute();
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_GT((dog.position().Vector - lying).Magnitude(), 1.0f) << "up again, it walks its path";
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Error), 0u);
}

} // namespace
