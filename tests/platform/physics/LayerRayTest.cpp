/*
 * Casts rays through worlds with colliders on several layers and compares the hits by name, order
 * and distance. The first tests use a fixed line of five objects whose order along the ray is
 * known, and change one collider at a time. The street tests build the same random scene into
 * several worlds, move them in step and ask each the same rays, so one world's answer serves as
 * the expected result for another. Moves and contact steps are mixed on purpose, as rays have to
 * be right both before and after a contact step.
 */
#include "support/physics/PhysicsWorlds.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

// Rays only look at the colliders on their mask's layers. These tests check that a ray answers the
// same whatever else stands on other layers, across masks of several layers, and as colliders
// move, change layer, switch off and go.
namespace LayerRayTest {
namespace {

using namespace Support::Physics;

// Names stand in for the colliders, so an expected list can be written out as plain text.
std::vector<std::string> Names(std::span<const Physics::RaycastHit> hits) {
    std::vector<std::string> names;
    for (const Physics::RaycastHit& hit : hits) names.push_back(hit.Object()->Name());
    return names;
}

std::vector<std::string> AllNames(TestWorld& t, const Vector3& origin, const Vector3& direction,
                                  Physics::LayerMask mask) {
    std::array<Physics::RaycastHit, 16> hits{};
    const auto count = t.Physics().RaycastAll(origin, direction, 50, hits, {mask});
    // Only the written slots hold hits; the rest of the array is still empty and has no object to
    // name.
    return Names(std::span(hits).first(count.written));
}

// Along +z from the origin: a creature, a wall, a trigger room, a second creature, a crate.
class MixedLineTest : public ::testing::Test {
protected:
    MixedLineTest() {
        // The ray runs at y 1 and meets this capsule at 2.65, its centre at 3 less the radius of
        // 0.35. The wall follows at about 6, the room at 8.5, the second creature at 11.65 and the
        // crate at 14.5.
        near = &t.Creature("Near", {0, 0, 3});
        t.Wall("Wall", {-2, 0, 6}, {2, 0, 6});
        t.Zone("Room", {0, 1, 9}, {4, 4, 1});
        t.Creature("Far", {0, 0, 12});
        t.Box("Crate", {0, 1, 15}, {1, 1, 1});
    }

    Physics::LayerMask Mask(std::initializer_list<std::string_view> names) {
        return t.Physics().Layers().GetMask(names);
    }

    TestWorld t;
    Physics::CapsuleCollider* near = nullptr;
};

TEST_F(MixedLineTest, EachMaskHitsItsLayersInDistanceOrder) {
    // The hits are listed nearest first, so the front one is also what a single Raycast has to
    // return.
    struct Case {
        std::vector<std::string_view> layers;
        std::vector<std::string> hits;
    };
    const std::vector<Case> cases = {
        {{"Buildings"}, {"Wall"}},
        {{"Creatures"}, {"Near", "Far"}},
        {{"Default"}, {"Room", "Crate"}},
        {{"Buildings", "Creatures"}, {"Near", "Wall", "Far"}},
        {{"Default", "Buildings"}, {"Wall", "Room", "Crate"}},
        {{"Default", "Buildings", "Creatures"}, {"Near", "Wall", "Room", "Far", "Crate"}},
        {{"InteriorTrigger"}, {}},
    };
    for (const Case& c : cases) {
        const auto mask = t.Physics().Layers().GetMask(std::span(c.layers));
        EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, mask), c.hits) << "mask " << mask;
        const auto nearest = t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {mask});
        // Checks both ways: the mask with no colliders on it has to give no hit, not just an empty
        // list.
        ASSERT_EQ(nearest.has_value(), !c.hits.empty()) << "mask " << mask;
        if (nearest) {
            EXPECT_EQ(nearest->Object()->Name(), c.hits.front()) << "mask " << mask;
        }
    }
    // Every layer, and the default ray layers, see them all.
    EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, Physics::AllLayers).size(), 5u);
    std::array<Physics::RaycastHit, 8> hits{};
    // No mask is passed here, so this goes through the default ray layers. They include triggers,
    // as the room is among the five.
    EXPECT_EQ(t.Physics().RaycastAll({0, 1, 0}, {0, 0, 1}, 50, hits).found, 5u);
}

