/*
 * Builds small worlds of rooms and passages and checks which route is found between two rooms,
 * what it costs and which passages it crosses. A test places nodes and passages through its
 * fixture, then asks the map for all routes, the heuristics for the price of one leg, or the
 * pathfinder for the cheapest route. Cost tests over passages build the heuristics first, through
 * Ready() or their own Build(), and later door changes must still show in the price. Expected
 * costs are computed from the same coordinates that place the nodes, so moving a node means moving
 * its expectation too.
 */
#include "GuidanceWorld.h"

#include "platform/core/Assert.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <limits>
#include <string_view>
#include <vector>

namespace RoutesTest {
namespace {

using namespace Support::Guidance;
using Ui::Guidance::NoRouteCost;

// Keeps the order of the arguments, because routes are compared as sequences: {a, b} and {b, a}
// are different answers. The pointers must not be null.
std::vector<InstanceId> Ids(std::initializer_list<const StructureEntity*> entities) {
    std::vector<InstanceId> ids;
    for (const StructureEntity* entity : entities) ids.push_back(entity->id().Value);
    return ids;
}

// One leg as the heuristics price it: (penalty + distance) + 1, in floats.
float Leg(float penalty, float distance) { return (penalty + distance) + 1.0f; }
// Measured with the engine's own vector type, so an expected cost rounds much as the computed one
// does.
float Dist(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

class Routes : public GuidanceWorld {};

// The start lies off the room's centre at (1, 0, 1), yet the cost stays 0: with start and target
// in one room no leg is priced, and a route of one room has no pair of neighbours to turn into a
// passage.
TEST_F(Routes, TheSameRoomIsOneRouteOfCostZeroWithoutPassages) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    Passage(&a, &b, {5, 0, 0});
    Ready();
    const auto best = pathfinder.FindOptimalPath({1, 0, 1}, a.id().Value, a.id().Value);
    EXPECT_EQ(best.Cost, 0.0f);
    ASSERT_TRUE(best.Route.has_value());
    EXPECT_EQ(best.Route->ToVector(), Ids({&a}));
    EXPECT_TRUE(pathfinder.ConvertRoomsToPassages(*best.Route).empty());
}

TEST_F(Routes, TwoRoomsCountTheirLegFromTheStartAndAgainFromTheTargetRoom) {
    const Vector3 start{0, 0, 3}, door{5, 0, 0}, target{10, 0, 0};
    // One end is Outdoor, so this also shows that an outdoor structure can be part of a route,
    // unlike the Container used further down.
    StructureEntity& a = Node({0, 0, 0}, EStructureType::Outdoor);
    StructureEntity& b = Node(target);
    StructureEntity& passage = Passage(&a, &b, door);
    Ready();
    const auto best = pathfinder.FindOptimalPath(start, a.id().Value, b.id().Value);
    // With the door 5 from the target and sqrt(34) = 5.83 from the start, the first leg is 5.83 +
    // 5 + 1 = 11.83 and the second, priced from the target room to the door and back, 5 + 5 + 1 =
    // 11, about 22.83 in all.
    const float expected = Leg(0, Dist(start, door) + Dist(door, target)) + Leg(0, 2 * Dist(door, target));
    EXPECT_FLOAT_EQ(best.Cost, expected);
    ASSERT_TRUE(best.Route.has_value());
    EXPECT_EQ(best.Route->ToVector(), Ids({&a, &b}));
    EXPECT_EQ(pathfinder.ConvertRoomsToPassages(*best.Route), Ids({&passage}));
}

TEST_F(Routes, LongerRoutesMeasureOnlyTheFirstLegFromTheStart) {
    const Vector3 start{0, 0, 2};
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    StructureEntity& c = Node({20, 0, 0});
    StructureEntity& ab = Passage(&a, &b, {5, 0, 0});
    StructureEntity& bc = Passage(&b, &c, {15, 0, 0}, Door::Closed);
    Ready();
    const auto best = pathfinder.FindOptimalPath(start, a.id().Value, c.id().Value);
    // The first leg runs from the start: sqrt(29) + 5 + 1 = 11.39. The second is priced room to
    // room through the closed door, twice 5 from c: 50 + 10 + 1 = 61. Unlike the two-room case, no
    // further leg is added for the target.
    const float expected = Leg(0, Dist(start, {5, 0, 0}) + 5) + Leg(50, 10);
    EXPECT_FLOAT_EQ(best.Cost, expected);
    ASSERT_TRUE(best.Route.has_value());
    EXPECT_EQ(pathfinder.ConvertRoomsToPassages(*best.Route), Ids({&ab, &bc}));
}

struct PenaltyCase {
    const char* name;
    Door state;
    // Expected once per leg, so a two-room route carries it twice.
    float penalty;
};

TEST_F(Routes, ClosedLockedAndBlockedPassagesAddTheirPenaltyToEachLeg) {
    const PenaltyCase cases[] = {
        {"open", Door::Open, 0},
        {"signal at 1", Door::SignalOne, 0},
        {"locked but open", Door::OpenLocked, 0},
        {"closed", Door::Closed, 50},
        {"locked", Door::Locked, 1550},
        {"blocked", Door::Blocked, 1550},
        {"locked and blocked", Door::LockedBlocked, 3050},
    };
    const Vector3 start{0, 0, 0}, door{4, 0, 0}, target{10, 0, 0};
    StructureEntity& a = Node(start);
    StructureEntity& b = Node(target);
    StructureEntity& passage = Passage(&a, &b, door);
    Ready();
    for (const PenaltyCase& c : cases) {
        // The state changes after Ready() and nothing is rebuilt between cases, so each pass also
        // relies on the penalty being read at query time.
        SetState(passage, c.state);
        const auto best = pathfinder.FindOptimalPath(start, a.id().Value, b.id().Value);
        // The door is 4 from the start and 6 from the target, so the legs measure 4 + 6 = 10 and 2
        // * 6 = 12. For "closed" that gives (50 + 10 + 1) + (50 + 12 + 1) = 124.
        EXPECT_FLOAT_EQ(best.Cost, Leg(c.penalty, 10) + Leg(c.penalty, 12)) << c.name;
    }
}

TEST_F(Routes, ALegReportsTheOpenPassageButMeasuresAtTheNearestOne) {
    const Vector3 start{0, 0, 0}, target{10, 0, 0}, nearDoor{9, 0, 0}, farPassage{2, 0, 5};
    StructureEntity& a = Node(start);
    StructureEntity& b = Node(target);
    Passage(&a, &b, nearDoor, Door::Closed);
    StructureEntity& open = Passage(&b, &a, farPassage); // the direction does not matter
    Ready();
    const Ui::Guidance::LegCost leg = heuristics.CalculateRoomToRoom(a.id().Value, b.id().Value);
    EXPECT_EQ(leg.Passage, open.id().Value);
    // Penalty and distance come from different passages: no penalty, thanks to the open one, but 2
    // * 1 + 1 = 3 measured at the closed door, which is nearest to the target room.
    EXPECT_FLOAT_EQ(leg.Cost, Leg(0, 2 * Dist(nearDoor, target)));
    const Ui::Guidance::LegCost fromStart = heuristics.CalculatePositionToRoom(a.id().Value, b.id().Value, start);
    EXPECT_EQ(fromStart.Passage, open.id().Value);
    // From a position the open passage is measured as well: sqrt(29) + sqrt(89) + 1, about 15.8.
    // It is also the nearer one to the start, 5.4 against 9.
    EXPECT_FLOAT_EQ(fromStart.Cost, Leg(0, Dist(start, farPassage) + Dist(farPassage, target)));
}

TEST_F(Routes, EqualCostsKeepTheFirstEnumeratedRoute) {
    // A diamond whose two halves cost the same: the first passage made decides.
    for (const bool upperFirst : {true, false}) {
        structures.DestroyAllEntities();
        // Fresh heuristics, graph and pathfinder for each pass, since the entities the previous
        // ones may have collected are gone.
        Ui::Guidance::RoomCostHeuristics costs{{structures}};
        Ui::Guidance::PathfinderMapBuilder graph{{structures}};
        Ui::Guidance::Pathfinder paths{graph, costs};
        StructureEntity& s = Node({0, 0, 0});
        StructureEntity& up = Node({5, 0, 5});
        StructureEntity& down = Node({5, 0, -5});
        StructureEntity& t = Node({10, 0, 0});
        StructureEntity& first = upperFirst ? up : down;
        StructureEntity& second = upperFirst ? down : up;
        // Mirrors the passages in z together with the rooms, so first's passages lie on first's
        // side and both halves keep exactly equal lengths.
        const float side = upperFirst ? 1.0f : -1.0f;
        Passage(&s, &first, {2.5f, 0, 2.5f * side});
        Passage(&s, &second, {2.5f, 0, -2.5f * side});
        Passage(&first, &t, {7.5f, 0, 2.5f * side});
        Passage(&second, &t, {7.5f, 0, -2.5f * side});
        costs.Build();
        // Without two routes there would be no tie, and the check below would prove nothing about
        // the order.
        ASSERT_EQ(graph.GetAllPath(s.id().Value, t.id().Value).size(), 2u);
        const auto best = paths.FindOptimalPath({0, 0, 0}, s.id().Value, t.id().Value);
        ASSERT_TRUE(best.Route.has_value());
        EXPECT_EQ(best.Route->ToVector(), Ids({&s, &first, &t})) << (upperFirst ? "upper first" : "lower first");
    }
}

TEST_F(Routes, TwoDoorsBetweenTwoRoomsMakeOneRouteAndAOneSidedPassageNone) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    StructureEntity& c = Node({20, 0, 0});
    Passage(&a, &b, {5, 0, 1});
    Passage(&b, &a, {5, 0, -1});
    Passage(&b, &c, {15, 0, 0});
    Passage(&c, nullptr, {25, 0, 0}); // leads nowhere
    Passage(nullptr, &a, {-5, 0, 0});
    EXPECT_EQ(map.GetAllPath(a.id().Value, b.id().Value).size(), 1u);
    const auto& routes = map.GetAllPath(a.id().Value, c.id().Value);
    ASSERT_EQ(routes.size(), 1u);
    // The dead-end passages at c and a add neither a room nor a second route, and the doubled door
    // between a and b does not double the route to c.
    EXPECT_EQ(routes[0].ToVector(), Ids({&a, &b, &c}));
}

TEST_F(Routes, NoPassagesOrNoNodeGiveNoRoute) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    StructureEntity& crate = Node({3, 0, 0}, EStructureType::Container);
    // Three ways to have no route: two rooms without a passage, a target that is a container, and
    // a start with no id.
    const InstanceId pairs[][2] = {
        {a.id().Value, b.id().Value}, {a.id().Value, crate.id().Value}, {InstanceId::None(), b.id().Value}};
    for (const auto& pair : pairs) {
        EXPECT_TRUE(map.GetAllPath(pair[0], pair[1]).empty());
        const auto best = pathfinder.FindOptimalPath({0, 0, 0}, pair[0], pair[1]);
        EXPECT_EQ(best.Cost, std::numeric_limits<float>::max());
        EXPECT_FALSE(best.Route.has_value());
    }
}

