// A frame of the crouch and awareness systems over 40 creatures allocates nothing once the lists
// have grown, also in frames where the player's known enemies change.

#include "StealthWorld.h"
#include "creatures/stealth/CrouchSystems.h"
#include "creatures/stealth/PlayerAwarenessSystems.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace StealthAllocationTest {
namespace {

using namespace StealthTests;

TEST(StealthAllocation, ASteadyFrameAllocatesNothing) {
    StealthWorld world;
    world.umpire.isPlayer(true);
    GameEntity& player = world.Player();
    Ecs::Games::AgentCrouchSystem crouch{{world.game, world.umpire}};
    Ecs::Games::StealthCheckSystem stealth{{world.game}};
    Ecs::Games::PlayerSuspectedSystem suspected{{world.game}};
    Ecs::Games::PlayerNearestEnemiesSystem nearest{{world.game}};

    std::vector<GameEntity*> creatures;
    for (int i = 0; i < 40; ++i) {
        GameEntity& creature = world.Creature(100 + i, i % 3 != 0);
        creature.AddMovementDesire({});
        creature.AddLoudness(1.0f, 1.0f);
        creature.isCrouch(i % 2 == 0);
        creature.visionList().List.reserve(4);
        creature.hearingList().List.reserve(4);
        creatures.push_back(&creature);
    }
    // Every frame some creatures learn of the player and others forget, in place, so that the
    // known enemies change and the player crouches and stands.
    int frame = 0;
    const auto step = [&] {
        ++frame;
        player.isCrouch(frame % 7 < 3);
        if (frame % 5 == 0) player.ReplaceLoudness(player.isCrouch() ? 1.0f : 0.0f, 1.0f);
        for (std::size_t i = 0; i < creatures.size(); ++i) {
            auto& seen = creatures[i]->visionList().List;
            auto& heard = creatures[i]->hearingList().List;
            seen.clear();
            heard.clear();
            if ((static_cast<int>(i) + frame) % 4 == 0) seen.push_back(StealthWorld::Record(PlayerId, 0.7f));
            if ((static_cast<int>(i) + frame) % 6 == 0) heard.push_back(StealthWorld::Record(PlayerId, 0.3f));
            heard.push_back(StealthWorld::Record(999, 0.9f));
        }
        crouch.Execute();
        stealth.Execute();
        suspected.Execute();
        nearest.Execute();
    };

    for (int i = 0; i < 100; ++i) step();
    const Support::Counting::Scope counted;
    for (int i = 0; i < 100; ++i) step();
    EXPECT_EQ(counted.Count(), 0u);
    EXPECT_FALSE(player.nearestEnemies().List.empty());
}

} // namespace

} // namespace StealthAllocationTest
