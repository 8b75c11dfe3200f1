// The start-over fix-ups of an old save: the version they act on, the mailbox taking the carried
// items, the coins paid for the base's unlocked slots and the counters, tutorials and quests that
// start over.

#include "persistence/saves/upgrade/resets/StartOverFixups.h"

#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "items/storekeeper/Item.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/location/LocationSave.h"
#include "persistence/saves/location/StationSave.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/statistics/StatisticsDatabase.h"
#include "startup/scenes/LocationsDatabase.h"
#include "support/items/RecordingMailbox.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace StartOverFixupsTest {
namespace {

// Supplies the version the systems act on. The version test changes only the text and the update
// flag and leaves previous at 1.8.2, yet its "1.9" case must be refused, so the decision has to
// come from the text and not from the triple.
class UpdateVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    const std::string& PreviousString() const override { return previousText; }
    const Ecs::Upgrade::Version& Previous() const override { return previous; }
    const Ecs::Upgrade::Version& Current() const override { return current; }
    bool IsUpdate() const override { return update; }
    std::string previousText = "1.8.2";
    Ecs::Upgrade::Version previous{1, 8, 2};
    Ecs::Upgrade::Version current{1, 9, 0};
    bool update = true;
};

// Keeps a balance for each id. Add, Remove and Set create a missing key, even for an amount of
// zero, so Has tells an id that was never touched from one whose balance is zero. Remove has no
// floor and can take a balance below zero.
class Coins final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    // Looks up with find and not with the index operator, so asking for a balance creates no key
    // and cannot change what Has answers afterwards.
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found != counts.end() ? found->second : 0;
    }
    bool Has(const Trade::TradeItemId& id) const override { return counts.contains(id.Value()); }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    std::map<std::string, std::int32_t> counts;
};

class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    explicit Items(std::initializer_list<const char*> ids) {
        for (const char* id : ids) _items.emplace_back().Id = Zelk::Storekeeper::ItemId(id);
    }
    // An unknown id yields the first item instead of an error, so only Has can tell that an id is
    // missing. The list must not be empty, since front() needs an element.
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : _items) {
            if (item.Id == id) return item;
        }
        return _items.front();
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _items; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : _items) {
            if (item.Id == id) return true;
        }
        return false;
    }

private:
    std::vector<Zelk::Storekeeper::Item> _items;
};

// Logs the name of each call and does nothing else, so a test can check which calls were made and
// in what order.
class Statistics final : public Zelk::Statistics::IStatisticsDatabase {
public:
    void Save() override { calls.push_back("Save"); }
    void ClearSession() override { calls.push_back("ClearSession"); }
    void ClearGlobal() override { calls.push_back("ClearGlobal"); }
    void NotDestructiveSave() override { calls.push_back("NotDestructiveSave"); }
    void Load() override { calls.push_back("Load"); }
    std::vector<std::string> calls;
};

// Parsed once, before the tests run, and shared by them as a constant. The forest is there to show
// that work on the base leaves another location alone.
const Plan::LocationsDatabase Locations = Plan::LocationsDatabase::Parse(
    R"([{"Id": "Location.Base", "Scene": "Base", "Presets": [{"Id": "Base.Default"}]},
        {"Id": "Location.Forest", "Scene": "Forest", "Presets": [{"Id": "Forest.Day"}]}])",
    "locations.json");

Saves::ItemSaveEntry Entry(const char* id, std::int32_t quantity) {
    Saves::ItemSaveEntry entry;
    entry.Id = Zelk::Storekeeper::ItemId(id);
    entry.Quantity = quantity;
    return entry;
}