TEST_F(Routes, ADoorOpenedBetweenQueriesChangesTheCostWithoutARebuild) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    StructureEntity& door = Passage(&a, &b, {5, 0, 0}, Door::Closed);
    Ready();
    map.Build();
    const float closed = pathfinder.FindOptimalPath({0, 0, 0}, a.id().Value, b.id().Value).Cost;
    SetState(door, Door::Open);
    const float open = pathfinder.FindOptimalPath({0, 0, 0}, a.id().Value, b.id().Value).Cost;
    // The closed door's 50 falls on both legs: 61 + 61 = 122 closed, 11 + 11 = 22 open.
    EXPECT_FLOAT_EQ(closed - open, 100.0f);
    // A passage added later is not collected again.
    Passage(&a, &b, {1, 0, 0});
    EXPECT_FLOAT_EQ(pathfinder.FindOptimalPath({0, 0, 0}, a.id().Value, b.id().Value).Cost, open);
}

TEST_F(Routes, APassageToSomethingThatIsNoRoomStopsTheBuildNamingItsSide) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& crate = Node({3, 0, 0}, EStructureType::Container);
    StructureEntity& passage = Passage(&a, &crate, {1, 0, 0});
    try {
        map.Build();
        FAIL() << "the build went on";
    } catch (const Platform::DataException& error) {
        // The view borrows the exception's text, so it is read inside the handler. The message
        // must carry the passage's id and the side, here To, where the crate sits.
        const std::string_view text = error.what();
        EXPECT_NE(text.find(passage.id().Value.ToString()), std::string_view::npos) << text;
        EXPECT_NE(text.find("To side"), std::string_view::npos) << text;
    }
}

