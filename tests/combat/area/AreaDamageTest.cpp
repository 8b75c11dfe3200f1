// The shapes of damage areas: whom each chooses and where it places them, and the dealer that turns
// the choice into Attack entities.

#include "AreaWorld.h"

#include "character/Character.h"
#include "combat/area/AoeDamageDealer.h"
#include "combat/area/AreaDamageFilters.h"
#include "combat/area/AreaPooledList.h"
#include "combat/area/IAreaDamageFilter.h"
#include "combat/attack/DamageCalculators.h"
#include "combat/keys/Umpire/EDamageType.h"
#include "creatures/GamePooledLists.h"
#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"
#include "world/structures/keys/HorizontalVisionCone.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>

namespace AreaTests {
namespace {

// Inherits the world instead of holding it, so the tests reach its filters, dealer, contexts and
// builders by their bare names. Each test gets a new one.
class AreaDamage : public ::testing::Test, public AreaWorld {};

// One creature against one circle. The place is the distance on the ground as a share of the
// radius: 0 at the centre, 1 on the edge.
struct PlaceCase {
    const char* name;
    float radius;
    Vector3 creature;
    bool hit;
    float place; // when hit
};

// Height counts only for who is reached, not for the place: 10 m below and 3 m aside is 3 / 5 =
// 0.6. Upwards the limit also depends on the radius, as 1.5 m is too high for a radius of 1 while
// 2 m is fine for a radius of 5. The edge belongs to the circle: (3, 0, 4) lies exactly 5 away.
TEST_F(AreaDamage, ACircleReachesItsDiscAndOnlyALittleAboveItsCentre) {
    const PlaceCase cases[] = {
        {"at the centre", 5, {0, 0, 0}, true, 0.0f},
        {"2.5 m above a radius of 5", 5, {0, 2.5f, 0}, false, 0},
        {"2 m above a radius of 5", 5, {0, 2, 0}, true, 0.0f},
        {"10 m below, 3 m aside", 5, {3, -10, 0}, true, 0.6f},
        {"10 m below, 6 m aside", 5, {6, -10, 0}, false, 0},
        {"half the radius", 5, {0, 0, 2.5f}, true, 0.5f},
        {"on the edge", 5, {3, 0, 4}, true, 1.0f},
        {"just past the edge", 5, {3, 0, 4.01f}, false, 0},
        {"1.5 m above a radius of 1", 1, {0, 1.5f, 0}, false, 0},
        {"1 m above a radius of 1", 1, {0, 1, 0.5f}, true, 0.5f},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& creature = Creature(7, c.creature);
        CombatEntity& damage = Circle({0, 0, 0}, c.radius);
        ASSERT_TRUE(circleFilter.Accepts(damage));
        // The list is borrowed from a pool. The Scope gives it back at the end of each round, also
        // when an ASSERT leaves the test early.
        AreaPooledList::Scope hits(circleFilter.ProcessArea(damage));
        if (c.hit) {
            ASSERT_EQ(hits.List().size(), 1u);
            EXPECT_EQ(hits.List()[0].first, &creature);
            EXPECT_NEAR(hits.List()[0].second, c.place, 1e-6f);
        } else {
            EXPECT_TRUE(hits.List().empty());
        }
        // Both go before the next row, or its circle would find this creature too.
        creature.Destroy();
        damage.Destroy();
    }
}

// The damage has a power of 10 and the places are 0, 0.5 and 1, which the default curve turns into
// 10, 5 and 0. The hit of 0 is still made; it is the damage calculator, not the area, that lifts
// it to 1.
TEST_F(AreaDamage, TheDefaultCurveGivesFullPowerAtTheCentreAndStillOnePointOnTheEdge) {
    Creature(10, {0, 0, 0});
    Creature(11, {2, 0, 0});
    Creature(12, {0, 0, -4});
    // The sheets are for the calculator below; other tests deal their areas without making any.
    for (int id : {10, 11, 12}) umpire.CreateEntity()->AddId(InstanceId(id));
    for (UmpireEntity* sheet : umpire.GetEntities()) sheet->AddCharacter(std::make_shared<Ecs::Umpire::Character>());
    dealer.DealDamage(Circle({0, 0, 0}, 4));
    EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 10, 10, 0}, {1, 11, 5, 0}, {1, 12, 0, 0}}));
    RegularDamage regular{umpire};
    std::vector<float> dealt;
    for (AttackEntity* entity : attack.GetEntities()) dealt.push_back(regular.Evaluate(*entity));
    EXPECT_EQ(dealt, (std::vector<float>{10, 5, 1}));
}

