// A frame of fifty hits through the whole chain allocates nothing once the chain is warm.

#include "ReactionWorld.h"
#include "character/Operation.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "combat/attack/AttackHelper.h"
#include "combat/reactions/AttackAlarmSystems.h"
#include "combat/reactions/AttackAnalyticsSystem.h"
#include "combat/reactions/AttackBuffSystems.h"
#include "combat/reactions/AttackWearSystems.h"
#include "combat/reactions/DamageSystems.h"
#include "ecs/Attack/AttackCleanupSystem.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/di/Injection.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

namespace ChainAllocationTest {
namespace {

using namespace ReactionTests;
using ::Storekeeper::Clothes::EClothParameter;

// The scene binds each system from its declared collaborators: a declaration that does not match
// the constructor would leave its row unbound.
static_assert(Platform::Di::Bindable<RemoveStealthFromPlayerOnAttackSystem>);
static_assert(Platform::Di::Bindable<IncreaseWarinessOnAttackSystem>);
static_assert(Platform::Di::Bindable<SetFsmAttackedOnAttackSystem>);
static_assert(Platform::Di::Bindable<SetSubordinatesSeniorAttackedOnAttackSystem>);
static_assert(Platform::Di::Bindable<ApplyDamageTakenMultiplierOnAttackSystem>);
static_assert(Platform::Di::Bindable<CriticalDamageBuffSystem>);
static_assert(Platform::Di::Bindable<DamageClothSystem>);
static_assert(Platform::Di::Bindable<EvasionSystem>);
static_assert(Platform::Di::Bindable<BlockBuffSystem>);
static_assert(Platform::Di::Bindable<AttackAnalyticsSystem>);
static_assert(Platform::Di::Bindable<DamageSystem>);
static_assert(Platform::Di::Bindable<HasBeenDamagedSystem>);
static_assert(Platform::Di::Bindable<DamageWeaponSystem>);
static_assert(Platform::Di::Bindable<FearBuffSystem>);
static_assert(Platform::Di::Bindable<InterruptActionSystem>);

TEST(ChainAllocation, FiftyHitsAFrameAllocateNothingAfterWarmUp) {
    ReactionWorld world;
    Character sturdy = PlainSheet();
    sturdy.HealthMaximum = 1e7f;
    // Five attackers with weapons, five targets in clothes: every wear and record path runs.
    for (int i = 0; i < 5; ++i) {
        world.Creature(1 + i, sturdy);
        world.Wield(1 + i, EWeaponType::Melee, 0.001f);
        world.Creature(11 + i, sturdy);
        // Counted and checked on every hit, but the counters never reach their step and the fear
        // of the first hit rests for the rest of the test.
        world.Effective(1 + i).CriticalDamage = 1e6f;
        world.Buffed(11 + i).Block = Ecs::Umpire::Operation(1e6f);
        world.Buffed(11 + i).Fear = Ecs::Umpire::Operation(1000.0f);
        world.Worn(11 + i, {{EClothParameter::Defense, 100.0f, 0.0f}}, 1e6f);
        world.Worn(11 + i, {}, 1e6f);
    }
    auto deal = [&] {
        for (int hit = 0; hit < 50; ++hit) {
            world.helper.DealDamage(InstanceId(1 + hit % 5), InstanceId(11 + (hit / 5) % 5), 3.0f, 0.0f, 1.0f, 0.0f);
        }
    };
    {
        deal();
        const Support::Counting::Scope cold;
        world.Frame();
        EXPECT_GT(cold.Count(), 0u) << "the first frame fills the chain's lists";
    }
    for (int frame = 0; frame < 3; ++frame) {
        deal();
        world.clock.time += 1.0f;
        world.Frame();
    }

    deal();
    world.clock.time += 1.0f;
    const Support::Counting::Scope scope;
    world.Frame();
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(world.Attacks(), 0);
    EXPECT_EQ(world.Records(11).size(), 10u);
}

// A creature's lists of health changes and damage records come with the room of a busy fight:
// a burst of hits within the records' half second grows nothing.
TEST(ChainAllocation, ABurstOfHitsOnOneCreatureGrowsNoList) {
    ReactionWorld world;
    Character sturdy = PlainSheet();
    sturdy.HealthMaximum = 1e7f;
    world.Creature(1, sturdy);
    world.Wield(1, EWeaponType::Melee, 0.001f);
    world.Effective(1).CriticalDamage = 1e6f;
    for (int target : {11, 12}) {
        world.Creature(target, sturdy);
        world.Buffed(target).Block = Ecs::Umpire::Operation(1e6f);
        world.Buffed(target).Fear = Ecs::Umpire::Operation(1000.0f);
    }
    const auto hit = [&world](int target) {
        world.helper.DealDamage(InstanceId(1), InstanceId(target), 3.0f, 0.0f, 1.0f, 0.0f);
        world.clock.time += 0.01f;
        world.Frame();
    };
    // The chain's own lists grow on another creature first; the creature's first hits set its
    // counters and timers, and half a second later one record is left.
    for (int i = 0; i < 3; ++i) hit(12);
    hit(11);
    world.clock.time += 1.0f;
    hit(11);
    ASSERT_EQ(world.Records(11).size(), 1u);

    const Support::Counting::Scope scope;
    for (int i = 0; i < 7; ++i) hit(11);
    EXPECT_EQ(scope.Count(), 0u);
    EXPECT_EQ(world.Records(11).size(), 8u);
}

} // namespace

} // namespace ChainAllocationTest
