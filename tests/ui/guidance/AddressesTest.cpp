/*
 * Checks how an address, a type and a target name, is turned into an id and a position, and how
 * the nearest of several creatures is chosen. The fixture lays out a small world of nodes,
 * passages and a player; the tests add entities, call Ready where routes are needed, and then
 * question the dereferencer or the path finder. With a player the choice follows route cost, with
 * straight-line distance settling near ties and unreachable candidates. Without a player some
 * types fall back to the first match and others give none. The last tests cover raid hosts that
 * are missing and targets that cannot be read.
 */
#include "GuidanceWorld.h"

#include "ecs/Actions/ActionsContext.h"
#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

namespace AddressesTest {
namespace {

using namespace Support::Guidance;
using Ecs::Shared::EAddressType;

// Outdoor O, room A and room B in a row, joined by open doors; the player stands outdoors.
class Addresses : public GuidanceWorld {
protected:
    // The initializers run in the order of declaration, so the nodes must stand before the
    // passages that take their addresses, and the outdoor node before the player placed in it. The
    // row lies along x at 0, 10 and 20, with the doors halfway between.
    StructureEntity& outdoor = Node({0, 0, 0}, EStructureType::Outdoor);
    StructureEntity& a = Node({10, 0, 0});
    StructureEntity& b = Node({20, 0, 0});
    StructureEntity& oa = Passage(&outdoor, &a, {5, 0, 0});
    StructureEntity& ab = Passage(&a, &b, {15, 0, 0});
    GameEntity& player = Player(outdoor, {1, 0, 0});

