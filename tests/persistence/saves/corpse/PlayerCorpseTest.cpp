// The player's corpse: the record a death writes, its upkeep while the corpse is looted, its
// rebuild on a later visit and the container built from it.

#include "persistence/saves/corpse/PlayerCorpse.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Systems.h"
#include "support/core/StillClock.h"
#include "support/items/ContainerWorld.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"
#include "world/structures/containers/ContainerEntityFactory.h"
#include "world/structures/keys/EStructureType.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Saves;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Support::Persistence::MemoryDataService;

// These ids stay clear of the ones InstantBuilder gives out, which start at 101, and of the 150
// used by the container test, so a lookup by id in the structure context meets one entity.
const InstanceId Player(1);
const InstanceId House(40);
const InstanceId OutdoorId(41);

class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    // Reading a key with the index operator inserts it at zero. A test that wants to prove a
    // counter was never touched has to ask count(key) instead.
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
};

// Builds the requested structure at once and notes the request.
class InstantBuilder final : public Ecs::Structures::IStructureBuilder {
public:
    explicit InstantBuilder(StructureContext& structures) : _structures(structures) {}
    // Throwing makes a test fail loudly if the code under test takes this path instead of
    // Instantiate.
    StructureEntity& Initialize(InstanceId, Ecs::Structures::IStructureBehaviour&, const std::string&) override {
        throw std::logic_error("not used");
    }
    Platform::Tasks::Task<StructureEntity*> Instantiate(InstanceId parentId, std::string name, std::string templateKey,
                                                        Platform::Vector3 localPosition) override {
        requests.push_back({parentId, name, templateKey, localPosition});
        StructureEntity* built = _structures.CreateEntity();
        // The request is pushed before the id is computed, so the size is already one for the
        // first request and that structure gets id 101, the next 102.
        built->AddId(InstanceId(100 + static_cast<std::int32_t>(requests.size())));
        built->AddName(name + "." + templateKey);
        built->AddStructure(Ecs::Structures::EStructureType::Corpse);
        // Kind and size differ on purpose from what a rebuilt corpse ends up with (PlayerCorpse,
        // sized by its items). The rebuild test can thus tell that the component was replaced and
        // not just left as the builder made it.
        built->AddCreateContainer(EContainerType::Corpse, 1);
        // The body awaits nothing, so no later frame is needed to finish the task, and a test can
        // look at the result right after asking for it.
        co_return built;
    }
    struct Request {
        InstanceId parent;
        std::string name;
        std::string templateKey;
        Platform::Vector3 position;
    };
    std::vector<Request> requests;

private:
    StructureContext& _structures;
};

// Forwards item creation to the container world's own fake, so items loaded from a record are made
// by the same factory as those the tests put in by hand. The fake is held by reference and must
// outlive this object.
class Kinds final : public Ecs::Storekeeper::IStorekeeperItemsFactory {
public:
    explicit Kinds(Support::Items::FakeItemEntities& fake) : _fake(fake) {}
    ItemsEntity& Create(const Zelk::Storekeeper::ItemId& id) override { return _fake.Make(id); }

private:
    Support::Items::FakeItemEntities& _fake;
};

// A player in Location.City, standing in House and wearing pockets, a spine slot and a backpack.
// All processors share one data service: death writes the record there, update rewrites or deletes
// it as the corpse container changes, and rebuild reads it to request a structure. Members are
// constructed in the order they are declared, and the processors receive the contexts, clock and
// data as arguments, so those must stay above them.
class Corpses : public testing::Test {
protected:
    Support::Items::EntityContainerWorld world;
    GameContext game;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    StructureContext structures;
    CoreTests::StillClock clock;
    MemoryDataService data;
    CountingStatistics statistics;
    PlayerCorpseSaveProcessor corpses{{game, sharedProvider, clock, structures, data}};
    PlayerCorpseCreateProcessor death{{world.storekeeper, game, world.items, statistics, corpses}};
    PlayerCorpseUpdateSystem update{{corpses}, world.storekeeper};
    InstantBuilder builder{structures};
    CreatePlayerCorpseProcessor rebuild{{data, sharedProvider, structures, builder}};
    Platform::Ecs::Systems systems;

