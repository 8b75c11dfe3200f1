/*
 * Checks which point the guidance line is sent to for a named target. With the last argument of
 * Find true, the finder asks for a route through the rooms and stops at the first closed passage,
 * or goes to the target's own position. With it false, the finder compares the route costs of the
 * exits and takes the cheapest one. Exits are gathered by Build or Load, so those a test relies on
 * must exist before that call. The fixture's row of rooms gives routes whose passages and
 * positions can be read off along X.
 */
#include "GuidanceWorld.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace DestinationTest {
namespace {

using namespace Support::Guidance;
using Ecs::Shared::EAddressType;
using Ui::Guidance::Destination;

// Outdoor O, room A and room B in a row; the player stands outdoors, a crate waits in B.
class Destinations : public GuidanceWorld {
protected:
    // The body runs after all member initialisers, so crate and b are ready although they are
    // declared further down.
    Destinations() {
        crate.AddName("Crate");
        crate.AddParent(b.id().Value);
        Ready();
    }

    // The declaration order matters: the passages take the addresses of the rooms, and the player
    // takes its room, so the rooms have to be built first.
    StructureEntity& outdoor = Node({0, 0, 0}, EStructureType::Outdoor);
    StructureEntity& a = Node({10, 0, 0});
    StructureEntity& b = Node({20, 0, 0});
    StructureEntity& oa = Passage(&outdoor, &a, {5, 0, 0});
    StructureEntity& ab = Passage(&a, &b, {15, 0, 0});
    StructureEntity& crate = Node({22, 0, 1}, EStructureType::Container);
    GameEntity& player = Player(outdoor, {1, 0, 0});