// The reach of 2 is the attacker's, but it is measured from the point of the hit: the attacker
// stands 10 m away and that doesn't matter. A target at (0, 1.5, 1.5) is about 2.12 away and
// missed. Being dead, undamageable or of a team not listed as hostile doesn't spare a target,
// unlike in the other areas.
TEST_F(AreaDamage, ATargetHitNeedsTheTargetWithinTheAttackersReachOfTheHit) {
    struct Case {
        const char* name;
        Vector3 target;
        bool dead;
        ETeam team;
        bool hit;
    };
    const Case cases[] = {
        {"within reach", {0, 0, 1.5f}, false, ETeam::Mutants, true},
        {"on the reach", {0, 2, 0}, false, ETeam::Mutants, true},
        {"beyond reach, counted in three dimensions", {0, 1.5f, 1.5f}, false, ETeam::Mutants, false},
        {"dead", {0, 0, 1}, true, ETeam::Mutants, true},
        {"of a team not listed as hostile", {0, 0, 1}, false, ETeam::Survivors, true},
    };
    Owner({0, 0, -10}, 2.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& target = Creature(5, c.target, c.team);
        target.isDead(c.dead);
        // Set for every row, so each hit below also shows that a target area doesn't ask for it.
        target.isDamageable(false);
        CombatEntity& damage = TargetHit(5, {0, 0, 0});
        damage.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants});
        dealer.DealDamage(damage);
        EXPECT_TRUE(damage.isDestroyed()) << "a target area ends with its first use";
        if (c.hit)
            EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 5, 10, 0}}));
        else
            EXPECT_TRUE(Hits().empty());
        // Clears the attacks of this row, as the next one compares the whole list again.
        Cleanup();
        target.Destroy();
    }
}

// Takes away one thing at a time: first the owner, then the owner's reach, then the target. Each
// shot is dealt without an exception and makes no attack.
TEST_F(AreaDamage, ATargetHitWhoseOwnerOrTargetIsGoneOrHasNoReachDealsNothing) {
    Creature(5, {0, 0, 1});
    CombatEntity& noOwner = TargetHit(5, {0, 0, 0});
    dealer.DealDamage(noOwner);
    EXPECT_TRUE(noOwner.isDestroyed());
    // A body that holds no weapon parameters has no reach.
    Creature(Attacker, {0, 0, 0}, ETeam::Player);
    dealer.DealDamage(TargetHit(5, {0, 0, 0}));
    // From here on the attacker has a reach, so the next shot can fail only for want of creature
    // 6.
    GetEntityWithId(game, InstanceId(Attacker))->AddWeaponParameters(2.0f, 2.0f, 1.0f, 1.0f);
    dealer.DealDamage(TargetHit(6, {0, 0, 0}));
    EXPECT_TRUE(Hits().empty());
    // The control: with owner, reach and target in place the same kind of shot hits, so the misses
    // above were not down to the set-up.
    dealer.DealDamage(TargetHit(5, {0, 0, 0}));
    EXPECT_EQ(Targets(), std::vector<int>{5});
}

