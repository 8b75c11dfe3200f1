// A frame of the senses built here, over 50 creatures, the player and 10 noises, allocates nothing
// once its buffers and maps have grown.

#include "PerceptionWorld.h"
#include "ai/npc/perception/HostilitySystems.h"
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

// Creatures noticing the player and a rival one after another, long after they all joined, each
// add their weight to the player's and the rival's maps: the maps have room for every creature,
// so no first sighting allocates.
TEST_F(PerceptionAllocation, FirstSightingsAddPursueWeightsWithoutAllocating) {
    GameEntity& player = Player(1, {0, 0, 0});
    GameEntity& rival = Creature(2, {0, 0, 4}, 0.0f, ETeam::Animals, {ETeam::Mutants});
    constexpr int Pursuers = 60;
    std::vector<GameEntity*> pursuers;
    for (int i = 0; i < Pursuers; ++i) pursuers.push_back(&Seer(100 + i, {static_cast<float>(i), 0, 0}));
    Ecs::Npc::NpcChangePursueWeightSystem weights{{game}};
    const auto notice = [&](GameEntity& pursuer) {
        pursuer.ReplaceComponent(GameComponentsLookup::VisionWariness, &pursuer.visionWariness());
        weights.Execute();
    };
    // Every creature's wariness changes once while it perceives nobody, as each does in its first
    // frames; then each grows wary of both.
    for (GameEntity* pursuer : pursuers) notice(*pursuer);
    for (GameEntity* pursuer : pursuers) {
        pursuer->visionWariness().List.Insert(InstanceId(1), 0.5f);
        pursuer->visionWariness().Maximum = 0.5f;
        pursuer->hearingWariness().List.Insert(InstanceId(2), 0.25f);
    }

    const Support::Counting::Scope counted;
    for (GameEntity* pursuer : pursuers) notice(*pursuer);
    EXPECT_EQ(counted.Count(), 0u);

    EXPECT_EQ(player.currentPursueWeight().Dictionary.Count(), static_cast<std::size_t>(Pursuers));
    EXPECT_EQ(rival.currentPursueWeight().Dictionary.Count(), static_cast<std::size_t>(Pursuers));
    for (const int id : {100, 100 + Pursuers - 1}) {
        EXPECT_FLOAT_EQ(*player.currentPursueWeight().Dictionary.Find(InstanceId(id)), 0.5f);
        EXPECT_FLOAT_EQ(*rival.currentPursueWeight().Dictionary.Find(InstanceId(id)), 0.99f * 0.5f);
    }
}

// Creatures that catch sight of more of a hostile crowd at once than ever before add each newcomer
// to their wariness without allocating: their maps have room for everyone with a team.
TEST_F(PerceptionAllocation, SeeingMoreOfACrowdThanEverAllocatesNothing) {
    constexpr int Seen = 30;
    std::vector<GameEntity*> seers;
    for (int i = 0; i < 10; ++i) {
        GameEntity& seer = Seer(100 + i, {static_cast<float>(i), 0, 0});
        seer.visionList().List.reserve(Seen);
        seers.push_back(&seer);
    }
    for (int i = 0; i < Seen; ++i) Creature(200 + i, {static_cast<float>(i), 0, 5}, 0.0f, ETeam::Bravo);
    visionWariness.Execute();

    const Support::Counting::Scope counted;
    for (int frame = 1; frame <= Seen; ++frame) {
        for (GameEntity* seer : seers) {
            seer->visionList().List.clear();
            for (int i = 0; i < frame; ++i)
                seer->visionList().List.emplace_back(InstanceId(200 + i), 1.0f, 0.0f, Vector3{});
        }
        time.BeginFrame(0.02);
        visionWariness.Execute();
    }
    EXPECT_EQ(counted.Count(), 0u);
    for (GameEntity* seer : seers) EXPECT_EQ(seer->visionWariness().List.Count(), static_cast<std::size_t>(Seen));
}

} // namespace

} // namespace SensorAllocationTest