    // The parent given here matters for the answer: a container resolves to the id of the room it
    // is in, while exits, resources and stations resolve to their own. The position is the thing's
    // own in each case.
    StructureEntity& Thing(const char* name, const StructureEntity& parent, const Vector3& at,
                           EStructureType type = EStructureType::Container) {
        StructureEntity& thing = Node(at, type);
        thing.AddName(name);
        thing.AddParent(parent.id().Value);
        thing.isVisible(true);
        return thing;
    }
    // The id and the position come from two separate calls, so both are asked for each address.
    // When nothing is found, the pair is the none id with the zero vector.
    void Check(const Ecs::Structures::LocationAddress& address, InstanceId id, const Vector3& position,
               const std::string& what) {
        EXPECT_EQ(dereferencer.GetTargetId(address), id) << what;
        EXPECT_EQ(dereferencer.GetTargetPosition(address), position) << what;
    }
};

// One address with its two expected answers, since the presence of a player can change which
// entity is found and also whose id is returned.
struct AddressCase {
    EAddressType type;
    const char* target;
    InstanceId withPlayer;
    Vector3 positionWithPlayer;
    InstanceId withoutPlayer;
    Vector3 positionWithoutPlayer;
};

TEST_F(Addresses, EveryTypeResolvesWithAndWithoutAPlayer) {
    const InstanceId none = InstanceId::None();
    const Vector3 zero{};
    Thing("Crate", a, {12, 0, 1});
    ActionsEntity& search = *contexts.actions().CreateEntity();
    search.AddName("Search");
    search.AddParent(b.id().Value);
    search.AddPosition({21, 0, 0});
    // This Bob must be created before the nearer one. Without a player the first match wins and
    // gives x = 22; with one, the route to room A is shorter and gives x = 11. In the other order
    // both answers would be the same Bob.
    GameEntity& farBob = Creature("Npc.Bob", b, {22, 0, 0});
    Creature("Npc.Bob", a, {11, 0, 0});
    GameEntity& wolf = Creature("Npc.Wolf", b, {25, 0, 0});
    wolf.AddCharacterType(Ecs::Games::ECharacterType::Animal);
    // The team alone is not what the enemy address goes by in this setup: the mutant is also given
    // the player's team as hostile, and it is the one expected as the nearest enemy.
    GameEntity& mutant = Creature("Npc.Mutant", a, {13, 0, 0});
    mutant.ReplaceTeam(Ecs::Umpire::ETeam::Mutants);
    mutant.ReplaceHostileTeams(std::vector<Ecs::Umpire::ETeam>{Ecs::Umpire::ETeam::Player});
    BuildingEntity& wall = *contexts.building().CreateEntity();
    wall.AddId(NextId());
    wall.AddBuildingId(Ecs::Building::BuildingId(std::string("Building.Wall")));
    wall.AddPosition({30, 0, 0});
    // Found by its structure type, not by its name, so the case asks for "Exit" although the thing
    // is called otherwise.
    StructureEntity& exit = Thing("Outdoor.ToMap", a, {14, 0, 0}, EStructureType::Exit);
    StructureEntity& tree = Thing("Tree", outdoor, {3, 0, 0}, EStructureType::Resource);
    tree.AddResourceName(Ecs::Structures::EResourceName::Tree);
    // Its parent is room B although it stands at x = 16, near the door. The raid address finds it
    // through the station id and returns the chest's own id, with or without a player.
    StructureEntity& chest = Thing("Chest", b, {16, 0, 0}, EStructureType::Station);
    chest.AddStation(Stations::StationId(std::string("Station.RaidChest")));
    // The raid host is reached in two steps, from the current raid to its host name and then to a
    // creature of that name. It therefore follows the same two Bobs, but without a player it
    // returns room B's id, where the Game address returns the creature's own.
    RaidEntity& camp = *contexts.raid().CreateEntity();
    camp.isCurrent(true);
    camp.AddHostName(Ecs::Npc::NpcId(std::string("Npc.Bob")));
    Ready();

    const AddressCase cases[] = {
        {EAddressType::Location, "Location.Test", none, zero, none, zero},
        {EAddressType::Structure, "Crate", a.id().Value, {12, 0, 1}, a.id().Value, {12, 0, 1}},
        {EAddressType::Action, "Search", b.id().Value, {21, 0, 0}, b.id().Value, {21, 0, 0}},
        // By route the nearer Bob is in A; without a player the first Bob, by its own id.
        {EAddressType::Game, "Npc.Bob", a.id().Value, {11, 0, 0}, farBob.id().Value, {22, 0, 0}},
        {EAddressType::Building, "Building.Wall", wall.id().Value, {30, 0, 0}, wall.id().Value, {30, 0, 0}},
        // Without a player the target is read as an NPC id, and no NPC is called "Animal".
        {EAddressType::CharacterType, "Animal", b.id().Value, {25, 0, 0}, none, zero},
        {EAddressType::StructureType, "Exit", exit.id().Value, {14, 0, 0}, none, zero},
        {EAddressType::Resource, "Tree", tree.id().Value, {3, 0, 0}, none, zero},
        {EAddressType::Enemy, "", mutant.id().Value, {13, 0, 0}, none, zero},
        {EAddressType::None, "Crate", none, zero, none, zero},
        {EAddressType::Raid, "Host", a.id().Value, {11, 0, 0}, b.id().Value, {22, 0, 0}},
        {EAddressType::Raid, "Chest", chest.id().Value, {16, 0, 0}, chest.id().Value, {16, 0, 0}},
        {EAddressType::Raid, "Boss", none, zero, none, zero},
    };
    // Only the player flag changes between the two checks, so any difference in the answers comes
    // from it. It is set again at the start of each round because the round before ended with it
    // off.
    for (const AddressCase& c : cases) {
        const std::string what = std::to_string(static_cast<int>(c.type)) + " " + c.target;
        player.isPlayer(true);
        Check(Address(c.target, c.type), c.withPlayer, c.positionWithPlayer, what + " with a player");
        player.isPlayer(false);
        Check(Address(c.target, c.type), c.withoutPlayer, c.positionWithoutPlayer, what + " without a player");
    }
}

TEST_F(Addresses, NamesThatMatchNothingAndDeadNpcsGiveNone) {
    // Two dead creatures in different rooms make sure that the search skips both and does not fall
    // back to the second one. For the other types, nothing in the world bears this name.
    Creature("Npc.Bob", a, {11, 0, 0}).isDead(true);
    Creature("Npc.Bob", b, {21, 0, 0}).isDead(true);
    const EAddressType types[] = {EAddressType::Structure, EAddressType::Action, EAddressType::Game,
                                  EAddressType::Building};
    for (const EAddressType type : types) Check(Address("Npc.Bob", type), InstanceId::None(), {}, "dead or missing");
}

struct TieCase {
    const char* name;
    Vector3 inLower;  // the candidate in the room whose route costs 22
    Vector3 inHigher; // the one in the room whose route costs 0.003 more, asked first
    bool lowerWins;
};

TEST_F(Addresses, WithinAHundredthOfCostTheStraightLineNearerCreatureWins) {
    const TieCase cases[] = {
        {"the later, cheaper one is farther", {19, 0, 0}, {0, 0, 3}, false},
        {"the later, cheaper one is nearer", {2, 0, 0}, {0, 0, 19}, true},
    };
    // Two rooms off the outdoor area at almost the same route cost.
    StructureEntity& lower = Node({-10, 0, 0});
    StructureEntity& higher = Node({0, 0, -10.001f});
    Passage(&outdoor, &lower, {-5, 0, 0});
    Passage(&outdoor, &higher, {0, 0, -5});
    // At the origin the straight-line distances can be read from the coordinates: 19 against 3 in
    // the first case, 2 against 19 in the second.
    player.ReplacePosition({0, 0, 0});
    Ready();
    for (const TieCase& c : cases) {
        // The creature on the dearer route is created first so that it is looked at first.
        // Together the two cases rule out both simple rules: always taking the cheaper route fails
        // the first case, and keeping the earlier candidate fails the second. Each case has its
        // own name, so creatures from the round before are not among the candidates.
        GameEntity& second = Creature(c.name, higher, c.inHigher);
        GameEntity& first = Creature(c.name, lower, c.inLower);
        (void)second;
        // Guards the setup itself: if the costs were equal or a hundredth or more apart, the
        // choice below would no longer test the tie rule.
        const float cheap = pathfinder.FindOptimalPath({}, outdoor.id().Value, lower.id().Value).Cost;
        const float dear = pathfinder.FindOptimalPath({}, outdoor.id().Value, higher.id().Value).Cost;
        ASSERT_LT(dear - cheap, 0.01f);
        ASSERT_GT(dear, cheap);
        GameEntity* chosen =
            gamePaths.FindNearest(player, GetEntitiesWithNpc(game, Ecs::Npc::NpcId(std::string(c.name))));
        EXPECT_EQ(chosen, c.lowerWins ? &first : &second) << c.name;
    }
}

TEST_F(Addresses, ReachableCreaturesBeatUnreachableOnesWhateverTheOrder) {
    StructureEntity& island = Node({2, 0, 2}); // no passage reaches it
    Ready();
    // The candidates are tried in both orders, since a search that starts with a stranded creature
    // must still give it up for a reachable one. From the player at x = 1 the stranded one is
    // about 2.2 away and the reachable one 20, so distance alone would choose wrongly.
    for (const bool unreachableFirst : {true, false}) {
        const std::string npc = unreachableFirst ? "Npc.First" : "Npc.Second";
        // The stranded one stands nearer in a straight line.
        if (unreachableFirst) Creature(npc.c_str(), island, {2, 0, 2});
        GameEntity* reachable = &Creature(npc.c_str(), b, {21, 0, 0});
        if (!unreachableFirst) Creature(npc.c_str(), island, {2, 0, 2});
        EXPECT_EQ(gamePaths.FindNearest(player, GetEntitiesWithNpc(game, Ecs::Npc::NpcId(npc))), reachable) << npc;
    }
    // Only unreachable ones: the straight-line nearest of them.
    Creature("Npc.Lost", island, {9, 0, 9});
    // Created second on purpose: it is about 2.2 from the player and the other about 12, so taking
    // the first candidate would give the wrong one.
    GameEntity& near = Creature("Npc.Lost", island, {2, 0, 2});
    EXPECT_EQ(gamePaths.FindNearest(player, GetEntitiesWithNpc(game, Ecs::Npc::NpcId(std::string("Npc.Lost")))), &near);
}

TEST_F(Addresses, ARaidHostNeedsARunningRaidWithAHostWhoIsThereAndSaysOnceWhenNot) {
    Ready();
    Platform::LogCapture capture;
    const auto host = Address("Host", EAddressType::Raid);
    Check(host, InstanceId::None(), {}, "no raid");
    Check(host, InstanceId::None(), {}, "no raid, asked again");
    // Two checks ask four questions in all, an id and a position each, yet one warning is
    // expected. Addresses can be asked again and again, and a warning for each question would
    // flood the log.
    EXPECT_EQ(capture.Count(Platform::ELogLevel::Warning), 1u);
    // From here each step supplies one more missing piece: a raid, a host name, then the creature
    // itself. The same address must succeed at the end, so an earlier none must not be remembered.
    RaidEntity& camp = *contexts.raid().CreateEntity();
    camp.isCurrent(true);
    Check(host, InstanceId::None(), {}, "a raid without host");
    camp.AddHostName(Ecs::Npc::NpcId(std::string("Npc.Ghost")));
    Check(host, InstanceId::None(), {}, "a host who is not in the location");
    Creature("Npc.Ghost", b, {23, 0, 0});
    Check(host, b.id().Value, {23, 0, 0}, "the host");
}

TEST_F(Addresses, AnUnknownTypeOrEnumerationNameFailsClearly) {
    // One value above and one below the valid types, each given to a different method, so that
    // both reject a type they do not know instead of returning none.
    EXPECT_THROW(dereferencer.GetTargetId(Address("Crate", static_cast<EAddressType>(11))),
                 Platform::ArgumentOutOfRangeException);
    EXPECT_THROW(dereferencer.GetTargetPosition(Address("Crate", static_cast<EAddressType>(-1))),
                 Platform::ArgumentOutOfRangeException);
    const std::pair<EAddressType, const char*> named[] = {{EAddressType::CharacterType, "CharacterType"},
                                                          {EAddressType::StructureType, "StructureType"},
                                                          {EAddressType::Resource, "Resource"}};
    for (const auto& [type, name] : named) {
        // The message is examined as well as the type, so the exception is caught by hand. It must
        // quote the target and name the kind of address, which lets a reader of the log find the
        // wrong data.
        try {
            (void)dereferencer.GetTargetId(Address("tree", type)); // names are exact
            // Reached only when nothing was thrown. It records the failure without leaving the
            // loop, so the remaining types are still tried.
            ADD_FAILURE() << "no error for " << name;
        } catch (const Platform::DataException& error) {
            const std::string_view text = error.what();
            EXPECT_NE(text.find("\"tree\""), std::string_view::npos) << text;
            EXPECT_NE(text.find(std::string("The ") + name + " address"), std::string_view::npos) << text;
        }
    }
}

} // namespace

} // namespace AddressesTest