#if VARNHOLT_ASSERTS
// Thrown by the hook below and nowhere else, so catching it proves that the assertion fired rather
// than some other error.
struct StaleRead {};

TEST_F(Routes, ARouteReadAfterTheNextQueryFails) {
    StructureEntity& a = Node({0, 0, 0});
    StructureEntity& b = Node({10, 0, 0});
    Passage(&a, &b, {5, 0, 0});
    Ready();
    const auto kept = pathfinder.FindOptimalPath({0, 0, 0}, a.id().Value, b.id().Value);
    ASSERT_TRUE(kept.Route.has_value());
    const std::vector<InstanceId> copy = kept.Route->ToVector(); // copied in time: fine
    // The result is of no interest; asking for the way back is what makes the kept route stale.
    pathfinder.FindOptimalPath({0, 0, 0}, b.id().Value, a.id().Value);
    // Set after both queries, so the read that follows is what trips it. Throwing leaves the
    // failed assertion at once, which lets the test go on and check the copy.
    Platform::ScopedAssertHook hook([](std::string_view, std::string_view, const char*, int) { throw StaleRead{}; });
    EXPECT_THROW((void)kept.Route->size(), StaleRead);
    EXPECT_EQ(copy, Ids({&a, &b}));
}
#endif

} // namespace

} // namespace RoutesTest