TEST(StartOverFixups, ActOnlyOnAnUpdateFromAVersionWhoseSecondNumberIsAtMost8) {
    // The second number is compared as a number: "0.10.0" gives 10, which is above 8, although the
    // text "10" sorts before "8". The first number plays no part, so "0.0.1" acts. A part that is
    // only partly numeric, such as "8x", gives no number at all, while "-3" reads whole and is at
    // most 8.
    const struct {
        const char* previous;
        std::optional<int> minor;
        bool update;
        bool acts;
    } cases[] = {
        {"1.8.2", 8, true, true},
        {"1.8", 8, true, true},
        {"0.0.1", 0, true, true},
        {"1.9", 9, true, false},
        {"0.10.0", 10, true, false},
        {"1.8.2", 8, false, false},
        // No second number that reads whole: no such version.
        {"1", std::nullopt, true, false},
        {"1.x", std::nullopt, true, false},
        {"1.", std::nullopt, true, false},
        {"1.8x.0", std::nullopt, true, false},
        {"", std::nullopt, true, false},
        {"1.-3", -3, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.previous);
        // Takes the text alone, so the case with the update flag off still yields 8; the flag
        // counts only in the check below.
        EXPECT_EQ(Ecs::Upgrade::PreviousMinor(c.previous), c.minor);
        UpdateVersion version;
        version.previousText = c.previous;
        version.update = c.update;
        EXPECT_EQ(Ecs::Upgrade::IsUpdateFromBeforeMinor9(version), c.acts);

        // One fix-up as the witness: the base's record goes only when they act.
        Support::Persistence::MemoryDataService data;
        data.SetString("Location.Base", "stored");
        data.SetString("Location.Forest", "stored");
        Ecs::Upgrade::ResetBaseAfterUpdateSystem{{version, Locations, data}}.Initialize();
        // The base's record must be gone exactly when the case acts. The forest's record stays in
        // both outcomes.
        EXPECT_EQ(data.Has("Location.Base"), !c.acts);
        EXPECT_TRUE(data.Has("Location.Forest"));
    }
}

TEST(ReturnUnlockSlotsAfterUpdate, PaysForTheUnlockedSlotsOfTheListedStations) {
    // The number beside a station counts its locked slots, and coins is the total over all
    // stations of the case, not a price per station. Names are matched exactly: "Outdoor.Cooking
    // Fire" is among the paid stations, while "Outdoor.CookingFire" with nothing locked pays
    // nothing.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, std::size_t>> stations; // name, locked slots
        std::int32_t coins;
    } cases[] = {
        {"sewing table, workbench and garden bed",
         {{"Outdoor.StationSewingTable", 0}, {"Outdoor.StationWorkbench", 2}, {"Outdoor.StationGardenBed", 3}},
         205},
        {"one locked slot, and the fire with its space",
         {{"Outdoor.StationIronBench", 1}, {"Outdoor.Cooking Fire", 0}},
         240},
        {"more than three locked", {{"Outdoor.StationWaterCatcher", 5}}, 0},
        {"stations off the list", {{"Outdoor.CookingFire", 0}, {"Outdoor.StationForge", 0}}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Support::Persistence::MemoryDataService data;
        Saves::LocationSave base;
        base.Id = "Location.Base";
        for (const auto& [station, locked] : c.stations) {
            Saves::StationSave save;
            // Fills the list with equal entries, because the cases differ only in how many slots
            // are locked. Five entries, more than any paid case has, must give 0 and not a
            // negative sum.
            save.LockedSlots.assign(locked, "Slot");
            base.Stations.Set(station, save);
        }
        // The system finds the stations in the stored record of the base, so the save has to be
        // written before Initialize runs.
        data.SetBinaryObject("Location.Base", base);
        UpdateVersion version;
        Coins coins;
        Ecs::Upgrade::ReturnUnlockSlotsAfterUpdateSystem{{version, Locations, data, coins}}.Initialize();
        // Count also answers 0 for an id that was never added, which is why the key itself is
        // checked as well.
        EXPECT_EQ(coins.Count(Trade::TradeItemId("Currency.Coins")), c.coins);
        // Nothing is added when nothing is owed.
        EXPECT_EQ(coins.Has(Trade::TradeItemId("Currency.Coins")), c.coins > 0);
    }
}

// The player is a reference to an entity created in the contexts, so the contexts are declared
// first. The constructor body runs after the member initialisers, when the reference is already
// bound.
struct PlayerWorld {
    PlayerWorld() { player.isPlayer(true); }
    ::Contexts contexts;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    SharedEntity& player = *contexts.shared().CreateEntity();
    UpdateVersion version;
};

