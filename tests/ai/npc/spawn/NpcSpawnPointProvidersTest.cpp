/*
 * Tests how the default, unique and pet providers choose spawn points, and how the facade picks
 * the provider that answers. Most tests build a world on SpawnWorld, place structures in it, call
 * Prepare so that the provider gathers its candidates, and then ask GetPoint with an order. A null
 * entity in the answer means that no point was found. The provider worlds derive from SpawnWorld,
 * so the providers read the same contexts that its helpers write to. The facade's order and choice
 * are checked with scripted providers that record their calls, and its sorting also with the real
 * ones.
 */
#include "ai/npc/spawn/NpcSpawnPointProviders.h"

#include "SpawnWorld.h"
#include "ai/npc/keys/ENpcState.h"
#include "world/structures/keys/PointEntry.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Npc::ENpcState;
using Ecs::Npc::INpcSpawnPointProvider;
using Ecs::Npc::NpcDefaultSpawnPointProvider;
using Ecs::Npc::NpcPetPointProvider;
using Ecs::Npc::NpcSpawnPoint;
using Ecs::Npc::NpcSpawnPointFacade;
using Ecs::Npc::NpcUniqueSpawnPointProvider;

// Turns a missing point into a string, so a test can compare "nothing found" like any other answer
// without dereferencing null.
std::string NameOf(const NpcSpawnPoint& point) { return point.first == nullptr ? "<none>" : point.first->name().Value; }

// The Unique flag is what makes the default provider refuse this order; the group "Npc" matches no
// group set on a point here.
CreatureSpawn Unique(const std::string& id) {
    CreatureSpawn spawn = Order(id, 1, "Npc");
    spawn.Unique = true;
    return spawn;
}

// --- Default provider ---

struct DefaultWorld : SpawnWorld {
    // The names of the points one pass hands out to that order, until none is left.
    std::vector<std::string> Drain(const CreatureSpawn& spawn, int most = 10) {
        // The limit keeps the loop finite when a provider goes on offering the same point, as it
        // does for a spawner's.
        std::vector<std::string> names;
        for (int i = 0; i < most; ++i) {
            const NpcSpawnPoint point = provider.GetPoint(spawn);
            if (point.first == nullptr) break;
            names.push_back(NameOf(point));
        }
        return names;
    }

    // Base members are constructed before this one, so the contexts and the random source already
    // exist when the provider is wired to them.
    NpcDefaultSpawnPointProvider provider{{structures, game, random}};
};

// A point is left out when it is reserved for an NPC, occupied, blocked or of another structure
// type. The names are compared as a set because their order is not promised here.
TEST(NpcDefaultSpawnPointProvider, OffersOnlyFreePointsAndEachOncePerPass) {
    DefaultWorld world;
    world.Point("Free.1");
    world.Point("Free.2");
    world.Point("Reserved").AddNpc(NpcId("Trader"));
    world.Point("Taken").isOccupied(true);
    world.Point("Blocked").isBlocked(true);
    world.Structure("Chair", EStructureType::StartingPosition);
    world.provider.Prepare();

    const std::vector<std::string> names = world.Drain(Order("Mutant", 1));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Free.1", "Free.2"}));
    // The set above would hide a point offered twice; the count of 2 would not.
    EXPECT_EQ(names.size(), 2u);

    world.provider.Prepare(); // nothing was marked: the next pass offers both again
    EXPECT_EQ(world.Drain(Order("Mutant", 1)).size(), 2u);
}

// These comparisons are on vectors, so order counts: the group's own point comes before the
// ungrouped one. Other.1 belongs to a different group and is never offered, and a group that no
// point names gets the ungrouped point alone.
TEST(NpcDefaultSpawnPointProvider, AGroupPrefersItsPointsAndFallsBackToUngroupedOnes) {
    DefaultWorld world;
    world.Point("Camp.1").AddSpawnGroup("Camp");
    world.Point("Other.1").AddSpawnGroup("Other");
    world.Point("Loose.1");
    world.provider.Prepare();

    EXPECT_EQ(world.Drain(Order("Wolf", 1, "Camp")), (std::vector<std::string>{"Camp.1", "Loose.1"}));
    world.provider.Prepare();
    EXPECT_EQ(world.Drain(Order("Wolf", 1, "Nobody")), (std::vector<std::string>{"Loose.1"}));
}

