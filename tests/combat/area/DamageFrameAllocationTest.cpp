// A frame of the damage side allocates nothing once warmed up: a blast that hits fifty creatures,
// one damage over time ticking over all of them, their Attack entities and their clean-up.

#include "AreaWorld.h"

#include "ecs/Combat/CombatEntity.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace AreaTests {
namespace {

// Counts what it hears, without keeping anything.
class CountingListener final : public Events::IOnDamageListener {
public:
    int heard = 0;
    void OnDamage(CombatEntity&, GameEntity&, AttackEntity&, float) override { ++heard; }
};

class DamageFrame : public ::testing::Test, public AreaWorld {};

TEST_F(DamageFrame, FiftyHitsAFrameAllocateNothingAfterWarmUp) {
    Sheet(Attacker, 0.1f);
    for (int i = 0; i < 50; ++i) Creature(100 + i, {static_cast<float>(i % 10), 0, static_cast<float>(i / 10)});
    CountingListener listener;
    CombatEntity& ticking = OverTime(Box({0, 0, -1}, {0, 0, 1}, 10, 10), 1e6f, 0.05f);
    ticking.AddOnDamageListener(std::vector<Events::IOnDamageListener*>{&listener});
    double now = 0;
    std::size_t frameAllocations = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // Made before the frame, as the projectile pipeline makes it a frame earlier.
        CombatEntity& blast = Circle({4.5f, 0, 2}, 20);
        blast.AddOnDamageListener(std::vector<Events::IOnDamageListener*>{&listener});
        blast.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
        OneOff(blast);
        now += 0.1;
        Support::Counting::Scope allocations;
        Frame(now);
        Cleanup();
        if (frame >= 10) frameAllocations += allocations.Count();
    }
    EXPECT_EQ(frameAllocations, 0u);
    // Every frame the blast and a tick (its period is shorter than a frame) each hit all fifty.
    EXPECT_EQ(listener.heard, 30 * 100);
}

} // namespace
} // namespace AreaTests
