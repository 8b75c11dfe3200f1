// The upgrades of where things are and of what the player holds: the NPCs' whereabouts, the map
// records' location ids, the timed offers, the stored trade counts, and the retired drone and weapon.

#include "UpgradeWorld.h"

#include "ai/npc/keys/ENpcState.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/upgrade/processors/HoldingsUpgrades.h"
#include "persistence/saves/upgrade/processors/WorldUpgrades.h"
#include "platform/core/LogSink.h"
#include "startup/scenes/LocationsDatabase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace WorldAndHoldingsUpgradesTest {
namespace {

using namespace UpgradeProcessorsTests;

using Ecs::Upgrade::Version;

// The target for all upgrades here. For most processors only the previous version decides, but the
// offer reset compares the two.
const Version Current{2, 0, 0};

std::string Where(const NpcEntity& npc) { return npc.whereabouts().Name.Value() + " " + npc.whereabouts().Point; }

// The match is on the whole id and is case-sensitive: "forest" stays while "Forest" changes. Ids
// that already have the prefix are left alone, so converting twice gives the same result as
// converting once.
TEST(LocationIds, TheTwelveBareIdsGainThePrefixAndOthersStay) {
    for (const char* bare : {"GasStation", "Apartment", "Hospital", "Cafe", "Motel", "Forest", "MapWorld", "Base",
                             "House", "Mountain", "Vault", "Arena"})
        EXPECT_EQ(Ecs::Upgrade::ConvertLocationId(bare), std::string("Location.") + bare);
    for (const char* kept : {"City", "Location.Forest", "forest", "", "Map", "Location.Location.Base"})
        EXPECT_EQ(Ecs::Upgrade::ConvertLocationId(kept), kept);
}

struct Whereabouts : ::testing::Test, UpgradeWorld {};

// One NPC for each outcome: a bare id that is converted, an id that is already current, and
// "Helipad", which is not among the converted ids. The point is kept in all three.
TEST_F(Whereabouts, EveryNpcsLocationIdIsConvertedAtTheSamePoint) {
    NpcEntity& ellie = Npc("Ellie", "Cafe", "Parking");
    NpcEntity& dider = Npc("Dider", "Location.Base", "Outdoor.Dider");
    NpcEntity& eva = Npc("Npc.Eva", "Helipad", "Ground");
    Ecs::Upgrade::FixNpcWhereaboutsLocationUpdate fix{npc};
    fix.Upgrade(Version{1, 1, 0}, Current);
    EXPECT_EQ(Where(ellie), "Cafe Parking") << "at the threshold nothing runs";
    fix.Upgrade(Version{1, 0, 9}, Current);
    EXPECT_EQ(Where(ellie), "Location.Cafe Parking");
    EXPECT_EQ(Where(dider), "Location.Base Outdoor.Dider");
    EXPECT_EQ(Where(eva), "Helipad Ground");
}

// The same NPC goes through the conditions one by one, so each step relies on the state the step
// before left behind.
TEST_F(Whereabouts, EllieWaitsAtTheArenaOnceItsQuestWasCompleted) {
    NpcEntity& ellie = Npc("Ellie", "Location.City", "Start");
    Ecs::Upgrade::FixNpcWhereaboutsUpdate fix{npc, statistics, quests, factory};
    fix.Upgrade(Version{1, 0, 1}, Current);
    EXPECT_EQ(Where(ellie), "Location.City Start") << "never completed";
    EXPECT_TRUE(factory.created.empty());

    // Three completions still lead to one Quest.27; the counter only opens the way.
    statistics.IncrementValue("Quest.Complete.Quest.19", 3);
    fix.Upgrade(Version{1, 0, 2}, Current);
    EXPECT_EQ(Where(ellie), "Location.City Start") << "at the threshold nothing runs";

    fix.Upgrade(Version{1, 0, 1}, Current);
    EXPECT_EQ(Where(ellie), "Location.Arena Ellie");
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Quest.27"}));

    factory.created.clear();
    // The recording factory makes no entity, so the quest is added by hand. Otherwise the
    // processor would rightly ask for it again.
    Quest("Quest.27");
    fix.Upgrade(Version{1, 0, 1}, Current);
    EXPECT_TRUE(factory.created.empty()) << "the quest exists";
}

// The counters and the player's location meet the other conditions of each processor, so the
// missing NPC is the only reason to stop.
TEST_F(Whereabouts, AMissingNpcSkipsItsStepWithOneWarning) {
    statistics.IncrementValue("Quest.Complete.Quest.19", 1);
    statistics.IncrementValue("DogHealing", 1);
    Player().AddCurrentLocation(Plan::LocationId("Location.Base"));
    // Keeps counting for the rest of the test, which is why the expected number of warnings rises
    // 1, 2, 3 instead of starting afresh.
    Platform::LogCapture log;
    Ecs::Upgrade::FixNpcWhereaboutsUpdate{npc, statistics, quests, factory}.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    // The missing NPC ends only its own step, not the whole upgrade: the quest is still asked for.
    EXPECT_EQ(factory.created, (std::vector<std::string>{"Quest.27"})) << "the quest step still runs";
    Ecs::Upgrade::FixEllieToCafeWhereaboutsUpdate{npc, shared}.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 2u);
    Ecs::Upgrade::FixDogWhereaboutsUpdate{npc, statistics}.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 3u);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