TEST_F(AreaDamage, AnAreaSparesItsAttackerTheDeadAndTeamsItIsNotHostileTo) {
    Owner({0, 0, 0});
    Creature(10, {1, 0, 0}, ETeam::Mutants);
    Creature(11, {0, 0, 1}, ETeam::Survivors);
    Creature(12, {-1, 0, 0}, ETeam::Mutants).isDead(true);
    Creature(13, {0, 0, -1}, ETeam::Animals);
    // Built by hand to leave the team component out.
    GameEntity& teamless = *game.CreateEntity();
    teamless.AddId(InstanceId(14));
    teamless.AddPosition({1, 0, 1});
    teamless.isDamageable(true);
    // Not damageable: never in an area.
    Creature(15, {0.5f, 0, 0}).isDamageable(false);

    dealer.DealDamage(Circle({0, 0, 0}, 3));
    EXPECT_EQ(Targets(), (std::vector<int>{10, 11, 13, 14})) << "without a hostile list every team";
    Cleanup();

    CombatEntity& hostile = Circle({0, 0, 0}, 3);
    hostile.AddHostileTeams(std::vector<ETeam>{ETeam::Mutants, ETeam::Animals});
    dealer.DealDamage(hostile);
    // Creature 14 drops out along with the survivor: without a team it can't match an entry of the
    // list.
    EXPECT_EQ(Targets(), (std::vector<int>{10, 13}));
}