TEST_F(MixedLineTest, ANearerHitOnAnotherLayerOfTheMaskWinsAndTiesGoToTheLowerId) {
    // Same place on two layers: the one made first wins, whichever layer it is on.
    auto& early = t.Box("Early", {0, 1, 1}, {1, 1, 1}, "Creatures");
    // The later box is on Buildings, which comes first in the mask, so neither mask order nor
    // layer can pass for the rule that decides the tie.
    auto& late = t.Box("Late", {0, 1, 1}, {1, 1, 1}, "Buildings");
    const auto both = Mask({"Buildings", "Creatures"});
    const auto hit = t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {both});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &early);
    // The boxes are one unit deep around z 1, so their front face is at 0.5.
    EXPECT_FLOAT_EQ(hit->distance, 0.5f);
    std::array<Physics::RaycastHit, 2> two{};
    const auto count = t.Physics().RaycastAll({0, 1, 0}, {0, 0, 1}, 50, two, {both});
    // The array has room for two, yet found counts all five: both boxes, Near, Wall and Far. It
    // can therefore be larger than written, and only written may be used to read the array.
    EXPECT_EQ(count.found, 5u);
    EXPECT_EQ(two[0].collider, &early);
    EXPECT_EQ(two[1].collider, &late);
}

TEST_F(MixedLineTest, AMovedColliderIsHitWhereItIsNowAndNotWhereItWas) {
    const auto creatures = Mask({"Creatures"});
    // Sideways off the line, by a little, a body's width and a long jump, then back again.
    for (const float step : {0.5f, 1.5f, 6.0f, -8.0f}) {
        const Vector3 was = near->Owner().LocalPosition();
        const Vector3 now{was.x + step, 0, was.z};
        // Over the loop x goes 0, 0.5, 2, 8 and back to 0. Even the smallest step is wider than
        // the radius of 0.35, so the old line misses the capsule each time.
        near->Owner().LocalPosition(now);
        const auto atNew = t.Physics().Raycast({now.x, 1, 0}, {0, 0, 1}, 50, {creatures});
        ASSERT_TRUE(atNew) << "step " << step;
        EXPECT_EQ(atNew->collider, near) << "step " << step;
        EXPECT_NEAR(atNew->distance, 3.0f - 0.35f, 0.01f) << "step " << step;
        const auto atOld = t.Physics().Raycast({was.x, 1, 0}, {0, 0, 1}, 50, {creatures});
        // The old line at x 0 still meets the far creature, so a hit is allowed there as long as
        // it isn't the moved one.
        if (atOld) {
            EXPECT_NE(atOld->collider, near) << "step " << step;
        }
        // Comes after both rays, so they are asked while the move is still fresh.
        t.Physics().StepContacts(); // the broad phase settles its trees in the contact step
    }
}

TEST_F(MixedLineTest, AColliderThatChangesLayerIsFoundOnlyOnItsNewLayer) {
    auto& crate = t.Box("Mover", {0, 1, 1}, {1, 1, 1}, "Creatures");
    const auto walls = Mask({"Buildings"});
    const auto creatures = Mask({"Creatures"});
    ASSERT_EQ(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {creatures})->collider, &crate);

    crate.Owner().Layer(t.Physics().Layers().NameToLayer("Buildings"));
    // Asked straight after the layer change, with no contact step between, so the change must
    // count at once. The next line checks that the old layer has let go and the ray goes on to
    // Near.
    EXPECT_EQ(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {walls})->collider, &crate);
    EXPECT_EQ(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {creatures})->Object()->Name(), "Near");

    // Moved in the same change: found at its new place on its new layer.
    crate.Owner().Layer(t.Physics().Layers().NameToLayer("Creatures"));
    // Layer and place both change before the next ray. At z 14 the box stands behind the creature
    // at 12, which puts it last on the list.
    crate.Owner().LocalPosition({0, 1, 14});
    EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, walls), std::vector<std::string>{"Wall"});
    EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, creatures), (std::vector<std::string>{"Near", "Far", "Mover"}));
}

