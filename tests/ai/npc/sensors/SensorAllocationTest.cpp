// A sensor run allocates nothing once warm: its buffers and the creatures' hearing lists are kept.

#include "SensorsWorld.h"

#include "ai/npc/sensors/NoiseSourceSystems.h"
#include "ai/npc/sensors/NpcExecuteSensorSystem.h"
#include "ecs/Game/GameMatcher.h"
#include "support/core/CountingScope.h"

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

} // namespace
} // namespace SensorsTests