TEST(ReturnInventoryItemsAfterUpdate, SendsEveryCarriedItemToTheMailboxButTheFistsAndDropsUnknownOnes) {
    PlayerWorld world;
    // Removals side by side: each entry is still looked at once.
    world.player.AddInventory({Entry("Weapon.Knife", 1), Entry("Item.Gone", 3), Entry("Food.Can", 2),
                               Entry("Weapon.Fists", 1), Entry("Item.Gone", 1), Entry("Item.Old", 4),
                               Entry("Ammo.Pistol", 12)});
    // Item.Gone and Item.Old are missing from this list, so three of the seven entries are dropped
    // without reaching the mailbox. Of the four known ones, the knife, the can and the ammunition
    // are sent and the fists stay.
    const Items items{"Weapon.Knife", "Food.Can", "Weapon.Fists", "Ammo.Pistol"};
    Support::Items::RecordingMailbox mailbox;
    Ecs::Upgrade::ReturnInventoryItemsAfterUpdateSystem{{world.version, world.shared, items, mailbox}}.Initialize();
    // The mailbox receives the items in inventory order with their full quantities, one entry for
    // each stack.
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Weapon.Knife 1", "Food.Can 2", "Ammo.Pistol 12"}));
    // Returned items must not carry the new mark, as the player already had them.
    for (StorageEntity* entry : mailbox.context.GetEntities()) EXPECT_FALSE(entry->isNew());
    // An assertion and not an expectation: the next line reads element 0, which would be out of
    // bounds if the inventory were empty.
    ASSERT_EQ(world.player.inventory().Items.size(), 1u);
    EXPECT_EQ(world.player.inventory().Items[0].Id.Value(), "Weapon.Fists");
}

TEST(ResetStatisticsAfterUpdate, ForgetsTheStoredCountersThenClearsAndSavesBothLayers) {
    Support::Persistence::MemoryDataService data;
    data.SetString("Player.GlobalStatistics", "stored");
    Statistics statistics;
    UpdateVersion version;
    Ecs::Upgrade::ResetStatisticsSystem{{version, data, statistics}}.Initialize();
    // The Save of this statistics object only logs its name and writes nothing to the data
    // service, so the missing record is the work of the system alone.
    EXPECT_FALSE(data.Has("Player.GlobalStatistics"));
    // Both layers are cleared before the save, so what gets saved is the cleared state. Load must
    // not appear, since it could bring old counters back.
    EXPECT_EQ(statistics.calls, (std::vector<std::string>{"ClearSession", "ClearGlobal", "Save"}));
}

TEST(ResetTutorialAndQuestsAfterUpdate, DestroyTheTutorialsAndQuestsAndForgetTheirRecords) {
    PlayerWorld world;
    // Lives in the same context as the player, so the reset has to pick its targets by the
    // tutorial component and not empty the whole context.
    SharedEntity& tutorial = *world.contexts.shared().CreateEntity();
    tutorial.AddTutorial(5, 5, "Step", false);
    world.contexts.shared().ReplaceQuestHistory({Ecs::Quests::QuestId("Quest.1")});
    world.player.AddDestinationAddress(Plan::LocationId("Location.Forest"), "Outdoor.Tree",
                                       Ecs::Shared::EAddressType::Location);
    QuestEntity& quest = *world.contexts.quest().CreateEntity();
    quest.AddQuestId(Ecs::Quests::QuestId("Quest.2"));
    Support::Persistence::MemoryDataService data;
    // Only the tutorial system receives the data service, so it is the one that has to remove this
    // record.
    data.SetString("Tutorial.Save", "stored");
    Ecs::Quests::QuestContextProvider quests{Platform::Di::byHand, world.contexts.quest()};

    Ecs::Upgrade::ResetTutorialAfterUpdateSystem{{world.version, world.shared, data}}.Initialize();
    // The quest system has no data service; it works on the entities of the shared and the quest
    // context.
    Ecs::Upgrade::ResetQuestAfterUpdateSystem{{world.version, world.shared, quests}}.Initialize();

    EXPECT_TRUE(tutorial.isDestroyed());
    EXPECT_FALSE(world.player.isDestroyed());
    EXPECT_FALSE(data.Has("Tutorial.Save"));
    // The history entity survives with an empty list, so code that reads it after the reset still
    // finds the component.
    EXPECT_TRUE(world.contexts.shared().questHistoryEntity()->questHistory().Quests.empty());
    EXPECT_TRUE(quest.isDestroyed());
    // The address is blanked, not removed: the component stays on the player with no location and
    // an empty target. Otherwise the old address would still point to a target of a destroyed
    // quest.
    EXPECT_EQ(world.player.destinationAddress().Location, Plan::LocationId::None());
    EXPECT_TRUE(world.player.destinationAddress().Target.empty());
}

} // namespace
} // namespace StartOverFixupsTest