    StorekeeperEntity* pockets = nullptr;
    StorekeeperEntity* spine = nullptr;
    StorekeeperEntity* backpack = nullptr;

    Corpses() {
        shared.InitializeEntityIndices();
        structures.InitializeEntityIndices();
        shared.SetLocationScene(Plan::LocationId(std::string("Location.City")));
        // The record keeps its parent by name, so the structures need names as well as ids.
        // Outdoor is the fallback when the named parent can't be found.
        for (auto [id, name] : {std::pair{House, "House"}, std::pair{OutdoorId, "Outdoor"}}) {
            StructureEntity* structure = structures.CreateEntity();
            structure->AddId(id);
            structure->AddName(name);
        }
        game.isPlayer(true);
        GameEntity* player = game.playerEntity();
        player->AddId(Player);
        // All three numbers are exact binary fractions, so they come back from the stored text
        // unchanged and can be compared with plain equality.
        player->AddPosition(Platform::Vector3(1.5f, 0.25f, -3.125f));
        // This coordinate is what puts "House" into the record's Parent.
        player->AddCoordinate(House, InstanceId(), 0);
        pockets = &Make(EContainerType::Pockets, 4);
        spine = &Make(EContainerType::Spine, 1);
        backpack = &Make(EContainerType::Backpack, 6);
        systems.Add(update);
    }
    StorekeeperEntity& Make(EContainerType type, std::int32_t size) {
        // The link to the player's id is what lets the death processor find these containers among
        // all those in the storekeeper context.
        return StorekeeperContextExtension::LinkTo(*world.factory.Create(size, type), Player);
    }
    // The bag lies in the spine's single cell, apart from its contents, which are in the backpack
    // container. A corpse takes both.
    ItemsEntity& WearBag() { return world.Put(*spine, 0, "Rucksack", 1); }
    // Reads the record anew at each call, so an assertion sees what is stored at that moment and
    // not an earlier copy.
    CorpseSave Stored() { return data.GetObject<CorpseSave>(CorpseSave::Key); }
    void Frame() {
        systems.Execute();
        systems.Cleanup();
    }
};

TEST(CorpseSaveRecord, HasItsStoredTextAndReadsItBack) {
    CorpseSave corpse;
    corpse.Map = "Location.City";
    // Three decimals show the two outputs apart: the stored text keeps -3.127, while ToString
    // rounds to two places and prints -3.13.
    corpse.Position = {1.5f, 0.25f, -3.127f};
    corpse.Parent = "House";
    ItemSaveEntry bag;
    bag.Id = Zelk::Storekeeper::ItemId("Rucksack");
    bag.Quantity = 1;
    bag.Container = EContainerType::PlayerCorpse;
    corpse.Items.push_back(bag);
    corpse.Timestamp = 1700000000;
    MemoryDataService data;
    data.SetObject(CorpseSave::Key, corpse);
    const std::string text = data.GetString(CorpseSave::Key);
    // Searching backwards from position 0 can only match at the very start, so this is a prefix
    // test. It pins the order of the fields as well as their values.
    EXPECT_EQ(text.rfind(R"({"Map":"Location.City","Position":{"x":1.5,"y":0.25,"z":-3.127},"Parent":"House",)"
                         R"("Items":[{)",
                         0),
              0u)
        << text;
    // The container kind is stored as its number. Renumbering the enum would change the meaning of
    // records already written.
    EXPECT_NE(text.find(R"("Container":15)"), std::string::npos);
    // The expected tail is 26 characters long, and the substring takes just that many from the
    // end. If the timestamp gains or loses a digit, the count has to change with it.
    EXPECT_EQ(text.substr(text.size() - 26), R"(}],"Timestamp":1700000000})");
    EXPECT_EQ(data.GetObject<CorpseSave>(CorpseSave::Key), corpse);
    EXPECT_EQ(corpse.ToString(), "Loot in [Location.City]:[(1.50, 0.25, -3.13)], parent:[House], items:1");
}