    StructureEntity& Exit(const char* name, const StructureEntity& room, const Vector3& at) {
        StructureEntity& exit = Node(at, EStructureType::Exit);
        exit.AddName(name);
        exit.AddParent(room.id().Value);
        return exit;
    }
    static void ExpectFound(const Destination& found, const Vector3& at, const char* what) {
        EXPECT_TRUE(found.Found) << what;
        EXPECT_EQ(found.Position, at) << what;
    }
};

struct ClosedCase {
    const char* name;
    Door first, second;
    // A closed passage is led to at 1 past its own X: the one at 5 gives 6, and the one at 15
    // gives 16.
    Vector3 leadsTo;
};

TEST_F(Destinations, TheLineLeadsToTheFirstClosedPassageOnTheRouteElseToTheTarget) {
    const ClosedCase cases[] = {
        {"nothing closed", Door::Open, Door::Open, {22, 0, 1}},
        {"the only closed passage is the last", Door::Open, Door::Closed, {16, 0, 0}},
        {"both closed: the first", Door::Locked, Door::Closed, {6, 0, 0}},
    };
    for (const ClosedCase& c : cases) {
        // Both doors are set in each case, so none inherits a state from the one before.
        SetState(oa, c.first);
        SetState(ab, c.second);
        ExpectFound(finder.Find("Crate", EAddressType::Structure, true), c.leadsTo, c.name);
    }
    // Opening the door (clearing its flags) lets the line go on to the target.
    SetState(oa, Door::Open);
    SetState(ab, Door::Open);
    ExpectFound(finder.Find("Crate", EAddressType::Structure, true), {22, 0, 1}, "opened");
}

TEST_F(Destinations, ATargetInThePlayersRoomIsLedToDirectly) {
    // The only way out of the player's room is closed, which must not matter for a target inside
    // it.
    SetState(oa, Door::Closed);
    StructureEntity& lamp = Node({2, 0, 2}, EStructureType::Container);
    lamp.AddName("Lamp");
    lamp.AddParent(outdoor.id().Value);
    EXPECT_EQ(locationPaths.GetPath({1, 0, 0}, outdoor.id().Value, Address("Lamp", EAddressType::Structure)).Cost,
              0.0f);
    ExpectFound(finder.Find("Lamp", EAddressType::Structure, true), {2, 0, 2}, "same room");
}

TEST_F(Destinations, RouteStatusesFollowLocationTargetAndRoom) {
    SetState(ab, Door::Closed);
    const auto here = Address("Crate", EAddressType::Structure);
    const Ecs::Structures::LocationAddress elsewhere{"Crate", Plan::LocationId(std::string("Location.Far")),
                                                     EAddressType::Structure};
    // Negative costs are statuses and not lengths: -100 means another location, -1 a target that
    // does not resolve or a room with no route. A cost of 0 means the target is in the same room.
    EXPECT_EQ(locationPaths.GetPath({}, outdoor.id().Value, elsewhere).Cost, -100.0f);
    EXPECT_EQ(locationPaths.GetPath({}, outdoor.id().Value, Address("Nothing", EAddressType::Structure)).Cost, -1.0f);
    EXPECT_EQ(locationPaths.GetPath({}, b.id().Value, here).Cost, 0.0f);
    StructureEntity& island = Node({50, 0, 0});
    EXPECT_EQ(locationPaths.GetPath({}, island.id().Value, here).Cost, -1.0f);
    // The closed passage still counts as part of the route, and the passages come in the order of
    // travel.
    const auto route = locationPaths.GetPath({}, outdoor.id().Value, here);
    EXPECT_GT(route.Cost, 0.0f);
    EXPECT_EQ(route.Passages.ToVector(), (std::vector<InstanceId>{oa.id().Value, ab.id().Value}));
}

TEST_F(Destinations, AnotherLocationsAddressFallsBackToTheTargetPosition) {
    SetState(ab, Door::Closed);
    // The address no longer matches the player's location, so no route is followed. If it were,
    // the closed door would give {16, 0, 0}.
    contexts.shared().playerEntity()->ReplaceLocation(Plan::LocationId(std::string("Location.Elsewhere")));
    ExpectFound(finder.Find("Crate", EAddressType::Structure, true), {22, 0, 1}, "other location");
}

TEST_F(Destinations, ATargetThatResolvesNowhereOrAtTheOriginIsNotFound) {
    // This structure exists and has a name, but a zero position is treated as no position, so it
    // counts as not found.
    StructureEntity& origin = Node({0, 0, 0}, EStructureType::Container);
    origin.AddName("AtOrigin");
    origin.AddParent(a.id().Value);
    for (const char* target : {"Nothing", "AtOrigin"}) {
        const Destination found = finder.Find(target, EAddressType::Structure, true);
        EXPECT_FALSE(found.Found) << target;
        EXPECT_EQ(found.Position, Vector3{}) << target;
    }
}

// Route costs by exit name, for the exit choice alone.
class CostsByName final : public Ecs::Structures::ILocationPathfinder {
public:
    // Ignores the start position and room and answers by name alone, with -1 for a name not listed
    // and no passages.
    Ecs::Structures::LocationPath GetPath(const Platform::Vector3&, const InstanceId&,
                                          const Ecs::Structures::LocationAddress& address) override {
        const auto found = costs.find(address.Target);
        return {found != costs.end() ? found->second : -1.0f, {}};
    }
    std::map<std::string, float> costs;
};

TEST_F(Destinations, ATargetElsewhereLeadsToTheCheapestReachableExit) {
    Exit("Exit.Dear", a, {11, 0, 0});
    Exit("Exit.Cheap", b, {21, 0, 0});
    Exit("Exit.Away", b, {23, 0, 0});
    Exit("Exit.Tie", a, {12, 0, 0});
    CostsByName costs;
    // Negative costs have to be left out before comparing, or -100 would win. Of the two exits at
    // 12, the one made first is kept.
    costs.costs = {{"Exit.Dear", 30}, {"Exit.Cheap", 12}, {"Exit.Away", -100}, {"Exit.Tie", 12}};
    Ui::Guidance::NearestPositionFinder exits{{game, structures, shared, costs, dereferencer}};
    exits.Build();
    ExpectFound(exits.Find("Crate", EAddressType::Structure, false), {21, 0, 0}, "cheapest, first of equals");
}

TEST_F(Destinations, AnExitInThePlayersRoomCostsNothingAndNoExitsFindNothing) {
    finder.Build();
    const Destination none = finder.Find("Crate", EAddressType::Structure, false);
    EXPECT_FALSE(none.Found);
    EXPECT_EQ(none.Position, Vector3{});

    // A separate finder is used because the first one had its Build before any exit existed.
    Ui::Guidance::NearestPositionFinder fresh{{game, structures, shared, locationPaths, dereferencer}};
    Exit("Exit.Far", b, {24, 0, 0});
    // This exit shares the player's room and costs 0, while the far one lies behind two passages
    // and costs more.
    Exit("Exit.Here", outdoor, {-3, 0, 0});
    const ::Saves::LocationSave save;
    fresh.Load(save);
    ExpectFound(fresh.Find("Crate", EAddressType::Structure, false), {-3, 0, 0}, "own room");
    // The exits were collected once: one made later is never offered.
    Exit("Exit.Later", outdoor, {-1, 0, 0});
    fresh.Build();
    ExpectFound(fresh.Find("Crate", EAddressType::Structure, false), {-3, 0, 0}, "collected once");
}

} // namespace

} // namespace DestinationTest
