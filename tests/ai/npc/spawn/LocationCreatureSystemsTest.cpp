/*
 * Exercises two steps that turn a location's creature orders into creatures: splitting orders into
 * singles, and placing those orders at spawn points. The splitting tests call Flatten on a plain
 * vector, or run the system over a list held by the game context. The placing tests need
 * OnPlanInitialized to have been called, a list on the context and a free point; Execute then
 * makes one pass, lowers Available on the orders it served and replaces the list component. An
 * order that finds no point or no loaded template keeps its count for a later Execute, while one
 * that throws is closed at 0.
 */
#include "ai/npc/spawn/LocationCreatureSystems.h"

#include "SpawnWorld.h"
#include "ai/npc/spawn/LocationCreatureBuilders.h"
#include "ai/npc/spawn/NpcSpawnPointProviders.h"
#include "ecs/Game/GameEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/core/ScriptedRandom.h"
#include "support/ecs/EventCounter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace SpawnTests {
namespace {

using Ecs::Npc::ILocationCreatureBuilder;
using Ecs::Npc::LocationCreatureFactorySystem;
using Ecs::Npc::LocationCreatureFlatListSystem;

// Sums Available by id, so lists compare equal however they are split or ordered: three singles of
// Mutant and one order of 3 both give Mutant 3. An order of 0 still creates its key through
// operator[], which lets the "an empty order stays" row tell a kept order from a dropped one.
std::map<std::string, int> CountById(const std::vector<CreatureSpawn>& list) {
    std::map<std::string, int> counts;
    for (const CreatureSpawn& order : list) counts[order.Id.ToString()] += order.Available;
    return counts;
}

// --- Flat list ---

struct FlatCase {
    const char* name;
    std::vector<CreatureSpawn> list;
    std::map<std::string, int> expected;
};

TEST(LocationCreatureFlatList, SplitsEveryOrderOfSeveralIntoSingles) {
    const std::vector<FlatCase> cases = {
        {"one order of three", {Order("Mutant", 3)}, {{"Mutant", 3}}},
        {"three kinds",
         {Order("Mutant", 3), Order("Wolf", 2), Order("Bandit", 1)},
         {{"Mutant", 3}, {"Wolf", 2}, {"Bandit", 1}}},
        {"an empty order stays", {Order("Mutant", 0), Order("Wolf", 2)}, {{"Mutant", 0}, {"Wolf", 2}}},
    };
    for (const FlatCase& test : cases) {
        SCOPED_TRACE(test.name);
        std::vector<CreatureSpawn> list = test.list;
        // Flatten draws from this source when it splits, so the checks below compare counts and
        // leave positions alone. The fixed seed makes a failure repeatable.
        Support::Core::SeededRandom random{3};
        // The return value reports that something was split. Every row holds at least one order
        // above 1, so true is right for the whole table.
        EXPECT_TRUE(LocationCreatureFlatListSystem::Flatten(list, random));
        EXPECT_EQ(CountById(list), test.expected);
        for (const CreatureSpawn& order : list) {
            EXPECT_LE(order.Available, 1);
            // An order of 0 passes without a look at its Maximum; a single must have had its
            // Maximum cut to 1 along with its count, so 3 of 3 becomes three times 1 of 1.
            if (order.Available == 1) {
                EXPECT_EQ(order.Maximum, 1);
            }
        }
    }
}

// Both flags are set on the source order, so finding them false on the singles proves that the
// split clears them and does not merely copy defaults.
TEST(LocationCreatureFlatList, SinglesKeepGroupTeamAndUniqueAndDropFollowerAndAnger) {
    CreatureSpawn order = Order("Bandit", 2, "Raiders", ETeam::Survivors);
    order.Unique = true;
    order.IsFollower = true;
    order.IsAngry = true;
    std::vector<CreatureSpawn> list{order};
    Support::Core::SeededRandom random{3};
    LocationCreatureFlatListSystem::Flatten(list, random);
    // Must stop the test here: on an empty list the loop below would check nothing and pass.
    ASSERT_EQ(list.size(), 2u);
    for (const CreatureSpawn& single : list) {
        EXPECT_EQ(single.Group, "Raiders");
        EXPECT_EQ(single.Team, ETeam::Survivors);
        EXPECT_TRUE(single.Unique);
        EXPECT_FALSE(single.IsFollower);
        EXPECT_FALSE(single.IsAngry);
    }
}

// With counts 1, 0 and 1 there is nothing above 1 to split, so Flatten returns false and leaves
// the positions alone. The 0 in the middle shows that an empty order is no reason to rebuild the
// list.
TEST(LocationCreatureFlatList, AListOfSinglesDrawsNothingAndKeepsItsOrder) {
    std::vector<CreatureSpawn> list{Order("Mutant", 1), Order("Wolf", 0), Order("Bandit", 1)};
    Support::Core::ScriptedRandom random; // any draw fails the test
    EXPECT_FALSE(LocationCreatureFlatListSystem::Flatten(list, random));
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Id.ToString(), "Mutant");
    EXPECT_EQ(list[1].Id.ToString(), "Wolf");
    EXPECT_EQ(list[2].Id.ToString(), "Bandit");
    EXPECT_EQ(random.IntCalls(), 0);
}