// Ellie moves only if the previous version is below 1.5.1, Ellie is in the City and the player is
// not. Each of the last three cases breaks one condition and must leave both location and point
// alone.
TEST_F(Whereabouts, EllieLeftInTheCityGoesToTheCafeWhileThePlayerIsElsewhere) {
    struct Case {
        const char* player;
        const char* ellie;
        Version previous;
        const char* after;
    };
    const std::vector<Case> cases = {
        {"Location.Base", "Location.City", Version{1, 5, 0}, "Location.Cafe Parking"},
        {"Location.City", "Location.City", Version{1, 5, 0}, "Location.City Start"},
        {"Location.Base", "Location.Forest", Version{1, 5, 0}, "Location.Forest Start"},
        {"Location.Base", "Location.City", Version{1, 5, 1}, "Location.City Start"},
    };
    for (const Case& c : cases) {
        ::Contexts world;
        ::Shared::SharedContextProvider sharedProvider{world.shared()};
        Ecs::Npc::NpcContextProvider npcProvider{world};
        // Built by hand because Player() would put the entity into the fixture's contexts, not
        // into this case's own world.
        SharedEntity& player = *world.shared().CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(c.player));
        NpcEntity& ellie = *world.npc().CreateEntity();
        ellie.AddNpcId(Ecs::Npc::NpcId("Ellie"));
        ellie.AddWhereabouts(Plan::LocationId(c.ellie), "Start");
        Ecs::Upgrade::FixEllieToCafeWhereaboutsUpdate{npcProvider, sharedProvider}.Upgrade(c.previous, Current);
        EXPECT_EQ(Where(ellie), c.after) << c.player << " " << c.ellie << " " << c.previous.ToString();
    }
}

// Checks the counter first, then the limit of 1.4.0, and last the move itself.
TEST_F(Whereabouts, AHealedDogStaysAtTheBaseAsFollower) {
    NpcEntity& dog = Npc("Dog", "Location.House", "Injured");
    // Starts as Injured so that the change to Stay is visible. The state is changed along with the
    // whereabouts.
    dog.AddNpcState(Ecs::Npc::ENpcState::Injured);
    Ecs::Upgrade::FixDogWhereaboutsUpdate fix{npc, statistics};
    fix.Upgrade(Version{1, 3, 0}, Current);
    EXPECT_EQ(Where(dog), "Location.House Injured") << "never healed";
    // Half a point is enough here: any counted healing qualifies, unlike the forest visits of the
    // offers, which have to reach a whole 1.
    statistics.IncrementValue("DogHealing", 0.5);
    fix.Upgrade(Version{1, 4, 0}, Current);
    EXPECT_EQ(Where(dog), "Location.House Injured") << "at the threshold nothing runs";
    fix.Upgrade(Version{1, 3, 0}, Current);
    EXPECT_EQ(Where(dog), "Location.Base Follower");
    EXPECT_EQ(dog.npcState().Value, Ecs::Npc::ENpcState::Stay);
}

// Works on stored map records, one key for each location, with a database that names the locations
// to look through.
struct MapRecords : ::testing::Test, UpgradeWorld {
    // "Location.Forest" is stored under "Location.Forest.Map". The loot total is a marker that
    // shows whether the other fields survive when the id is rewritten.
    void Store(const std::string& location, const std::string& id) {
        Saves::LocationMapSave save;
        save.Id = id;
        save.LootTotal = 7;
        data.SetObject(Saves::LocationMapSave::ConvertToMapLocation(location), save);
    }
    std::string StoredId(const std::string& location) {
        return data.GetObject<Saves::LocationMapSave>(Saves::LocationMapSave::ConvertToMapLocation(location)).Id;
    }
    Plan::LocationsDatabase locations = Plan::LocationsDatabase::Parse(
        R"([{"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Forest.Day"}]},
            {"Id": "Location.Base", "Scene": "Base", "Presets": [{"Id": "Base.Default"}]},
            {"Id": "Location.City", "Scene": "City", "Presets": [{"Id": "City.Default"}]},
            {"Id": "Location.Cafe", "Scene": "Cafe", "Presets": [{"Id": "Cafe.Default"}]}])",
        "locations.json");
    // Needs both `data` and `locations`, so it is declared after the database.
    Ecs::Upgrade::FixLocationsUpdate fix{data, locations};
};