TEST_F(Corpses, ADeathWithALosableBackpackLeavesItsCorpse) {
    world.Put(*pockets, 1, "Bandage", 2);
    WearBag();
    // Cells 2 and 5 leave gaps on purpose, to show that the corpse does not keep the backpack's
    // own indices.
    world.Put(*backpack, 2, "Wood", 5);
    world.Put(*backpack, 5, "Stone", 3);
    death.Process();

    const CorpseSave corpse = Stored();
    EXPECT_EQ(corpse.Map, "Location.City");
    EXPECT_EQ(corpse.Parent, "House");
    EXPECT_EQ(corpse.Position, (CorpseSave::Vector{1.5f, 0.25f, -3.125f}));
    EXPECT_EQ(corpse.Timestamp, clock.now);
    // Four stacks were carried but three are recorded: the Bandage from the pockets is lost and
    // never reaches the corpse.
    ASSERT_EQ(corpse.Items.size(), 3u);
    // The bag takes cell 0 and the backpack's items follow in cell order without gaps, so Wood
    // moves from 2 to 1 and Stone from 5 to 2.
    const std::vector<std::pair<std::string, std::int32_t>> expected{{"Rucksack", 0}, {"Wood", 1}, {"Stone", 2}};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(corpse.Items[i].Id.Value(), expected[i].first);
        EXPECT_EQ(corpse.Items[i].Cell, expected[i].second);
        EXPECT_EQ(corpse.Items[i].Container, EContainerType::PlayerCorpse);
    }
    EXPECT_EQ(corpse.Items[1].Quantity, 5);
    for (const auto& cell : *pockets->cells().Array) EXPECT_TRUE(cell->IsEmpty());
    for (const auto& cell : *backpack->cells().Array) EXPECT_TRUE(cell->IsEmpty());
    EXPECT_TRUE((*spine->cells().Array)[0]->IsEmpty());
    // The counter goes up once for each corpse, not for each item: three items here still count as
    // 1.
    EXPECT_EQ(statistics.counts[PlayerCorpseCreateProcessor::LostCounter], 1);

    // A second death replaces the first corpse.
    WearBag();
    world.Put(*backpack, 0, "Rope", 1);
    // The clock stands still until a test moves it. Without this step both records would carry the
    // same timestamp, and the check below could not tell the new one from the old.
    clock.now += 60;
    death.Process();
    ASSERT_EQ(Stored().Items.size(), 2u);
    EXPECT_EQ(Stored().Items[1].Id.Value(), "Rope");
    EXPECT_EQ(Stored().Timestamp, clock.now);
    EXPECT_EQ(statistics.counts[PlayerCorpseCreateProcessor::LostCounter], 2);
}

TEST_F(Corpses, NoCorpseWithoutALosableBackpackButThePocketsAreLost) {
    struct Case {
        const char* name;
        bool bag;
        bool notLost;
    };
    // The order of the cases matters. They share one fixture, and the second leaves its bag and
    // wood in place, so the case without a bag has to run first.
    for (const Case& test : {Case{"no bag", false, false}, Case{"a bag not lost at death", true, true}}) {
        SCOPED_TRACE(test.name);
        world.Put(*pockets, 0, "Bandage", 2);
        if (test.bag) {
            ItemsEntity& bag = WearBag();
            bag.isNotLostAtDeath(test.notLost);
            world.Put(*backpack, 1, "Wood", 1);
        }
        // False means that no corpse was recorded, yet the call still has an effect: the pockets
        // are emptied either way.
        EXPECT_FALSE(death.Save());
        EXPECT_FALSE(data.Has(CorpseSave::Key));
        EXPECT_TRUE((*pockets->cells().Array)[0]->IsEmpty());
        if (test.bag) {
            EXPECT_FALSE((*spine->cells().Array)[0]->IsEmpty());
            EXPECT_FALSE((*backpack->cells().Array)[1]->IsEmpty());
        }
    }
    // The bag from the last case is still worn, so this death leaves no corpse either and must not
    // raise the counter.
    death.Process();
    EXPECT_EQ(statistics.counts.count(PlayerCorpseCreateProcessor::LostCounter), 0u);
}