TEST(LocationCreatureFlatList, TheSystemFlattensANewListAndAReplacedOne) {
    SpawnWorld world;
    LocationCreatureFlatListSystem system{{world.random}, world.game};
    world.game.SetLocationCreatures({Order("Mutant", 2)});
    system.Execute();
    EXPECT_EQ(world.game.locationCreatures().List.size(), 2u);

    // Replacing the component after a pass has already run must be noticed as well as setting it
    // the first time; otherwise the order of 3 would stay one entry.
    world.game.ReplaceLocationCreatures({Order("Wolf", 3)});
    system.Execute();
    EXPECT_EQ(world.game.locationCreatures().List.size(), 3u);
}

// --- Factory ---

class CountingFacade final : public Ecs::Npc::INpcSpawnPointFacade {
public:
    // A count of 0 after Execute shows that the factory never began a pass, which tells waiting
    // apart from a pass that ran and found no point.
    void Prepare() override { ++prepared; }
    // Gives back the empty point whatever the order, so nothing can be placed and the order has to
    // keep its count.
    Ecs::Npc::NpcSpawnPoint FindSpawnPoint(const CreatureSpawn&) override {
        ++asked;
        return Ecs::Npc::EmptySpawnPoint();
    }
    int prepared = 0;
    int asked = 0;
};

// Records which orders it saw, and throws for one id.
class RecordingBuilder final : public ILocationCreatureBuilder {
public:
    // The log is held by reference and shared between builders, so one vector shows the sequence
    // across them. It must outlive the builder.
    RecordingBuilder(std::string name, std::vector<std::string>& log, bool accepts = true)
        : _name(std::move(name)), _log(log), _accepts(accepts) {}
    bool Accepts(const CreatureSpawn&, StructureEntity&, GameEntity&) override { return _accepts; }
    void Build(const CreatureSpawn& spawn, StructureEntity&, GameEntity&) override {
        // Throws before the log entry is made, so a failed build leaves no trace in the log and a
        // logged id means the build went through.
        if (spawn.Id.ToString() == failFor) throw Platform::Exception("builder failed");
        _log.push_back(_name + ":" + spawn.Id.ToString());
    }
    std::string failFor;

private:
    std::string _name;
    std::vector<std::string>& _log;
    bool _accepts;
};

struct FactoryWorld : SpawnWorld {
    // Runs after the members are constructed, so the provider exists by now and has this splash
    // state before the first pass asks it for a point.
    FactoryWorld() { provider.OnSplashStateChanged(Ui::ESplashState::HideEnd); }

    // Makes a factory that is ready to run, with the plan already announced, so Execute can place
    // orders at once. The world owns the factory, and a second call destroys the earlier one,
    // leaving references to it dangling. Builders are passed as raw pointers and stay owned by the
    // test, so they have to live as long as passes are run.
    LocationCreatureFactorySystem& Factory(std::vector<ILocationCreatureBuilder*> builders = {}) {
        factory = std::make_unique<LocationCreatureFactorySystem>(
            Ecs::Npc::LocationCreatureFactorySystemNeeds{builder, game, facade, std::move(builders)});
        factory->OnPlanInitialized();
        return *factory;
    }

    // Declaration order matters: the facade keeps the provider's address and the factory is given
    // the facade, so each is built after what it needs and destroyed before it.
    Ecs::Npc::NpcDefaultSpawnPointProvider provider{{structures, game, random}};
    Ecs::Npc::NpcSpawnPointFacade facade{{{&provider}}};
    std::unique_ptr<LocationCreatureFactorySystem> factory;
};