// Base is in the database but has no record here, which covers the location without a save.
TEST_F(MapRecords, EveryRecordNamesItsLocationByTheCurrentIdAndTheFileIsSaved) {
    Store("Location.Forest", "Forest");
    Store("Location.City", "City");
    Store("Location.Cafe", "Location.Cafe");
    fix.Upgrade(Version{1, 1, 0}, Current);
    EXPECT_EQ(StoredId("Location.Forest"), "Forest") << "at the threshold nothing runs";
    // At the limit not even the save happens, so the file is left untouched.
    EXPECT_EQ(data.saves, 0);

    fix.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(StoredId("Location.Forest"), "Location.Forest");
    EXPECT_EQ(data.GetObject<Saves::LocationMapSave>("Location.Forest.Map").LootTotal, 7);
    // "City" is not one of the ids that get the prefix, so the record keeps it although its key
    // says "Location.City".
    EXPECT_EQ(StoredId("Location.City"), "City");
    EXPECT_EQ(StoredId("Location.Cafe"), "Location.Cafe");
    EXPECT_FALSE(data.Has("Location.Base.Map")) << "a missing record is not made";
    // One save for the whole pass, not one for each record.
    EXPECT_EQ(data.saves, 1);
}

// Forest comes before Base in the database, so the converted Base record shows that the pass goes
// on after the failure.
TEST_F(MapRecords, AnUnreadableRecordStaysAsItIsWithOneErrorNamingItsKey) {
    // The object is never closed, so parsing it fails.
    data.SetString("Location.Forest.Map", "{\"Id\": 5");
    Store("Location.Base", "Base");
    Platform::LogCapture log;
    fix.Upgrade(Version{1, 0, 0}, Current);
    ASSERT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    bool named = false;
    // Looks for the key inside the text of an error line; the wording around it may change without
    // breaking the test.
    for (const auto& line : log.Lines())
        named = named || (line.level == Platform::ELogLevel::Error &&
                          line.text.find("Location.Forest.Map") != std::string::npos);
    EXPECT_TRUE(named);
    // Compared as raw text: the broken record must not be replaced by an empty or default one.
    EXPECT_EQ(data.GetString("Location.Forest.Map"), "{\"Id\": 5");
    EXPECT_EQ(StoredId("Location.Base"), "Location.Base");
    EXPECT_EQ(data.saves, 1);
}

// Holds the offer reset together with the stored data, the offer entities, the controller and the
// counters, all of which it is built over.
struct Offers : ::testing::Test, UpgradeWorld {
    OffersEntity& Offer(Ecs::Offers::EOfferType type, bool current) {
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddOfferType(type);
        offer.isCurrentOffer(current);
        return offer;
    }
    Ecs::Upgrade::ResetOffersAfterUpdate reset{data, offers, controller, statistics};
};

// Two offers and two queues, of which one each is to change, show that the reset is selective: the
// current Set offer ends and Coins goes on, the Regular queue goes and the Backpack queue stays.
TEST_F(Offers, AnUpdateForgetsTheStoredOffersEndsTheSetAndRequeuesAForestVisitor) {
    data.SetString("OfferSaveData", "{}");
    OffersEntity& set = Offer(Ecs::Offers::EOfferType::Set, true);
    OffersEntity& coins = Offer(Ecs::Offers::EOfferType::Coins, true);
    Platform::InsertionOrderedMap<Ecs::Offers::EOfferGroup, std::vector<TradeImplementation::Assets::OfferId>> queues;
    queues.Set(Ecs::Offers::EOfferGroup::Regular, {TradeImplementation::Assets::OfferId("Offer.A")});
    queues.Set(Ecs::Offers::EOfferGroup::Backpack, {TradeImplementation::Assets::OfferId("Offer.B")});
    contexts.offers().SetOfferQueues(queues);
    statistics.IncrementValue("Location.Visited.Forest", 1);

    // 1.9.0 is enough because this processor has no fixed limit; it runs whenever the current
    // version is higher than the previous one.
    reset.Upgrade(Version{1, 9, 0}, Current);
    EXPECT_FALSE(data.Has("OfferSaveData"));
    EXPECT_FALSE(set.isCurrentOffer());
    EXPECT_TRUE(coins.isCurrentOffer());
    EXPECT_FALSE(contexts.offers().offerQueues().Has(Ecs::Offers::EOfferGroup::Regular));
    EXPECT_TRUE(contexts.offers().offerQueues().Has(Ecs::Offers::EOfferGroup::Backpack));
    // The forest visit counted above is what leads to this one request for the Regular group.
    EXPECT_EQ(controller.started, (std::vector<Ecs::Offers::EOfferGroup>{Ecs::Offers::EOfferGroup::Regular}));
}