TEST_F(MixedLineTest, SwitchedOffAndDestroyedCollidersLeaveEveryMask) {
    auto& wall = t.Box("Block", {0, 1, 1}, {1, 1, 1}, "Buildings");
    const auto both = Mask({"Buildings", "Creatures"});
    ASSERT_EQ(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {both})->collider, &wall);

    wall.enabled(false);
    EXPECT_EQ(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {both})->Object()->Name(), "Near");
    wall.enabled(true);
    EXPECT_EQ(t.Physics().Raycast({0, 1, 0}, {0, 0, 1}, 50, {both})->collider, &wall);
    wall.Owner().SetActive(false);
    // Switching off the whole object has the same effect as disabling the collider above: the
    // three other hits stay, in the same order.
    EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, both), (std::vector<std::string>{"Near", "Wall", "Far"}));
    wall.Owner().SetActive(true);

    wall.Owner().Destroy();
    // Frees the destroyed object before the next ray, so the lists must hold no trace of it.
    t.host.CollectDestroyed();
    EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, both), (std::vector<std::string>{"Near", "Wall", "Far"}));
    // What is left still moves and answers.
    near->Owner().LocalPosition({0, 0, 8});
    // Near now stands at z 8, behind the wall at 6, so the first two names swap places.
    EXPECT_EQ(AllNames(t, {0, 1, 0}, {0, 0, 1}, both), (std::vector<std::string>{"Wall", "Near", "Far"}));
}

// A street of walls and a crowd walking through it, built the same way into worlds that hold only
// some of it, each driven through the same moves: a ray must answer in the full world exactly as
// in the world of its mask's layers alone.
struct Street {
    static constexpr int Walls = 40;
    static constexpr int Crowd = 80;

    Street(bool walls, bool crowd, bool farCrate = false) {
        // The fixed seed gives every world the same numbers. They are drawn even for walls or
        // people that are left out; skipping them would shift all later places and the worlds
        // would no longer match.
        std::mt19937 random(11);
        std::uniform_real_distribution<float> place(-20.0f, 20.0f);
        for (int i = 0; i < Walls; ++i) {
            const Vector3 from{place(random), 0, place(random)};
            // The end lies at most 4 units from the start on each axis, 20 times 0.2.
            const Vector3 to{from.x + place(random) * 0.2f, 0, from.z + place(random) * 0.2f};
            if (walls) t.Wall("Wall" + std::to_string(i), from, to);
        }
        for (int i = 0; i < Crowd; ++i) {
            // The crowd is packed into 6 units around the middle, which is also where the rays
            // begin.
            const Vector3 at{place(random) * 0.3f, 0, place(random) * 0.3f};
            // Kept even when no creature is made. Bodies are made for all places or for none, so
            // one index fits both lists.
            starts.push_back(at);
            if (crowd) bodies.push_back(&t.Creature("Npc" + std::to_string(i), at));
        }
        // This zone exists only where walls and crowd are both built. It is on neither the walls'
        // nor the creatures' layer, so rays masked to those two pass it by.
        if (walls && crowd) t.Zone("Square", {0, 1, 0}, {10, 2, 10});
        // On a layer of its own, out of every ray's reach: a mask that leaves it out walks the
        // ray trees, one that leaves nothing out walks the broad phase.
        if (farCrate) t.Box("FarCrate", {500, 1, 500}, {1, 1, 1}, "InteriorTrigger");
    }