// The cases agree with one rule: the owner must hold every bit of the order's team, and an owner
// of zero is open to all. An order for Any has no bits to satisfy, so even a point owned by
// Mutants takes it.
TEST(NpcDefaultSpawnPointProvider, TheOwnerTeamDecidesWhichOrdersAPointTakes) {
    struct Case {
        const char* name;
        bool hasOwner;
        ETeam owner;
        ETeam order;
        bool taken;
    };
    const Case cases[] = {
        {"no owner team", false, ETeam::Any, ETeam::Animals, true},
        {"owner flags 0", true, ETeam::Any, ETeam::Animals, true},
        {"mutants refuse animals", true, ETeam::Mutants, ETeam::Animals, false},
        {"mutants take mutants", true, ETeam::Mutants, ETeam::Mutants, true},
        {"any passes every point", true, ETeam::Mutants, ETeam::Any, true},
        {"all bits needed", true, ETeam::Mutants, static_cast<ETeam>(32 | 16384), false},
        {"several owner bits", true, static_cast<ETeam>(32 | 16384), ETeam::Animals, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        DefaultWorld world;
        StructureEntity& point = world.Point("P");
        // A missing owner component and an owner of Any are different states of the entity, and
        // both must leave the point open.
        if (test.hasOwner) point.AddOwnerTeam(test.owner);
        world.provider.Prepare();
        // The point has no group, so the order for "Camp" reaches it through the fallback to
        // ungrouped points.
        EXPECT_EQ(world.provider.GetPoint(Order("Wolf", 1, "Camp", test.order)).first != nullptr, test.taken);
    }
}

// The view matters only from HideBegin onwards, and that switch stays on. Each change of splash
// state is followed by Prepare, because the list is gathered there.
TEST(NpcDefaultSpawnPointProvider, PointsInViewAreSkippedOnceTheSplashBeginsToHide) {
    DefaultWorld world;
    world.CameraLooksAlongZ();
    // The view reaches from z 0 to 100, so 50 lies inside it and -50 outside.
    world.Point("InView", {0, 0, 50});
    world.Point("Behind", {0, 0, -50});
    // At z 60 this point is in view as well; only its flag keeps it in the list.
    world.Point("InViewAllowed", {0, 0, 60}).isIgnoreCameraFrustumVisibility(true);

    world.provider.Prepare();
    EXPECT_EQ(world.provider.Points().size(), 3u); // the cover is still up

    world.provider.OnSplashStateChanged(Ui::ESplashState::ShowEnd);
    world.provider.Prepare();
    EXPECT_EQ(world.provider.Points().size(), 3u);

    world.provider.OnSplashStateChanged(Ui::ESplashState::HideBegin);
    world.provider.OnSplashStateChanged(Ui::ESplashState::ShowBegin); // never back
    world.provider.Prepare();
    const std::vector<std::string> names = world.Drain(Order("Mutant", 1));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"Behind", "InViewAllowed"}));
}

// A point with a spawn list is not used up by an order. Four orders in one pass must therefore all
// get the same entity.
TEST(NpcDefaultSpawnPointProvider, ASpawnersPointServesManyOrdersAndStaysListed) {
    DefaultWorld world;
    StructureEntity& spawner = world.Point("Spawner", {5, 0, 5});
    spawner.AddSpawnNpcList(std::make_shared<std::vector<NpcId>>(std::vector<NpcId>{NpcId("Mutant")}));
    world.provider.Prepare();
    for (int i = 0; i < 4; ++i) {
        const NpcSpawnPoint point = world.provider.GetPoint(Order("Mutant", 1));
        ASSERT_EQ(point.first, &spawner);
        // Within a radius of 1 around the structure, facing its rotation.
        const auto offset = point.second.Position - Platform::Vector3{5, 0, 5};
        // Squared lengths are compared, which avoids a root: the radius of 1 stays 1 when squared,
        // and 0.0001 allows for rounding.
        EXPECT_LE(offset.x * offset.x + offset.z * offset.z, 1.0001f);
        // SpawnWorld gives every structure a rotation of 30, so this shows that the angle comes
        // from the structure while the position is scattered.
        EXPECT_FLOAT_EQ(point.second.Angle, 30.0f);
    }
    EXPECT_EQ(world.provider.Points().size(), 1u);
    EXPECT_FALSE(spawner.isOccupied());
}