// 0.99 and 1.0 mark the edge of the visit count. With three visits, an equal or a higher previous
// version still starts nothing, so reinstalling or going back does not count as an update.
TEST_F(Offers, TheRegularOffersWaitForAWholeForestVisitAndAHigherVersion) {
    struct Case {
        double visits;
        Version previous;
        bool started;
    };
    const std::vector<Case> cases = {
        {0.0, Version{1, 0, 0}, false}, {0.99, Version{1, 0, 0}, false}, {1.0, Version{1, 0, 0}, true},
        {3.0, Current, false},          {3.0, Version{2, 0, 1}, false},
    };
    for (const Case& c : cases) {
        statistics.entries.clear();
        controller.started.clear();
        // Skipped for zero, so that case has no counter entry at all instead of an entry of 0.
        if (c.visits > 0) statistics.IncrementValue("Location.Visited.Forest", c.visits);
        reset.Upgrade(c.previous, Current);
        EXPECT_EQ(!controller.started.empty(), c.started) << c.visits << " from " << c.previous.ToString();
    }
}

// Exactly 0.6.0 is left out although it is below 1.4.1. Version{0, 6} has no third part, so it is
// not equal to 0.6.0 and does get the backpack.
TEST(DogBackpack, SentBelow1_4_1ExceptFromTheDefaultVersion) {
    struct Case {
        Version previous;
        bool sent;
    };
    const std::vector<Case> cases = {
        {Version{1, 0, 0}, true},  {Version{1, 4, 0}, true}, {Version{0, 6, 0}, false},
        {Version{1, 4, 1}, false}, {Version{0, 6}, true},
    };
    for (const Case& c : cases) {
        // A new mailbox for each case, so a backpack sent earlier cannot satisfy a later check.
        FlaggedMailbox mailbox;
        Ecs::Upgrade::SendDogBackpackAfterUpdate{mailbox}.Upgrade(c.previous, Current);
        EXPECT_EQ(mailbox.added, c.sent ? std::vector<std::string>{"Dog.Bag.Civil 1"} : std::vector<std::string>{})
            << c.previous.ToString();
    }
}

struct StoredTrade : ::testing::Test, UpgradeWorld {
    Ecs::Upgrade::BinarySaveInventoryUpdate move{data, mailbox, inventory};
};

// The four stored counts take three paths: Coins and Token.X go to the trade inventory, the
// defibrillators go to the mailbox, and the zero count of Energy is dropped.
TEST_F(StoredTrade, CountsMoveToTheTradeInventoryAndReviveKitsToTheMailboxUnflagged) {
    const std::string stored =
        R"({"Currency.Coins": 25, "Booster.Defibrillator": 2, "Currency.Energy": 0, "Token.X": 1})";
    data.SetString("Inventory", stored);
    move.Upgrade(Version{1, 6, 4}, Current);
    EXPECT_TRUE(mailbox.added.empty()) << "at the threshold nothing runs";

    move.Upgrade(Version{1, 6, 3}, Current);
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 25);
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Token.X")), 1);
    // Asks for the entry itself, not for its count, so an item added with quantity 0 would fail
    // here.
    EXPECT_FALSE(inventory.Has(Trade::TradeItemId("Currency.Energy")));
    EXPECT_FALSE(inventory.Has(Trade::TradeItemId("Booster.Defibrillator")));
    // An assertion that ends the test, because the next lines read entries[0].
    ASSERT_EQ(mailbox.added, (std::vector<std::string>{"Booster.Defibrillator 2"}));
    // The fake mailbox raised this flag and the next two on adding, so finding them down shows
    // that the processor lowered them.
    EXPECT_FALSE(mailbox.entries[0]->isClaimable());
    EXPECT_FALSE(mailbox.entries[0]->isNew());
    EXPECT_FALSE(mailbox.entries[0]->isHighlight());
    // As the record stays, it is the version limit that keeps a later update from moving the same
    // counts again.
    EXPECT_EQ(data.GetString("Inventory"), stored) << "the record stays";
}