// An angle of 90 means 45 to either side, so 30 degrees off the axis is in and 60 is out on both
// sides. Length and height are judged by the circle's rules, with the length of 4 as the radius.
TEST_F(AreaDamage, AConeCutsItsCircleToTheWedgeAlongItsNormal) {
    struct Case {
        const char* name;
        Vector3 creature;
        bool hit;
    };
    // Degrees to radians, for the rows that give an angle off the axis.
    const float rad = 0.017453292f;
    const Case cases[] = {
        {"3 m straight ahead", {0, 0, 3}, true},
        {"3 m straight behind", {0, 0, -3}, false},
        {"60 degrees off the axis", {3 * std::sin(60 * rad), 0, 3 * std::cos(60 * rad)}, false},
        {"-60 degrees off the axis", {-3 * std::sin(60 * rad), 0, 3 * std::cos(60 * rad)}, false},
        {"30 degrees off the axis", {3 * std::sin(30 * rad), 0, 3 * std::cos(30 * rad)}, true},
        {"ahead beyond the length", {0, 0, 4.5f}, false},
        {"ahead, too high above the apex", {0, 2.5f, 3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& creature = Creature(7, c.creature);
        // The normal's height does not tilt the wedge.
        CombatEntity& damage = Cone({0, 0, 0}, Vector3{0, -0.5f, 1}.Normalized(), 90, 4);
        dealer.DealDamage(damage);
        EXPECT_EQ(Targets().size(), c.hit ? 1u : 0u);
        Cleanup();
        creature.Destroy();
        damage.Destroy();
    }
}

// The wedge only strikes entries off the circle's list. 11 is behind and 13 lies on the circle's
// edge but 90 degrees off; 10 and 12 keep their order and their places, 2 / 4 and √10 / 4,
// measured as distance from the apex and not along the axis.
TEST_F(AreaDamage, AConeKeepsTheCirclesOrderAndPlaces) {
    Creature(10, {0, 0, 2});
    Creature(11, {0, 0, -2});
    Creature(12, {1, 0, 3});
    Creature(13, {4, 0, 0});
    CombatEntity& damage = Cone({0, 0, 0}, {0, 0, 1}, 90, 4);
    AreaPooledList::Scope hits(coneFilter.ProcessArea(damage));
    ASSERT_EQ(hits.List().size(), 2u);
    EXPECT_EQ(static_cast<int>(hits.List()[0].first->id().Value), 10);
    EXPECT_FLOAT_EQ(hits.List()[0].second, 0.5f);
    EXPECT_EQ(static_cast<int>(hits.List()[1].first->id().Value), 12);
    EXPECT_FLOAT_EQ(hits.List()[1].second, std::sqrt(10.0f) / 4);
}

// The apex lies at (-1, 0, 1), 2 m behind the aim's origin, and height is ignored. At x = 2 the
// point is 3 m ahead of the apex, so with 45 degrees to a side the wedge is 3 m wide each way: z =
// 3.9 is 2.9 aside and inside, 4.1 is 3.1 aside and out.
TEST(HorizontalVisionCone, TheAimFormOpensAroundTheAimFromBehindItsOrigin) {
    // Aim along +x from (1, 0, 1), the apex 2 m behind it.
    const Ecs::Structures::HorizontalVisionCone cone(Platform::Ray{{1, 0, 1}, {1, 0, 0}}, 90.0f, 2.0f);
    EXPECT_TRUE(cone.IsInCone({0, 7, 1}));   // behind the origin but ahead of the apex
    EXPECT_FALSE(cone.IsInCone({-1, 0, 1})); // the apex
    EXPECT_TRUE(cone.IsInCone({2, 0, 3.9f}));
    EXPECT_FALSE(cone.IsInCone({2, 0, 4.1f})); // past the side at 45 degrees
    EXPECT_TRUE(cone.IsInCone({2, 0, -1.9f}));
    EXPECT_FALSE(cone.IsInCone({2, 0, -2.1f}));
    // With no offset it is the heading form at the aim's yaw.
    const Ecs::Structures::HorizontalVisionCone aimed(Platform::Ray{{1, 5, 1}, {1, 0, 0}}, 90.0f, 0.0f);
    // A heading of 90 degrees looks along +x.
    const Ecs::Structures::HorizontalVisionCone heading({1, 5, 1}, 90.0f, 90.0f);
    // The points cover the axis, both sides near the border, the apex and behind it. Only
    // agreement of the two forms is checked here, not the answer itself.
    for (const Vector3 point : {Vector3{5, 0, 1}, Vector3{4, 0, 3.9f}, Vector3{4, 0, 4.1f}, Vector3{1, 0, 1},
                                Vector3{-3, 0, 1}, Vector3{4, 0, -1.9f}}) {
        EXPECT_EQ(aimed.IsInCone(point), heading.IsInCone(point)) << point.x << "," << point.z;
    }
    // Straight down has no ground direction: nothing is inside.
    const Ecs::Structures::HorizontalVisionCone down(Platform::Ray{{0, 0, 0}, {0, -1, 0}}, 90.0f, 0.0f);
    EXPECT_FALSE(down.IsInCone({0, 0, 1}));
}

// The place is the square root of the share of the length: 3 of 4 ahead gives √0.75. The width
// counts to each side, since 1.2 aside less a body of 0.5 leaves 0.7, which is hit with a width of
// 1. The body also stretches the far end, but the place stops at 1. Height doesn't matter at all.
TEST_F(AreaDamage, ABoxReachesItsLengthAheadAndItsWidthAsideWidenedByTheBody) {
    struct Case {
        const char* name;
        Vector3 creature;
        float bodyRadius; // < 0: no radius at all
        bool hit;
        float place;
    };
    const Case cases[] = {
        {"3 ahead, 0.5 aside", {0.5f, 0, 3}, 0, true, std::sqrt(0.75f)},
        {"0.5 behind the origin", {0, 0, -0.5f}, 0, false, 0},
        {"high above, 2 ahead", {0, 50, 2}, 0, true, std::sqrt(0.5f)},
        {"1.2 aside", {1.2f, 0, 2}, 0, false, 0},
        {"1.2 aside with a body of 0.5", {-1.2f, 0, 2}, 0.5f, true, std::sqrt(0.5f)},
        {"4.1 ahead", {0, 0, 4.1f}, 0, false, 0},
        {"4.1 ahead with a body of 1", {0, 0, 4.1f}, 1, true, 1},
        {"4.1 ahead without a radius", {0, 0, 4.1f}, -1, false, 0},
        {"at the origin", {0, 0, 0}, 0, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameEntity& creature = Creature(7, c.creature);
        // A negative value leaves the component out, so a creature without a radius is tried apart
        // from one with a radius of 0.
        if (c.bodyRadius >= 0) creature.AddPushRadius(c.bodyRadius);
        CombatEntity& damage = Box({0, 0, 0}, {0, 0, 1}, 1, 4);
        ASSERT_TRUE(boxFilter.Accepts(damage));
        AreaPooledList::Scope hits(boxFilter.ProcessArea(damage));
        if (c.hit) {
            ASSERT_EQ(hits.List().size(), 1u);
            EXPECT_NEAR(hits.List()[0].second, c.place, 1e-5f);
        } else {
            EXPECT_TRUE(hits.List().empty());
        }
        creature.Destroy();
        damage.Destroy();
    }
}

TEST_F(AreaDamage, ABoxReadsItsNormalUnscaledAndTurned) {
    // A normal along +x of length 2: the box reads it as it is, so the reach ahead halves and the
    // sides close in.
    Creature(10, {1.5f, 0, 0});
    Creature(11, {3, 0, 0});
    Creature(12, {1, 0, 1});
    dealer.DealDamage(Box({0, 0, 0}, {2, 0, 0}, 1, 4));
    // Ahead, 1.5 is read as 3 and lies within the length of 4, while 3 is read as 6 and is past
    // it. Creature 12 is 1 aside, read as 2, beyond the width of 1.
    EXPECT_EQ(Targets(), std::vector<int>{10});
}

// A radius or length of 0 would make the place a division by zero. The creature is put at place 0
// instead and takes the full 10.
TEST_F(AreaDamage, AnAreaOfNoSizePlacesItsCreaturesAtItsStart) {
    Creature(10, {0, 0, 0});
    dealer.DealDamage(Circle({0, 0, 0}, 0));
    dealer.DealDamage(Box({0, 0, 0}, {0, 0, 1}, 1, 0));
    dealer.DealDamage(Cone({0, 0, 0}, {0, 0, 1}, 90, 0));
    // The cone's wedge has no room at its own apex.
    EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 10, 10, 0}, {1, 10, 10, 0}}));
}

