// A sensor run allocates nothing once warm: its buffers and the creatures' hearing lists are kept.

#include "SensorsWorld.h"

#include "ai/npc/sensors/NoiseSourceSystems.h"
#include "ai/npc/sensors/NpcExecuteSensorSystem.h"
#include "ai/npc/sensors/NpcPushAwaySystems.h"
#include "ecs/Game/GameMatcher.h"
#include "support/core/CountingScope.h"

#include <cmath>

#include <gtest/gtest.h>

namespace SensorsTests {
namespace {

TEST(SensorAllocation, ASensorRunOverFiftyCreaturesAndTenNoisesAllocatesNothingAfterWarmUp) {
    SensorsWorld world;
    Ecs::Npc::NpcExecuteSensorSystem sensors({world.game, {&world.hearing}});
    Ecs::Npc::CheckNoiseSourceLifetimeSystem lifetime({world.game, world.time});
    for (int i = 0; i < 50; ++i) {
        const Vector3 at{0.2f * static_cast<float>(i % 50) + 0.5f, 0.0f, 0.5f + 0.06f * static_cast<float>(i)};
        GameEntity& creature = world.Listener(100 + i, at, 6.0f, {ETeam::Player, ETeam::Military},
                                              i % 2 == 0 ? ETeam::Mutants : ETeam::Military);
        creature.ReplaceLoudness(1.0f, 1.0f);
    }
    world.Creature(1, {6.0f, 0.0f, 2.0f}, ETeam::Player);
    for (int i = 0; i < 10; ++i) {
        GameEntity& noise = world.Noise(200 + i, {1.0f + static_cast<float>(i), 0.0f, 3.0f});
        noise.AddDuration(1000.0f);
    }
    for (int frame = 0; frame < 3; ++frame) {
        sensors.Execute();
        lifetime.Execute();
    }

    std::size_t heard = 0;
    Support::Counting::Scope scope;
    for (int frame = 0; frame < 10; ++frame) {
        world.time.SetRealtimeSinceStartup(0.1 * frame);
        sensors.Execute();
        lifetime.Execute();
    }
    const std::size_t allocations = scope.Count();
    for (GameEntity* creature : world.game.GetGroup(GameMatcher::Hearing()))
        heard += creature->hearingList().List.size();
    EXPECT_EQ(allocations, 0u);
    EXPECT_GT(heard, 50u);
}

// A crowd that gathers in a new shape packs more bodies into some cells of the pushing grid than
// they ever held; refiling them as they push each other takes no storage.
TEST(SensorAllocation, PushingACrowdIntoANewShapeAllocatesNothing) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Ecs::Npc::NpcPushAwaySystem crowd{{game}};
    constexpr int Count = 80;
    std::vector<GameEntity*> bodies;
    for (int i = 0; i < Count; ++i) {
        GameEntity& body = *game.CreateEntity();
        body.AddId(InstanceId(100 + i));
        body.AddPosition(Vector3{});
        body.AddPushForce(0.5f);
        body.AddPushRadius(0.5f);
        body.isVisible(true);
        body.isInCameraFrustum(true);
        bodies.push_back(&body);
    }
    // Set in place, not replaced, so that only the pushes' own replaces run.
    const auto place = [&](auto at) {
        for (int i = 0; i < Count; ++i)
            bodies[static_cast<std::size_t>(i)]->position().Vector = at(static_cast<float>(i));
        crowd.Execute();
    };
    const auto spread = [&] {
        place([](float i) { return Vector3{5.0f * std::fmod(i, 9.0f), 0, 5.0f * std::floor(i / 9.0f)}; });
    };
    const auto line = [&] { place([](float i) { return Vector3{0.025f * i, 0, 0}; }); };
    const auto square = [&] {
        place([](float i) { return Vector3{0.25f * std::fmod(i, 9.0f), 0, 0.25f * std::floor(i / 9.0f)}; });
    };
    spread();
    for (int frame = 0; frame < 3; ++frame) line();

    const Support::Counting::Scope counted;
    for (int frame = 0; frame < 3; ++frame) square();
    line();
    spread();
    EXPECT_EQ(counted.Count(), 0u);

    square();
    float moved = 0.0f;
    for (int i = 0; i < Count; ++i) {
        const Vector3 at = bodies[static_cast<std::size_t>(i)]->position().Vector;
        moved = std::max(moved, std::abs(at.x - 0.25f * std::fmod(static_cast<float>(i), 9.0f)));
    }
    EXPECT_GT(moved, 0.0f) << "the packed crowd pushes itself apart";
}

// Listeners that a loud crowd closes in on, more of it within earshot each frame than ever before:
// their hearing lists and the sensor's buffers were sized for everything loud, so none grows.
TEST(SensorAllocation, ACrowdClosingInOnListenersAllocatesNothing) {
    SensorsWorld world;
    Ecs::Npc::NpcExecuteSensorSystem sensors({world.game, {&world.hearing}});
    constexpr int Crowd = 40;
    for (int i = 0; i < 5; ++i) world.Listener(100 + i, {0.5f * static_cast<float>(i), 0.0f, 0.5f}, 6.0f);
    std::vector<GameEntity*> crowd;
    for (int i = 0; i < Crowd; ++i) crowd.push_back(&world.Creature(200 + i, {40.0f, 0.0f, 40.0f}, ETeam::Player));
    const auto closeIn = [&](int i) {
        crowd[static_cast<std::size_t>(i)]->ReplacePosition(Vector3{0.1f * static_cast<float>(i), 0.0f, 1.0f});
        sensors.Execute();
    };
    closeIn(0);

    Support::Counting::Scope scope;
    for (int i = 1; i < Crowd; ++i) closeIn(i);
    const std::size_t allocations = scope.Count();
    EXPECT_EQ(allocations, 0u);
    for (GameEntity* listener : world.game.GetGroup(GameMatcher::Hearing()))
        EXPECT_EQ(listener->hearingList().List.size(), static_cast<std::size_t>(Crowd));
}

} // namespace
} // namespace SensorsTests
