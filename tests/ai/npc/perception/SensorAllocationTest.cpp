// A frame of the senses built here, over 50 creatures, the player and 10 noises, allocates nothing
// once its buffers and maps have grown.

#include "PerceptionWorld.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "ai/npc/perception/WarinessSystems.h"
#include "ecs/Shared/SharedContext.h"
#include "items/entities/timers/Timers.h"
#include "support/core/CountingScope.h"
#include "support/core/StillClock.h"

#include <gtest/gtest.h>

namespace SensorAllocationTest {
namespace {

using namespace PerceptionTests;
using Ecs::Games::LastKnown;

class PerceptionAllocation : public testing::Test, protected PerceptionWorld {
protected:
    void Frame() {
        time.BeginFrame(0.02);
        vision.Execute();
        visionWariness.Execute();
        hearingWariness.Execute();
        reset.Execute();
    }

    CoreTests::StillClock clock;
    Shared::SharedContextProvider shared{contexts.shared()};
    ::Storekeeper::Timers timers{clock, umpire, shared};
    Ecs::Npc::NpcVisionSystem vision{{game, time, active, physics.Physics(), physics.Physics().Layers()}};
    Ecs::Npc::NpcVisionWarinessSystem visionWariness{{game, umpire, time}};
    Ecs::Npc::NpcHearingWarinessSystem hearingWariness{{game, umpire, time}};
    Ecs::Npc::ResetWarinessStealthBuffSystem reset{{game, umpire, timers}};
};

TEST_F(PerceptionAllocation, ASteadyFrameAllocatesNothing) {
    Player(1, {0, 0, 0});
    Sheet(1, 2.0f);
    std::vector<LastKnown> noises;
    for (int i = 0; i < 10; ++i) {
        GameEntity& noise = *game.CreateEntity();
        noise.AddId(InstanceId(100 + i));
        noise.AddNoiseSource(0.0f);
        noise.AddPosition(Vector3{static_cast<float>(i), 0, 3});
        noises.emplace_back(InstanceId(100 + i), 0.3f, 0.0f, noise.position().Vector);
    }
    // Two sides in a ring round the player, facing it, a few metres apart.
    for (int i = 0; i < 50; ++i) {
        const float angle = static_cast<float>(i) * 7.2f;
        const float radians = angle * 0.017453292f;
        const float distance = 3.0f + static_cast<float>(i % 5);
        GameEntity& creature = Seer(200 + i, {std::sin(radians) * distance, 0, std::cos(radians) * distance},
                                    angle + 180.0f, 120.0f, 12.0f);
        // Quick enough that every entry grows past the forgetting line in one frame and stays.
        creature.ReplaceVision(120.0f, 12.0f, 0.5f, 2.0f);
        creature.ReplaceHearing(10.0f, Ecs::Games::EHearing::Linear, 0.5f, 2.0f);
        creature.ReplaceVisibility(1.0f);
        if (i % 2 == 1) {
            creature.ReplaceTeam(ETeam::Bravo);
            creature.ReplaceHostileTeams(std::vector<ETeam>{ETeam::Mutants});
        }
        if (i % 3 == 0) Sheet(200 + i);
        creature.hearingList().List = noises;
    }
    physics.Wall("Wall", {-6, 0, 5}, {6, 0, 5});

    for (int i = 0; i < 100; ++i) Frame();
    const Support::Counting::Scope counted;
    for (int i = 0; i < 100; ++i) Frame();
    EXPECT_EQ(counted.Count(), 0u);
}

} // namespace

} // namespace SensorAllocationTest