// Takes every area and hands back one creature.
class TakeAll final : public IAreaDamageFilter {
public:
    explicit TakeAll(GameEntity& creature) : _creature(creature) {}
    // Counts the areas this filter was given to choose for, not how often it was asked whether it
    // accepts one.
    int calls = 0;
    bool Accepts(CombatEntity&) override { return true; }
    // The list comes from the pool and goes out with its entry; giving it back is up to the
    // caller.
    AreaPooledList& ProcessArea(CombatEntity&) override {
        ++calls;
        AreaPooledList& list = AreaPooledList::Spawn();
        list.List().emplace_back(&_creature, 0.5f);
        return list;
    }
    void DrawGizmo(Zelk::Extensions::JizmoDrawer&, CombatEntity&) override {}

private:
    // Not owned: the creature has to live as long as the filter is used.
    GameEntity& _creature;
};

// The two creatures stand far from every area, so they can be hit only through the TakeAll
// filters. A filter that accepts an area has the last word, even when it finds nobody.
TEST_F(AreaDamage, OnlyTheFirstFilterThatTakesTheAreaChoosesAndNoneTakesATriangleList) {
    GameEntity& first = Creature(10, {50, 0, 0});
    GameEntity& second = Creature(11, {60, 0, 0});
    TakeAll a(first);
    TakeAll b(second);
    AoeDamageDealer twoFilters{{{&circleFilter, &a, &b}, attacks}};
    twoFilters.DealDamage(Circle({0, 0, 0}, 1));
    EXPECT_EQ(a.calls, 0) << "the circle took it, found nobody, and that is the end";
    twoFilters.DealDamage(Damage(EAreaType::Box));
    // The circle filter turns a box down, so a is asked next and b never is. Place 0.5 on the
    // default curve halves the power of 10 to 5.
    EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 10, 5, 0}}));
    EXPECT_EQ(a.calls, 1);
    EXPECT_EQ(b.calls, 0);
    Cleanup();

    // Stands at the origin, where a filter that took the triangle list could find it. With none
    // that does, the damage is passed over without an exception.
    Creature(12, {0, 0, 0});
    dealer.DealDamage(Damage(EAreaType::TriangleList));
    EXPECT_TRUE(Hits().empty());
}