TEST_F(Corpses, LootingRewritesTheRecordAndTheLastItemDeletesIt) {
    WearBag();
    world.Put(*backpack, 2, "Wood", 5);
    death.Process();

    // The corpse as a later visit builds it: three cells, the record's items at their indices.
    StorekeeperEntity& corpse =
        StorekeeperContextExtension::LinkTo(*world.factory.Create(3, EContainerType::PlayerCorpse), InstanceId(101));
    world.Put(corpse, 0, "Rucksack", 1);
    world.Put(corpse, 1, "Wood", 5);

    // Taking the bag: the wood stays at the container's own index 1.
    (*corpse.cells().Array)[0]->Remove(1);
    // The flag is what the update system reacts to, so the test raises it by hand after changing a
    // cell.
    corpse.isChanged(true);
    Frame();
    ASSERT_EQ(Stored().Items.size(), 1u);
    EXPECT_EQ(Stored().Items[0].Id.Value(), "Wood");
    EXPECT_EQ(Stored().Items[0].Cell, 1);
    // Only the items are taken from the container. The place of death isn't known to it and has to
    // be carried over from the stored record.
    EXPECT_EQ(Stored().Map, "Location.City");

    // A container of another kind changes nothing.
    corpse.isChanged(false);
    // The death emptied the pockets, so if they were mistaken for the corpse, the record would
    // lose its Wood.
    pockets->isChanged(true);
    Frame();
    EXPECT_EQ(Stored().Items.size(), 1u);

    (*corpse.cells().Array)[1]->Remove(5);
    corpse.isChanged(true);
    Frame();
    // An emptied corpse removes the record altogether instead of storing an empty list, so a later
    // visit finds nothing to build.
    EXPECT_FALSE(data.Has(CorpseSave::Key));

    // Without a record nothing is written.
    corpse.isChanged(false);
    world.Put(corpse, 2, "Stone", 1);
    corpse.isChanged(true);
    Frame();
    EXPECT_FALSE(data.Has(CorpseSave::Key));
}

TEST_F(Corpses, OnlyTheLocationOfTheDeathBuildsTheCorpse) {
    WearBag();
    world.Put(*backpack, 3, "Wood", 5);
    death.Process();

    // The record's Map still says Location.City, so a build in another scene must make no request
    // and leave the record for a later visit.
    shared.ReplaceLocationScene(Plan::LocationId(std::string("Location.Forest")));
    rebuild.Build();
    EXPECT_TRUE(builder.requests.empty());

    shared.ReplaceLocationScene(Plan::LocationId(std::string("Location.City")));
    rebuild.Load(LocationSave{});
    // The structure arrives through a task, so completion is asserted before anything it should
    // have produced is looked at.
    ASSERT_TRUE(rebuild.Current().IsDone());
    EXPECT_FALSE(rebuild.Current().IsFaulted());
    ASSERT_EQ(builder.requests.size(), 1u);
    // The stored name "House" has been resolved back to the id of the structure that bears it in
    // this scene.
    EXPECT_EQ(builder.requests[0].parent, House);
    EXPECT_EQ(builder.requests[0].name, "PlayerCorpse");
    EXPECT_EQ(builder.requests[0].templateKey, "PlayerCorpse");
    EXPECT_EQ(builder.requests[0].position.x, 1.5f);
    EXPECT_EQ(builder.requests[0].position.z, -3.125f);
    StructureEntity* built = GetEntityWithId(structures, InstanceId(101));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->createContainer().Type, EContainerType::PlayerCorpse);
    // One cell for each recorded item, here the bag and the Wood, in place of the size 1 the
    // builder had set.
    EXPECT_EQ(built->createContainer().Size, 2);
    EXPECT_EQ(built->radarIcon().Id.Value(), "Radar.DeadPlayer");
}