// Dispose has to clear the plain list and the lists by group, so one point of each kind is set up
// first.
TEST(NpcDefaultSpawnPointProvider, RefusesUniqueOrdersAndDisposeEmptiesItsLists) {
    DefaultWorld world;
    world.Point("A");
    world.Point("B").AddSpawnGroup("Camp");
    EXPECT_TRUE(world.provider.Accepts(Order("Mutant", 1)));
    EXPECT_FALSE(world.provider.Accepts(Unique("Trader")));
    world.provider.Prepare();
    world.provider.Dispose();
    EXPECT_TRUE(world.provider.Points().empty());
    EXPECT_TRUE(world.provider.GroupPoints().empty());
}

// --- Unique and pet providers ---

struct UniqueWorld : SpawnWorld {
    // The pet provider is built with the unique one, and members are initialised in the order they
    // are declared, so this one must stay first.
    NpcUniqueSpawnPointProvider unique{{records, structures, random}};
    NpcPetPointProvider pet{records, structures, unique, random};
};

// The point named by the record wins over one reserved for the character's id. When no free point
// has that name, or the name is empty, the reserved one is used. The unreserved point "Loose" is
// never the answer.
TEST(NpcUniqueSpawnPointProvider, FindsTheNamedPointElseOneReservedForTheId) {
    struct Case {
        const char* name;
        const char* whereaboutsPoint;
        const char* expected;
    };
    const Case cases[] = {
        {"the point its record names", "Trader.Shop", "Trader.Shop"},
        {"a name no free point has", "Trader.Nowhere", "Trader.Home"},
        {"no point named", "", "Trader.Home"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UniqueWorld world;
        world.Point("Trader.Home").AddNpc(NpcId("Trader"));
        world.Point("Trader.Shop").AddNpc(NpcId("Bandit")); // a free reserved point, whoever it is for
        world.Point("Loose");
        world.Record("Trader").AddWhereabouts(Plan::LocationId("Location.City"), test.whereaboutsPoint);
        world.unique.Prepare();
        EXPECT_EQ(NameOf(world.unique.GetPoint(Unique("Trader"))), test.expected);
    }
}

// Prepare leaves out the occupied point, so two of the three are listed. Each answer uses one up
// within the pass, and the third request finds nothing.
TEST(NpcUniqueSpawnPointProvider, ATakenPointIsNotOfferedAgainAndOccupiedOnesNeverAre) {
    UniqueWorld world;
    world.Point("Trader.Home").AddNpc(NpcId("Trader"));
    world.Point("Trader.Spare").AddNpc(NpcId("Trader"));
    StructureEntity& old = world.Point("Trader.Old");
    old.AddNpc(NpcId("Trader"));
    old.isOccupied(true);
    // Without a record the character would get no point at all, and the first two requests below
    // would fail.
    world.Record("Trader");
    world.unique.Prepare();
    EXPECT_EQ(world.unique.Points().size(), 2u);
    EXPECT_NE(world.unique.GetPoint(Unique("Trader")).first, nullptr);
    EXPECT_NE(world.unique.GetPoint(Unique("Trader")).first, nullptr);
    EXPECT_EQ(world.unique.GetPoint(Unique("Trader")).first, nullptr);
    world.unique.Dispose();
    EXPECT_TRUE(world.unique.Points().empty());
}

// A follower reverses the usual rule: the starting position serves only while it is occupied. With
// nobody there the answer is nothing, even though Ellie.Home is free and reserved for her.
TEST(NpcUniqueSpawnPointProvider, AFollowerAppearsAtThePlayersStartingPosition) {
    struct Case {
        const char* name;
        bool occupied;
        bool spawner;
        const char* expected;
    };
    const Case cases[] = {
        {"occupied", true, false, "Start"},
        {"a spawner's start", true, true, "Start"},
        {"nobody there", false, false, "<none>"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UniqueWorld world;
        StructureEntity& start = world.Structure("Start", EStructureType::StartingPosition, {2, 0, 2});
        start.isOccupied(test.occupied);
        // The list is empty because its presence alone marks the start as a spawner's.
        if (test.spawner) start.AddSpawnNpcList(std::make_shared<std::vector<NpcId>>());
        world.Point("Ellie.Home").AddNpc(NpcId("Ellie"));
        CreatureSpawn follower = Unique("Ellie");
        follower.IsFollower = true;
        world.unique.Prepare();
        EXPECT_EQ(NameOf(world.unique.GetPoint(follower)), test.expected);
        if (test.spawner) {
            EXPECT_EQ(NameOf(world.unique.GetPoint(follower)), "Start"); // a spawner's start stays free
        }
    }
}

// The refusal uses nothing up: the reserved point is still listed afterwards.
TEST(NpcUniqueSpawnPointProvider, ACharacterWithoutARecordGetsNoPoint) {
    UniqueWorld world;
    world.Point("Trader.Home").AddNpc(NpcId("Trader"));
    world.unique.Prepare();
    EXPECT_EQ(world.unique.GetPoint(Unique("Trader")).first, nullptr);
    EXPECT_EQ(world.unique.Points().size(), 1u);
}

// Stay, Follow and Injured each lead to a different place, and only Injured goes through the
// unique provider. Any other state, or a missing record, gives no point.
TEST(NpcPetPointProvider, TheDogsStateChoosesItsPoint) {
    struct Case {
        const char* name;
        bool record;
        ENpcState state;
        bool kennel;
        const char* expected;
        // Largest horizontal distance allowed between the answer and its structure; not looked at
        // when no point is expected.
        float radius;
    };
    const Case cases[] = {
        {"stay at its structure", true, ENpcState::Stay, true, "Kennel", 1.5f},
        {"stay without a structure", true, ENpcState::Stay, false, "<none>", 0},
        {"follow the player", true, ENpcState::Follow, true, "Start", 3.0f},
        {"injured: the named characters' choice", true, ENpcState::Injured, true, "Dog.Bed", 1.0f},
        {"any other state", true, ENpcState::Talk, true, "<none>", 0},
        {"no record", false, ENpcState::Stay, true, "<none>", 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        UniqueWorld world;
        // Every structure in this test stands at x 10, so a single offset calculation below fits
        // whichever one is chosen.
        world.Structure("Start", EStructureType::StartingPosition, {10, 0, 0}).isOccupied(true);
        if (test.kennel) {
            world.Structure("Kennel", EStructureType::Building, {10, 0, 0}).AddNpc(NpcId("Dog"));
            world.Point("Dog.Bed", {10, 0, 0}).AddNpc(NpcId("Dog"));
        } else {
            // The record names this point further down, which would let the unique provider place
            // the dog. The pet provider must still answer nothing for Stay.
            world.Point("Shop", {10, 0, 0}).AddNpc(NpcId("Trader"));
        }
        if (test.record) {
            NpcEntity& record = world.Record("Dog");
            record.AddNpcState(test.state);
            if (!test.kennel) record.AddWhereabouts(Plan::LocationId("Location.City"), "Shop");
        }
        // The injured dog's point comes from this provider, so it has to be prepared as well as
        // the pet provider.
        world.unique.Prepare();
        if (test.record && !test.kennel) { // the named characters' provider could place it
            EXPECT_EQ(NameOf(world.unique.FindUnique(Unique("Dog"))), "Shop");
        }
        world.pet.Prepare();
        const CreatureSpawn dog = Unique("Dog");
        EXPECT_TRUE(world.pet.Accepts(dog));
        const NpcSpawnPoint point = world.pet.GetPoint(dog);
        EXPECT_EQ(NameOf(point), test.expected);
        if (point.first != nullptr) {
            const auto offset = point.second.Position - Platform::Vector3{10, 0, 0};
            EXPECT_LE(offset.x * offset.x + offset.z * offset.z, test.radius * test.radius + 0.0001f);
        }
    }
}

// The dog is recognised by its id and not by the Unique flag: the second order is not unique and
// is accepted all the same.
TEST(NpcPetPointProvider, AcceptsOnlyTheDog) {
    UniqueWorld world;
    EXPECT_FALSE(world.pet.Accepts(Unique("Trader")));
    EXPECT_TRUE(world.pet.Accepts(Order("Dog", 1)));
}

// --- Facade ---

class ScriptedProvider final : public INpcSpawnPointProvider {
public:
    // The list is held by reference and shared between providers, so it must outlive them.
    ScriptedProvider(std::int32_t order, bool accepts, StructureEntity* answer, std::vector<int>& prepared)
        : _order(order), _accepts(accepts), _answer(answer), _prepared(prepared) {}
    std::int32_t Order() const override { return _order; }
    // Recording its own order number lets the shared list show the sequence in which the facade
    // prepared its providers.
    void Prepare() override { _prepared.push_back(_order); }
    bool Accepts(const CreatureSpawn&) override { return _accepts; }
    NpcSpawnPoint GetPoint(const CreatureSpawn&) override {
        ++asked;
        return {_answer, {}};
    }
    int asked = 0;

private:
    std::int32_t _order;
    bool _accepts;
    StructureEntity* _answer;
    std::vector<int>& _prepared;
};

// The providers are passed in the wrong order on purpose, and the facade must sort them by number.
// Accepting an order settles it: the provider at 1000 answers with nothing, and the one at 3000 is
// not tried although it has a point.
TEST(NpcSpawnPointFacade, AsksInOrderAndTheFirstThatAcceptsAnswersEvenWithNothing) {
    SpawnWorld world;
    StructureEntity& point = world.Point("P");
    std::vector<int> prepared;
    ScriptedProvider late{3000, true, &point, prepared};
    ScriptedProvider empty{1000, true, nullptr, prepared};
    ScriptedProvider refusing{500, false, &point, prepared};
    NpcSpawnPointFacade facade{{{&late, &empty, &refusing}}};

    facade.Prepare();
    // The refusing provider is prepared too, since whether it accepts is asked for each order.
    EXPECT_EQ(prepared, (std::vector<int>{500, 1000, 3000}));
    EXPECT_EQ(facade.FindSpawnPoint(Order("Mutant", 1)).first, nullptr);
    EXPECT_EQ(empty.asked, 1);
    EXPECT_EQ(late.asked, 0);
    EXPECT_EQ(refusing.asked, 0);

    // When nobody accepts, the facade itself supplies the empty answer, a null entity with the
    // entry None.
    NpcSpawnPointFacade none{{{&refusing}}};
    const NpcSpawnPoint nothing = none.FindSpawnPoint(Order("Mutant", 1));
    EXPECT_EQ(nothing.first, nullptr);
    EXPECT_EQ(nothing.second, Ecs::Structures::PointEntry::None());
}

// The pet provider must come before the unique one because the facade stops at the first that
// accepts, and the dog's orders can be unique too.
TEST(NpcSpawnPointFacade, TheGameProvidersSortPetUniqueDefault) {
    UniqueWorld world;
    NpcDefaultSpawnPointProvider fallback{{world.structures, world.game, world.random}};
    NpcSpawnPointFacade facade{{{&fallback, &world.pet, &world.unique}}};
    ASSERT_EQ(facade.Providers().size(), 3u);
    EXPECT_EQ(facade.Providers()[0]->Order(), 500);
    EXPECT_EQ(facade.Providers()[1]->Order(), 1000);
    EXPECT_EQ(facade.Providers()[2]->Order(), 3000);
}

} // namespace
} // namespace SpawnTests