    // Small steps and the odd long jump, so leaves both stay and move.
    void Walk(int frame) {
        // A street without a crowd skips this loop but still takes the contact step, so all worlds
        // step on the same frames.
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const float phase = static_cast<float>(frame) * 0.07f + static_cast<float>(i);
            // A jump lasts one frame: body 14 is thrown 6 units aside on frame 3, as 3 + 14 is 17,
            // and is back on its circle on frame 4.
            const float jump = (frame + static_cast<int>(i)) % 17 == 0 ? 6.0f : 0.0f;
            const Vector3 at{starts[i].x + std::sin(phase) * 1.5f + jump, 0, starts[i].z + std::cos(phase) * 1.5f};
            bodies[i]->Owner().LocalPosition(at);
        }
        // Four frames out of five have no contact step, so most rays meet colliders that have
        // moved since the last one.
        if (frame % 5 == 0) t.Physics().StepContacts();
    }

    TestWorld t;
    std::vector<Vector3> starts;
    std::vector<Physics::CapsuleCollider*> bodies;
};

struct Ray {
    Vector3 origin;
    Vector3 direction;
};

std::vector<Ray> FanRays(int frame) {
    std::vector<Ray> rays;
    for (int i = 0; i < 24; ++i) {
        // 24 rays 15 degrees apart make a full turn. The frame number is added in radians, so the
        // fan points differently each frame.
        const float angle = static_cast<float>(i) * 15.0f * Platform::Mathf::Deg2Rad + static_cast<float>(frame);
        // Origins stay within 4 units of the middle on both axes. They depend on frame and index
        // only, so every world gets the same rays.
        const Vector3 origin{std::sin(static_cast<float>(frame + i)) * 4.0f, 1.6f,
                             std::cos(static_cast<float>(frame * 3 + i)) * 4.0f};
        rays.push_back({origin, {std::sin(angle), 0.0f, std::cos(angle)}});
    }
    return rays;
}

void ExpectSameHits(std::span<const Physics::RaycastHit> got, std::span<const Physics::RaycastHit> want,
                    const std::string& where) {
    // Stops this helper before the loop reads past the shorter list; the calling test goes on.
    ASSERT_EQ(got.size(), want.size()) << where;
    for (std::size_t i = 0; i < got.size(); ++i) {
        // Names are compared because the two hits come from different worlds, where the same
        // object has different addresses. Distances, points and normals must match to the last
        // bit, with no tolerance.
        EXPECT_EQ(got[i].Object()->Name(), want[i].Object()->Name()) << where << " hit " << i;
        EXPECT_EQ(got[i].distance, want[i].distance) << where << " hit " << i;
        EXPECT_EQ(got[i].point, want[i].point) << where << " hit " << i;
        EXPECT_EQ(got[i].normal, want[i].normal) << where << " hit " << i;
    }
}

TEST(StreetRayTest, TheRayTreesAnswerExactlyAsTheBroadPhase) {
    Street broad(true, true);
    // Differs from the other street only in the far crate, which no ray reaches, so any difference
    // in the answers comes from the way the ray was looked up.
    Street trees(true, true, true);
    // One world's mask serves both, as the two are built with the same layers.
    const auto mask = broad.t.Physics().Layers().GetMask({"Default", "Buildings", "Creatures"});
    std::size_t hits = 0;
    for (int frame = 0; frame < 30; ++frame) {
        broad.Walk(frame);
        trees.Walk(frame);
        for (const Ray& ray : FanRays(frame)) {
            const std::string where = "frame " + std::to_string(frame);
            std::array<Physics::RaycastHit, 64> got{};
            std::array<Physics::RaycastHit, 64> want{};
            const auto gotCount = trees.t.Physics().RaycastAll(ray.origin, ray.direction, 30, got, {mask});
            const auto wantCount = broad.t.Physics().RaycastAll(ray.origin, ray.direction, 30, want, {mask});
            // Found is compared as well as the hits, as it also counts any that had no room in the
            // array.
            EXPECT_EQ(gotCount.found, wantCount.found) << where;
            ExpectSameHits(std::span(got).first(gotCount.written), std::span(want).first(wantCount.written), where);
            hits += wantCount.found;
        }
    }
    // With no hits both worlds would agree on empty lists, so the 720 rays have to hit something
    // over 200 times.
    EXPECT_GT(hits, 200u);
}