// A missing record is normal and passes quietly, while one that cannot be read as whole counts by
// item throws.
TEST_F(StoredTrade, NoRecordChangesNothingAndABadOneFailsAsBadSaveData) {
    move.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_TRUE(inventory.Items().empty());
    // A count beyond a trade count's range would wrap into another one.
    for (const char* bad :
         {R"({"Currency.Coins": "many"})", R"({"Currency.Coins": 2.5})", R"({"Currency.Coins": 4294967297})",
          R"({"Currency.Coins": -2147483649})", R"({"Currency.Coins": 18446744073709551615})", "[1, 2]"}) {
        data.SetString("Inventory", bad);
        // The large numbers show why the range is checked: cut to 32 bits, 4294967297 would become
        // 1, -2147483649 would become 2147483647 and 18446744073709551615 would become -1. The
        // others are a text, a fraction and a list in place of an object.
        EXPECT_THROW(move.Upgrade(Version{1, 0, 0}, Current), Platform::DataException) << bad;
        EXPECT_TRUE(inventory.Items().empty()) << bad;
    }
    // The highest 32-bit value must still be accepted, so the check may not be stricter than the
    // range itself.
    data.SetString("Inventory", R"({"Currency.Coins": 2147483647})");
    move.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(inventory.Count(Trade::TradeItemId("Currency.Coins")), 2147483647);
}

// Makes inventory entries with just an id and a cell, which is all these tests look at.
struct PlayerItems : ::testing::Test, UpgradeWorld {
    static Saves::ItemSaveEntry Item(const char* id, std::int32_t cell) {
        Saves::ItemSaveEntry entry;
        entry.Id = Zelk::Storekeeper::ItemId(id);
        entry.Cell = cell;
        return entry;
    }
};

// Two drones in different cells make it possible to tell which one was taken.
TEST_F(PlayerItems, TheFirstDroneLeavesTheInventoryInPlace) {
    SharedEntity& player = Player();
    player.ReplaceInventory({Item("Knife", 0), Item("Drone.Common", 1), Item("Drone.Common", 2)});
    // Taken after ReplaceInventory, so the pointer belongs to the list the processor will meet.
    const auto* list = &player.inventory().Items;
    Ecs::Upgrade::DropDroneUpdate drop{shared};
    drop.Upgrade(Version{1, 5, 1}, Current);
    EXPECT_EQ(player.inventory().Items.size(), 3u) << "at the threshold nothing runs";
    drop.Upgrade(Version{1, 5, 0}, Current);
    ASSERT_EQ(player.inventory().Items.size(), 2u);
    // Cell 2 belongs to the second drone, so the first one was removed. The remaining entry keeps
    // its cell number although it moved up in the list.
    EXPECT_EQ(player.inventory().Items[1].Cell, 2);
    // The same address means the list was edited where it is, so references to it held elsewhere
    // still lead to the current list.
    EXPECT_EQ(&player.inventory().Items, list);
}

// Only None is turned into Fists, and only below 1.5.1; the Melee case guards a type the player
// already has.
TEST_F(PlayerItems, APlayerWithoutALastWeaponTypeHasFists) {
    struct Case {
        Ecs::Shared::EWeaponType before;
        Version previous;
        Ecs::Shared::EWeaponType after;
    };
    using Ecs::Shared::EWeaponType;
    const std::vector<Case> cases = {
        {EWeaponType::None, Version{1, 5, 0}, EWeaponType::Fists},
        {EWeaponType::Melee, Version{1, 5, 0}, EWeaponType::Melee},
        {EWeaponType::None, Version{1, 5, 1}, EWeaponType::None},
    };
    for (const Case& c : cases) {
        ::Contexts world;
        ::Shared::SharedContextProvider provider{world.shared()};
        SharedEntity& player = *world.shared().CreateEntity();
        player.isPlayer(true);
        player.AddLastWeaponType(c.before);
        Ecs::Upgrade::FistsUpdate{provider}.Upgrade(c.previous, Current);
        EXPECT_EQ(player.lastWeaponType().Type, c.after) << c.previous.ToString();
    }
}

} // namespace
} // namespace WorldAndHoldingsUpgradesTest