TEST_F(AreaDamage, EachHitRollsItsOwnCriticalAndTakesTheDamagesValuesOrTheDefaults) {
    for (int id = 10; id < 13; ++id) Creature(id, {static_cast<float>(id - 10), 0, 0});
    dealer.DealDamage(Circle({0, 0, 0}, 10));
    ASSERT_EQ(attack.GetEntities().size(), 3u);
    // One draw for each hit, even though this damage has no critical chance. Skipping the draw
    // would shift the random numbers that later hits get.
    EXPECT_EQ(random.draws, 3);
    for (AttackEntity* entity : attack.GetEntities()) {
        EXPECT_FALSE(entity->isCritical()) << "no chance without one";
        EXPECT_FLOAT_EQ(entity->criticalMultiplier().Amount, 2.0f);
        EXPECT_FLOAT_EQ(entity->lifesteal().Amount, 0.0f);
        EXPECT_EQ(entity->damageType().Value, Ecs::Umpire::EDamageType::Regular);
        EXPECT_FALSE(entity->hasWeapon());
    }
    Cleanup();

    CombatEntity& valued = Circle({0, 0, 0}, 10);
    valued.AddCriticalChance(0.6f);
    valued.AddCriticalMultiplier(3.0f);
    valued.AddLifesteal(0.2f);
    valued.AddDamageType(Ecs::Umpire::EDamageType::True);
    valued.AddItemInstanceId(40, Zelk::Storekeeper::ItemId("Weapon.Launcher"));
    // Below the chance of 0.6, so every hit is critical.
    random.value = 0.5f;
    dealer.DealDamage(valued);
    for (AttackEntity* entity : attack.GetEntities()) {
        EXPECT_TRUE(entity->isCritical());
        EXPECT_FLOAT_EQ(entity->criticalMultiplier().Amount, 3.0f);
        EXPECT_FLOAT_EQ(entity->lifesteal().Amount, 0.2f);
        EXPECT_EQ(entity->damageType().Value, Ecs::Umpire::EDamageType::Regular) << "always a regular hit";
        ASSERT_TRUE(entity->hasWeapon());
        EXPECT_EQ(entity->weapon().Item.Id, 40);
    }
}

// With a radius of 4 the creatures lie at places 0.25 and 0.75. Each listener gets the very
// damage, creature and attack entities, so it can add to the attack that was just made. The damage
// keeps plain pointers, so the listeners must outlive the dealing.
TEST_F(AreaDamage, TheListenersHearEveryHitInOrderWithItsAttackAndPlace) {
    GameEntity& near = Creature(10, {0, 0, 1});
    GameEntity& far = Creature(11, {0, 0, 3});
    RecordingListener first;
    RecordingListener second;
    CombatEntity& damage = Circle({0, 0, 0}, 4);
    damage.AddOnDamageListener(std::vector<Events::IOnDamageListener*>{&first, &second});
    dealer.DealDamage(damage);
    const std::vector<AttackEntity*> made = attack.GetEntities();
    ASSERT_EQ(made.size(), 2u);
    for (const RecordingListener* listener : {&first, &second}) {
        ASSERT_EQ(listener->heard.size(), 2u);
        EXPECT_EQ(listener->heard[0].damage, &damage);
        EXPECT_EQ(listener->heard[0].creature, &near);
        EXPECT_EQ(listener->heard[0].attack, made[0]);
        EXPECT_FLOAT_EQ(listener->heard[0].position, 0.25f);
        EXPECT_EQ(listener->heard[1].creature, &far);
        EXPECT_EQ(listener->heard[1].attack, made[1]);
        EXPECT_FLOAT_EQ(listener->heard[1].position, 0.75f);
    }
}

// Fails on the hit it is told to.
class FailingListener final : public Events::IOnDamageListener {
public:
    // The second hit, so that the first has gone through and the dealer is in the middle of its
    // list when it fails.
    int failOn = 2;
    int heard = 0;
    void OnDamage(CombatEntity&, GameEntity&, AttackEntity&, float) override {
        if (++heard == failOn) throw std::runtime_error("listener failed");
    }
};