TEST(StreetRayTest, RaysAnswerInTheCrowdExactlyAsInTheWorldOfTheirLayersAlone) {
    // The full world is moved along with one that has only walls and one that has only the crowd;
    // each of those gives the expected answer for its layer.
    Street full(true, true);
    Street walls(true, false);
    Street crowd(false, true);
    const auto wallMask = full.t.Physics().Layers().GetMask({"Buildings"});
    const auto crowdMask = full.t.Physics().Layers().GetMask({"Creatures"});
    std::size_t wallHits = 0;
    std::size_t crowdHits = 0;
    for (int frame = 0; frame < 30; ++frame) {
        full.Walk(frame);
        walls.Walk(frame);
        crowd.Walk(frame);
        for (const Ray& ray : FanRays(frame)) {
            const std::string where = "frame " + std::to_string(frame);
            // Each round pairs a mask with the world that holds only that layer and with the
            // counter its hits are added to.
            for (const auto& [mask, alone, counter] :
                 {std::tuple{wallMask, &walls, &wallHits}, std::tuple{crowdMask, &crowd, &crowdHits}}) {
                std::array<Physics::RaycastHit, 32> got{};
                std::array<Physics::RaycastHit, 32> want{};
                const auto gotCount = full.t.Physics().RaycastAll(ray.origin, ray.direction, 30, got, {mask});
                const auto wantCount = alone->t.Physics().RaycastAll(ray.origin, ray.direction, 30, want, {mask});
                EXPECT_EQ(gotCount.found, wantCount.found) << where;
                ExpectSameHits(std::span(got).first(gotCount.written), std::span(want).first(wantCount.written), where);
                const auto nearest = full.t.Physics().Raycast(ray.origin, ray.direction, 30, {mask});
                const auto nearestAlone = alone->t.Physics().Raycast(ray.origin, ray.direction, 30, {mask});
                ASSERT_EQ(nearest.has_value(), nearestAlone.has_value()) << where;
                if (nearest) {
                    // Wraps the two single hits as lists of one, so the nearest hit gets the same
                    // exact comparison.
                    ExpectSameHits({&*nearest, 1}, {&*nearestAlone, 1}, where + " nearest");
                }
                *counter += wantCount.found;
            }
            // Both layers at once: the two answers merged by distance.
            std::array<Physics::RaycastHit, 64> both{};
            const auto bothCount =
                full.t.Physics().RaycastAll(ray.origin, ray.direction, 30, both, {wallMask | crowdMask});
            std::array<Physics::RaycastHit, 32> a{};
            std::array<Physics::RaycastHit, 32> b{};
            const auto aCount = walls.t.Physics().RaycastAll(ray.origin, ray.direction, 30, a, {wallMask});
            const auto bCount = crowd.t.Physics().RaycastAll(ray.origin, ray.direction, 30, b, {crowdMask});
            // No collider is on both layers, so the two counts must add up with nothing lost or
            // counted twice.
            ASSERT_EQ(bothCount.found, aCount.found + bCount.found) << where;
            std::vector<float> merged;
            for (std::size_t i = 0; i < aCount.written; ++i) merged.push_back(a[i].distance);
            for (std::size_t i = 0; i < bCount.written; ++i) merged.push_back(b[i].distance);
            // Each part is in order by itself; sorting them together gives the order the combined
            // ray must show. Only distances are compared here, as the hits themselves were checked
            // for each layer above.
            std::sort(merged.begin(), merged.end());
            for (std::size_t i = 0; i < bothCount.written; ++i) EXPECT_EQ(both[i].distance, merged[i]) << where;
        }
    }
    // The street is dense enough that the comparison means something.
    EXPECT_GT(wallHits, 100u);
    // Counted apart from the wall hits, so a crowd the rays missed can't hide behind many walls.
    EXPECT_GT(crowdHits, 100u);
}

} // namespace
} // namespace LayerRayTest