// Goes through the two preconditions one at a time: a list without a plan, a plan without a list,
// then both. The first two must return before Prepare.
TEST(LocationCreatureFactory, WaitsForThePlanAndForAList) {
    SpawnWorld world;
    CountingFacade facade;
    LocationCreatureFactorySystem factory{{world.builder, world.game, facade, {}}};
    world.game.SetLocationCreatures({Order("Mutant", 1)});
    factory.Execute();
    EXPECT_EQ(facade.prepared, 0);

    // Destroying the entity takes the list off the context, so the next Execute has a plan but no
    // list.
    world.game.locationCreaturesEntity()->Destroy();
    factory.OnPlanInitialized();
    factory.Execute();
    EXPECT_EQ(facade.prepared, 0);

    world.game.SetLocationCreatures({Order("Mutant", 1)});
    factory.Execute();
    EXPECT_EQ(facade.prepared, 1);
    EXPECT_EQ(facade.asked, 1);
    EXPECT_EQ(world.game.locationCreatures().List[0].Available, 1); // no point: it waits
}

TEST(LocationCreatureFactory, PlacesAsManyAsThereArePointsAndKeepsTheRestForLater) {
    FactoryWorld world;
    for (int i = 0; i < 5; ++i) world.Point("Point." + std::to_string(i), {float(i), 0, 0});
    // Eight singles compete for five points, so five are placed and three are left over.
    world.game.SetLocationCreatures(std::vector<CreatureSpawn>(8, Order("Mutant", 1)));
    // Has to come after the list is set, because the entity does not exist before that. The count
    // then covers the factory's replacements and not the test's own.
    Support::Ecs::EventCounter events{*world.game.locationCreaturesEntity()};
    std::vector<std::string> log;
    RecordingBuilder take{"take", log};
    // The occupied flag keeps used points out of the next frame's pass.
    Ecs::Npc::TakeSpawnPointBuilder occupy;
    auto& factory = world.Factory({&occupy, &take});

    factory.Execute();
    EXPECT_EQ(world.Creatures().size(), 5u);
    EXPECT_EQ(log.size(), 5u);
    EXPECT_EQ(events.replaced, 1); // one replacement for the whole pass
    // Adds up Available and not the number of entries, because a served order stays in the list at
    // 0: 8 ordered less 5 placed leaves 3.
    int waiting = 0;
    for (const CreatureSpawn& order : world.game.locationCreatures().List) waiting += order.Available;
    EXPECT_EQ(waiting, 3);

    factory.Execute(); // every point taken: nothing new and no replacement
    EXPECT_EQ(world.Creatures().size(), 5u);
    EXPECT_EQ(events.replaced, 1);

    // One new point serves one of the three waiting orders, giving 6 creatures and a second
    // replacement.
    world.Point("Point.Late");
    factory.Execute();
    EXPECT_EQ(world.Creatures().size(), 6u);
    EXPECT_EQ(events.replaced, 2);
}

// The order is left unsplit on purpose: one entry of 3 takes three of the four points and falls
// from 3 to 0 within a single Execute, so the factory does not rely on the list being flattened
// first.
TEST(LocationCreatureFactory, AnOrderOfSeveralTakesSeveralPointsInOnePass) {
    FactoryWorld world;
    for (int i = 0; i < 4; ++i) world.Point("Point." + std::to_string(i));
    world.game.SetLocationCreatures({Order("Wolf", 3)});
    Ecs::Npc::TakeSpawnPointBuilder occupy;
    world.Factory({&occupy}).Execute();
    EXPECT_EQ(world.Creatures().size(), 3u);
    EXPECT_EQ(world.game.locationCreatures().List[0].Available, 0);
}

TEST(LocationCreatureFactory, ATemplateNotLoadedLeavesItsOrderForALaterFrame) {
    FactoryWorld world;
    world.Point("A");
    world.Point("B");
    // Ghost stands first, so Wolf being placed shows that a missing template skips its own order
    // and does not end the pass. The second point stays free for Ghost.
    world.game.SetLocationCreatures({Order("Ghost", 1), Order("Wolf", 1)});
    auto& factory = world.Factory();
    factory.Execute();
    ASSERT_EQ(world.Creatures().size(), 1u);
    EXPECT_EQ(world.Creatures()[0]->npc().Id.ToString(), "Wolf");
    EXPECT_EQ(world.game.locationCreatures().List[0].Available, 1);

    // The template is looked up as "Creature." plus the id. Once it is loaded, the count of 1 kept
    // from the first pass is served by the next one.
    world.prefabs.Load("Creature.Ghost");
    factory.Execute();
    EXPECT_EQ(world.game.locationCreatures().List[0].Available, 0);
}