// A list that isn't returned on a throw would be missing from the pool afterwards. The test
// compares the pool counts before and after, first for a listener that fails while the hits are
// dealt, then for a filter that fails while it chooses.
TEST_F(AreaDamage, TheListsGoBackToTheirPoolsWhenDealingThrows) {
    // Warm the pools, so that a list kept out of them shows in their counts.
    for (int i = 0; i < 3; ++i) {
        dealer.DealDamage(Circle({0, 0, 0}, 1));
        dealer.DealDamage(Box({0, 0, 0}, {0, 0, 1}, 1, 1));
    }
    // Taken after the warming and before the first failure; both loops below must come back to
    // exactly these counts.
    const std::size_t areaLists = AreaPooledList::PooledCount();
    const std::size_t creatureLists = Ecs::Games::GamePooledList::PooledCount();
    // At 0, 1 and 2 m ahead. The cone leaves out the one at its apex, so three are needed for it
    // to reach the second hit, where the listener fails.
    for (int id = 10; id < 13; ++id) Creature(id, {0, 0, static_cast<float>(id - 10)});
    FailingListener listener;
    for (EAreaType area : {EAreaType::Circle, EAreaType::Cone, EAreaType::Box}) {
        SCOPED_TRACE(ToString(area));
        // Starts the count again, or the listener would be past its failing hit and never throw
        // for the next area.
        listener.heard = 0;
        CombatEntity& damage = Damage(area);
        // All three shapes are put on every damage, and each area reads the one it needs, so a
        // single body serves them all.
        damage.AddRadius(5);
        damage.AddCone(90);
        damage.AddBox(1, 5);
        damage.AddOnDamageListener(std::vector<Events::IOnDamageListener*>{&listener});
        EXPECT_THROW(dealer.DealDamage(damage), std::runtime_error);
        EXPECT_EQ(AreaPooledList::PooledCount(), areaLists);
        EXPECT_EQ(Ecs::Games::GamePooledList::PooledCount(), creatureLists);
    }
    // A creature the area can't place fails the pass itself; its lists still go back.
    GameEntity& nowhere = *game.CreateEntity();
    nowhere.AddId(InstanceId(20));
    nowhere.isDamageable(true);
    for (EAreaType area : {EAreaType::Circle, EAreaType::Cone, EAreaType::Box}) {
        SCOPED_TRACE(ToString(area));
        CombatEntity& damage = Damage(area);
        damage.AddRadius(5);
        damage.AddCone(90);
        damage.AddBox(1, 5);
        EXPECT_THROW(dealer.DealDamage(damage), Platform::Exception);
        EXPECT_EQ(AreaPooledList::PooledCount(), areaLists);
        EXPECT_EQ(Ecs::Games::GamePooledList::PooledCount(), creatureLists);
    }
}

// The circles lie 10 m apart with a radius of 2, so each reaches one creature. If the second were
// dealt with the first one's list, creature 10 would be hit twice, and the power of 4 tells which
// damage made which hit.
TEST_F(AreaDamage, TwoDamagesInOneFrameAreDealtOneAfterTheOtherEachWithItsOwnList) {
    Creature(10, {0, 0, 0});
    Creature(11, {0, 0, 10});
    CombatEntity& first = OneOff(Circle({0, 0, 0}, 2));
    CombatEntity& second = OneOff(Circle({0, 0, 10}, 2));
    second.ReplacePower(4);
    Frame(0);
    EXPECT_EQ(Hits(), (std::vector<Hit>{{1, 10, 10, 0}, {1, 11, 4, 0}}));
    EXPECT_TRUE(first.isDestroyed());
    EXPECT_TRUE(second.isDestroyed());
    // Empties the attacks of the first frame, so that anything found after the next one would have
    // been dealt anew.
    Cleanup();
    Frame(0.1);
    EXPECT_TRUE(Hits().empty()) << "a one-off hit is dealt once";
}

} // namespace
} // namespace AreaTests