TEST_F(Corpses, ACorpseWhoseParentIsGoneIsBuiltOutdoorsWithAWarning) {
    CorpseSave corpse;
    corpse.Map = "Location.City";
    // No structure in the fixture has this name, so the lookup fails and the corpse goes to
    // Outdoor. The loot stays reachable although its parent is gone.
    corpse.Parent = "Demolished";
    corpse.Items.resize(1);
    data.SetObject(CorpseSave::Key, corpse);
    Platform::LogCapture log;
    rebuild.Build();
    ASSERT_EQ(builder.requests.size(), 1u);
    EXPECT_EQ(builder.requests[0].parent, OutdoorId);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
}

TEST_F(Corpses, NothingIsBuiltOfNoOrADamagedRecord) {
    rebuild.Build();
    EXPECT_TRUE(builder.requests.empty());
    // The text is well-formed JSON and its Map matches the scene, but Items is a number where a
    // list is expected, so it is the reading of the record that fails.
    data.SetString(CorpseSave::Key, R"({"Map":"Location.City","Items":7})");
    Platform::LogCapture log;
    rebuild.Build();
    EXPECT_TRUE(builder.requests.empty());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // A record that can't be read is reported and kept, not deleted.
    EXPECT_TRUE(data.Has(CorpseSave::Key));
}

TEST_F(Corpses, TheCorpseContainerIsSizedAndFilledFromTheRecord) {
    WearBag();
    world.Put(*backpack, 1, "Wood", 5);
    world.Put(*backpack, 4, "Stone", 2);
    death.Process();

    Ecs::Structures::ContainerEntityFactory containers{{world.factory}};
    Kinds kinds{world.itemFactory};
    // The loader reads the same data service the death wrote to, so this test covers the whole way
    // from the worn containers through the record to the filled corpse.
    Ecs::Umpire::Systems::LoadInventoryHelper loader{{kinds, data}};
    PlayerCorpseContainerBuilder containerBuilder{{containers, data, loader}};
    StructureEntity* structure = structures.CreateEntity();
    structure->AddId(InstanceId(150));
    structure->AddName("PlayerCorpse.PlayerCorpse");
    structure->AddCreateContainer(EContainerType::PlayerCorpse, 3);
    // The PlayerCorpse container kind alone isn't enough. The builder accepts the structure only
    // once it is also marked as a Corpse, which the next line does.
    EXPECT_FALSE(containerBuilder.Accepts(*structure));
    structure->AddStructure(Ecs::Structures::EStructureType::Corpse);
    ASSERT_TRUE(containerBuilder.Accepts(*structure));

    StorekeeperEntity& built = containerBuilder.BuildContainer(*structure);
    EXPECT_EQ(built.containerType().Value, EContainerType::PlayerCorpse);
    ASSERT_EQ(built.cells().Array->size(), 3u);
    const std::vector<std::string> kindsIn{"Rucksack", "Wood", "Stone"};
    // Items must land in the cells the record gave them: the bag in 0, then Wood and Stone, which
    // came from backpack cells 1 and 4.
    for (std::size_t i = 0; i < kindsIn.size(); ++i) {
        const auto& cell = *(*built.cells().Array)[i];
        ASSERT_FALSE(cell.IsEmpty()) << i;
        EXPECT_TRUE(cell.Contains(Zelk::Storekeeper::ItemId(kindsIn[i]))) << i;
    }
    EXPECT_EQ((*built.cells().Array)[1]->Quantity(), 5);
}

} // namespace