// The team is settled in three steps: the point's own, else the order's, else, when the order says
// Any, the one in the creature's table row. The rows take these in turn, giving Military, Animals
// and Mutants for the same creature.
TEST(LocationCreatureFactory, ThePointsTeamWinsOverTheOrders) {
    struct Case {
        const char* name;
        bool pointHasTeam;
        ETeam orderTeam;
        ETeam expected;
    };
    const Case cases[] = {
        {"point team", true, ETeam::Animals, ETeam::Military},
        {"order team", false, ETeam::Animals, ETeam::Animals},
        {"the row's own team", false, ETeam::Any, ETeam::Mutants},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FactoryWorld world;
        StructureEntity& point = world.Point("A");
        if (test.pointHasTeam) point.AddTeam(ETeam::Military);
        world.game.SetLocationCreatures({Order("Mutant", 1, "Camp", test.orderTeam)});
        world.Factory().Execute();
        ASSERT_EQ(world.Creatures().size(), 1u);
        EXPECT_EQ(world.Creatures()[0]->team().Value, test.expected);
    }
}

TEST(LocationCreatureFactory, RunsTheAcceptingBuildersInBindingOrder) {
    FactoryWorld world;
    world.Point("A");
    world.game.SetLocationCreatures({Order("Mutant", 1)});
    std::vector<std::string> log;
    // The names run against the positions, so the log can match only if builders run in the order
    // they were passed. The refusing one must be asked through Accepts and then left out of Build.
    RecordingBuilder second{"second", log}, refusing{"refusing", log, false}, first{"first", log};
    world.Factory({&second, &refusing, &first}).Execute();
    EXPECT_EQ(log, (std::vector<std::string>{"second:Mutant", "first:Mutant"}));
}

// A failure closes the whole order: Available drops from 2 to 0 and not to 1, so a faulty order
// cannot fail again in later frames.
TEST(LocationCreatureFactory, ABadOrderIsClosedAndThePassGoesOn) {
    struct Case {
        const char* name;
        const char* badId;
        bool builderFails;
    };
    const Case cases[] = {
        {"an id the table lacks", "Nobody", false},
        {"a failing builder", "Bandit", true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        FactoryWorld world;
        // Three points cover both orders, 2 and 1, so a lack of points cannot be the reason for
        // what happens to either.
        for (int i = 0; i < 3; ++i) world.Point("Point." + std::to_string(i));
        world.game.SetLocationCreatures({Order(test.badId, 2, "Raiders"), Order("Wolf", 1)});
        std::vector<std::string> log;
        RecordingBuilder builder{"b", log};
        // In the first row the failure comes from the id missing in the table, so the builder is
        // left to succeed.
        if (test.builderFails) builder.failFor = test.badId;
        // Has to exist before Execute, since the error is logged during the pass.
        Platform::LogCapture capture;
        auto& factory = world.Factory({&builder});
        factory.Execute();

        const std::vector<CreatureSpawn>& list = world.game.locationCreatures().List;
        EXPECT_EQ(list[0].Available, 0);
        EXPECT_EQ(list[1].Available, 0);
        EXPECT_NE(std::find(log.begin(), log.end(), "b:Wolf"), log.end());
        // The system, the id and the group must all stand in the same Error line, so that whoever
        // reads the log can find the faulty order.
        const bool named = std::any_of(capture.Lines().begin(), capture.Lines().end(), [&](const auto& line) {
            return line.level == Platform::ELogLevel::Error &&
                   line.text.find("[LocationCreatureFactorySystem]") != std::string::npos &&
                   line.text.find(test.badId) != std::string::npos && line.text.find("Raiders") != std::string::npos;
        });
        EXPECT_TRUE(named);
        factory.Execute(); // the closed order is not tried again
        EXPECT_EQ(list[0].Available, 0);
    }
}

} // namespace
} // namespace SpawnTests
