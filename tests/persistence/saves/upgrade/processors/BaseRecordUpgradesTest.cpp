// The base record's upgrades: the chests' advert and VIP cells, the backpacks' cells, which chest
// buildings are additional, and the drafts paid back in uncommon drafts.

#include "UpgradeWorld.h"

#include "ecs/Shared/SharedContextExtensions.h"
#include "persistence/saves/keys/ContainerCell.h"
#include "persistence/saves/upgrade/processors/BaseRecordUpgrades.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace BaseRecordUpgradesTest {
namespace {

using namespace UpgradeProcessorsTests;

using Ecs::ContainerCell;
using Ecs::Upgrade::Version;
using Type = Ui::Organizers::EContainerCellType;
using Stage = Ecs::Structures::EStructureStage;
using Cells = std::vector<ContainerCell>;

const Version Old{1, 0, 0};
const Version Current{2, 0, 0};

// A chest station under the key, with its container record unless told otherwise.
void AddChest(Saves::LocationSave& save, const std::string& key, Stage stage, std::int32_t cellsCount,
              const Cells& cells, bool withContainer = true) {
    Saves::StationSave station;
    station.StationId = Stations::StationId("Station.Chest");
    station.Stage = stage;
    save.Stations.Set(key, station);
    if (!withContainer) return;
    Saves::ContainerSave container;
    // The count and the cell list are stored independently, and nothing here makes them agree. One
    // case below gives a chest 8 cells and a Vip entry of 10.
    container.CellsCount = cellsCount;
    *container.ItemCells = cells;
    save.Containers.Set(key + "#Container", container);
}

// One chest before and after an upgrade.
struct ChestCase {
    const char* key;
    Stage stage;
    std::int32_t cellsCount;
    Cells cells;
    std::int32_t expectedCount;
    Cells expected;
};

// GoogleTest builds a new fixture object for every test, so the world inherited from UpgradeWorld
// starts fresh and no save or player carries over between tests.
struct ChestCells : ::testing::Test, UpgradeWorld {
    // The returned reference comes out of the save passed in, so a caller that needs it beyond one
    // statement must keep that save alive in a local.
    const Saves::ContainerSave& Container(const Saves::LocationSave& save, const std::string& chest) {
        const Saves::ContainerSave* container = save.GetContainer(chest + "#Container");
        EXPECT_NE(container, nullptr) << chest;
        return *container;
    }
};

TEST_F(ChestCells, AdvertCellsBecomeChestLockedAndShortVipChestsGetTheirSize) {
    // An Ads entry counts one locked cell per unit and an Ads5 entry five, so Chest.2 gets 2 x 1 +
    // 1 x 5 = 7, merged into one entry after the cells that stay. Chest.1 is a Vip chest below 25
    // cells: it grows to 25 and its adverts vanish with no locked cells in return. Chest.3 already
    // has 25, so its adverts are converted like those of an ordinary chest, 2 x 5 = 10. Chest.4
    // and Chest.5 have no adverts and must come out unchanged, the empty list included.
    const std::vector<ChestCase> cases = {
        {"Chest.1", Stage::Vip, 24, {{Type::Ads, 2}, {Type::Cell, 3}}, 25, {{Type::Cell, 3}}},
        {"Chest.2",
         Stage::Default,
         10,
         {{Type::Ads, 2}, {Type::Ads5, 1}, {Type::Cell, 3}},
         10,
         {{Type::Cell, 3}, {Type::ChestLockedCell, 7}}},
        {"Chest.3", Stage::Vip, 25, {{Type::Ads5, 2}}, 25, {{Type::ChestLockedCell, 10}}},
        {"Chest.4", Stage::Default, 8, {{Type::Coins, 1}, {Type::Vip, 10}}, 8, {{Type::Coins, 1}, {Type::Vip, 10}}},
        {"Chest.5", Stage::Default, 8, {}, 8, {}},
    };
    Saves::LocationSave save;
    for (const ChestCase& c : cases) AddChest(save, c.key, c.stage, c.cellsCount, c.cells);
    // Not a chest: its cells stay.
    Saves::StationSave bench;
    bench.StationId = Stations::StationId("Station.Workbench");
    save.Stations.Set("Bench", bench);
    Saves::ContainerSave benchContainer;
    *benchContainer.ItemCells = {{Type::Ads, 1}};
    save.Containers.Set("Bench#Container", benchContainer);
    // Stations and containers must all be in place before this call, since the upgrade works on
    // the stored record and not on the local one.
    StoreBase(save);

    Ecs::Upgrade::FixLockedCellsAfterUpdate fix{data, shared};
    EXPECT_EQ(fix.Order(), 11000);
    fix.Upgrade(Old, Current);
    // Read again after the upgrade, because the local save still holds the cells from before it.
    const Saves::LocationSave after = Base();
    for (const ChestCase& c : cases) {
        EXPECT_EQ(Container(after, c.key).CellsCount, c.expectedCount) << c.key;
        EXPECT_EQ(*Container(after, c.key).ItemCells, c.expected) << c.key;
    }
    // Had the bench been taken for a chest, this entry would now be one ChestLockedCell.
    EXPECT_EQ(*Container(after, "Bench").ItemCells, (Cells{{Type::Ads, 1}}));
}

TEST_F(ChestCells, BackpacksLoseTheirAdvertCellsInANewInventoryList) {
    // An empty base record is enough to let the backpacks be processed; without one the upgrade
    // leaves them alone, as the next test shows.
    StoreBase(Saves::LocationSave{});
    SharedEntity& player = Player();
    Saves::ItemSaveEntry backpack;
    backpack.Id = Zelk::Storekeeper::ItemId("Backpack.Civil");
    backpack.CellSettings = std::make_shared<Cells>(Cells{{Type::Ads, 1}, {Type::Ads5, 2}, {Type::Coins, 4}});
    // A second owner of the same list. It keeps the old list alive after the upgrade and lets the
    // last check see whether it was edited in place.
    const auto before = backpack.CellSettings;
    Saves::ItemSaveEntry plain;
    plain.Id = Zelk::Storekeeper::ItemId("Wood");
    player.ReplaceInventory({backpack, plain});

    Ecs::Upgrade::FixLockedCellsAfterUpdate fix{data, shared};
    fix.Upgrade(Old, Current);
    // Taken after the upgrade, because the inventory list is replaced by a new one and a reference
    // from before would not show the result.
    const auto& items = player.inventory().Items;
    ASSERT_EQ(items.size(), 2u);
    // 1 x 1 for Ads plus 2 x 5 for Ads5 gives 11, placed after the Coins entry that stays.
    EXPECT_EQ(*items[0].CellSettings, (Cells{{Type::Coins, 4}, {Type::ChestLockedCell, 11}}));
    EXPECT_TRUE(items[1].CellSettings->empty());
    // The list the old entry shared is not changed under its other holders.
    EXPECT_EQ(before->size(), 3u);
}

TEST_F(ChestCells, NothingChangesFromTheThresholdOnOrWithoutABaseRecord) {
    SharedEntity& player = Player();
    Saves::ItemSaveEntry backpack;
    backpack.CellSettings = std::make_shared<Cells>(Cells{{Type::Ads, 1}});
    player.ReplaceInventory({backpack});

    Ecs::Upgrade::FixLockedCellsAfterUpdate fix{data, shared};
    // No base record: the backpacks are not looked at either.
    fix.Upgrade(Old, Current);
    // The upgrade must not create the missing record as a side effect of looking for it.
    EXPECT_FALSE(data.Has("Location.Base"));
    EXPECT_EQ(*player.inventory().Items[0].CellSettings, (Cells{{Type::Ads, 1}}));

    Saves::LocationSave save;
    AddChest(save, "Chest.1", Stage::Default, 8, {{Type::Ads, 2}});
    StoreBase(save);
    // 1.4.0 is the threshold itself and is already excluded: the advert cells survive although a
    // base record now exists.
    fix.Upgrade(Version{1, 4, 0}, Current);
    EXPECT_EQ(*Container(Base(), "Chest.1").ItemCells, (Cells{{Type::Ads, 2}}));
}

TEST_F(ChestCells, AChestWithoutItsContainerRecordIsSkippedWithAWarning) {
    Saves::LocationSave save;
    AddChest(save, "Chest.Lost", Stage::Vip, 0, {}, false);
    // A sound chest beside the broken one shows that the missing container skips one chest and
    // does not end the whole run.
    AddChest(save, "Chest.2", Stage::Default, 8, {{Type::Ads, 2}});
    StoreBase(save);
    // Created before the upgrade runs so that its warning is captured.
    Platform::LogCapture log;
    Ecs::Upgrade::FixLockedCellsAfterUpdate fix{data, shared};
    fix.Upgrade(Old, Current);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    EXPECT_EQ(Base().GetContainer("Chest.Lost#Container"), nullptr);
    EXPECT_EQ(*Container(Base(), "Chest.2").ItemCells, (Cells{{Type::ChestLockedCell, 2}}));
}

TEST_F(ChestCells, VipChestsGetTheirPlainCellsAndOthersAVipCell) {
    // Chest.1 is a Vip chest below 25 cells, so it grows to 25 and loses its adverts. Chest.2 is
    // Vip with 30, so neither count nor cells change, and its advert stays. Chest.3 is not Vip and
    // has no Vip entry, so one of 10 is appended. Chest.4 has a Vip entry already, which keeps its
    // 3 and gets no second one beside it.
    const std::vector<ChestCase> cases = {
        {"Chest.1", Stage::Vip, 20, {{Type::Ads, 1}, {Type::Cell, 2}}, 25, {{Type::Cell, 2}}},
        {"Chest.2", Stage::Vip, 30, {{Type::Ads, 1}}, 30, {{Type::Ads, 1}}},
        {"Chest.3", Stage::Default, 8, {{Type::Cell, 2}}, 8, {{Type::Cell, 2}, {Type::Vip, 10}}},
        {"Chest.4", Stage::Default, 8, {{Type::Vip, 3}}, 8, {{Type::Vip, 3}}},
    };
    Saves::LocationSave save;
    for (const ChestCase& c : cases) AddChest(save, c.key, c.stage, c.cellsCount, c.cells);
    StoreBase(save);
    Ecs::Upgrade::ResetChestVipCellsUpdate reset{data};
    reset.Upgrade(Version{1, 1, 0}, Current);
    // Chest.3 is a telling one to look at here, since a run would have added a Vip entry to it.
    EXPECT_EQ(*Container(Base(), "Chest.3").ItemCells, (Cells{{Type::Cell, 2}})) << "at the threshold nothing runs";
    reset.Upgrade(Version{1, 0, 9}, Current);
    const Saves::LocationSave after = Base();
    for (const ChestCase& c : cases) {
        EXPECT_EQ(Container(after, c.key).CellsCount, c.expectedCount) << c.key;
        EXPECT_EQ(*Container(after, c.key).ItemCells, c.expected) << c.key;
    }
}

struct ChestCount : ::testing::Test, UpgradeWorld {
    // Chest buildings under the given names, in that table order, each first marked additional.
    void StoreChests(const std::vector<std::string>& names) {
        Saves::LocationSave save;
        // Table indexes run from 0 in the order of the names, so the bed added last sits at the
        // index equal to the number of chests. The test finds it by that.
        std::int32_t index = 0;
        for (const std::string& name : names) {
            Saves::BuildingSave building;
            building.Id = "Station.Chest";
            building.Name = name;
            building.IsAdditional = true;
            save.Buildings.Set(index++, building);
        }
        Saves::BuildingSave bed;
        bed.Id = "Station.Bed";
        bed.Name = "Base.Bed.1";
        bed.IsAdditional = true;
        save.Buildings.Set(index, bed);
        StoreBase(save);
    }
    // The names of the additional chest buildings, in table order.
    std::vector<std::string> Additional() {
        std::vector<std::string> names;
        // Kept in a local so that the entries stay valid for the whole loop.
        const Saves::LocationSave base = Base();
        for (const auto& [index, building] : base.Buildings.Entries())
            if (building.Id == "Station.Chest" && building.IsAdditional) names.push_back(building.Name);
        return names;
    }
    static std::vector<std::string> Numbered(std::initializer_list<int> numbers) {
        std::vector<std::string> names;
        for (int n : numbers) names.push_back("Base.Chest." + std::to_string(n));
        return names;
    }
};

TEST_F(ChestCount, TheFirstSixBuildingsByNumberAreRegularUpToTwelve) {
    // Up to six chests nothing changes, so even numbers 1 to 6 keep their mark. From seven to
    // twelve the six lowest numbers become regular, and with thirteen all do. Numbers compare as
    // integers: among 1, 2, 3, 4, 5, 10 and 11 the seventh is 11, while sorting as text would have
    // left 5 over. Names without a number come after the numbered ones and warn once apiece: five
    // numbered chests leave the sixth regular place to "Base.Chest", and "Base.Chest.x" stays
    // additional.
    const struct {
        const char* name;
        std::vector<std::string> chests;
        std::vector<std::string> additional;
        std::size_t warnings;
    } cases[] = {
        {"six", Numbered({1, 2, 3, 4, 5, 6}), Numbered({1, 2, 3, 4, 5, 6}), 0},
        {"nine, shuffled", Numbered({9, 2, 7, 1, 3, 8, 4, 6, 5}), Numbered({9, 7, 8}), 0},
        {"numbers above nine", Numbered({10, 2, 11, 1, 3, 4, 5}), Numbered({11}), 0},
        {"twelve", Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}), Numbered({7, 8, 9, 10, 11, 12}), 0},
        {"thirteen", Numbered({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}), {}, 0},
        {"unnumbered last, in table order",
         {"Base.Chest", "Base.Chest.x", "Base.Chest.6", "Base.Chest.1", "Base.Chest.2", "Base.Chest.3", "Base.Chest.4"},
         {"Base.Chest.x"},
         2},
    };
    for (const auto& c : cases) {
        StoreChests(c.chests);
        // Lives for one pass of the loop, so warnings from one case do not count towards the next.
        Platform::LogCapture log;
        Ecs::Upgrade::CorrectChestCountUpdate correct{data};
        correct.Upgrade(Version{1, 6, 6}, Current);
        EXPECT_EQ(Additional(), c.additional) << c.name;
        EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), c.warnings) << c.name;
        const Saves::LocationSave base = Base();
        const Saves::BuildingSave* bed = base.Buildings.Find(static_cast<std::int32_t>(c.chests.size()));
        ASSERT_NE(bed, nullptr);
        EXPECT_TRUE(bed->IsAdditional) << "not a chest";
    }
    // Seven chests would leave one additional if the upgrade ran, so seven still marked proves
    // that it did not.
    StoreChests(Numbered({1, 2, 3, 4, 5, 6, 7}));
    Ecs::Upgrade::CorrectChestCountUpdate{data}.Upgrade(Version{1, 6, 7}, Current);
    EXPECT_EQ(Additional().size(), 7u) << "at the threshold nothing runs";
}

struct Drafts : ::testing::Test, UpgradeWorld {
    Drafts() {
        // Levels() writes into this component, so it has to exist before a test calls it.
        contexts.shared().SetBlueprintsLevels({});
        Player();
    }
    void Levels(std::initializer_list<std::pair<const char*, std::int32_t>> levels) {
        for (const auto& [id, level] : levels)
            contexts.shared().blueprintsLevels().Opened.Set(Blueprints::BlueprintId(id), level);
    }
    static Saves::ItemSaveEntry Item(const char* id, std::int32_t quantity) {
        Saves::ItemSaveEntry entry;
        entry.Id = Zelk::Storekeeper::ItemId(id);
        entry.Quantity = quantity;
        return entry;
    }
    bool StorageMarked() {
        // The marks component may not exist yet, so its presence is tested first and the lookup is
        // skipped without it.
        return contexts.shared().hasHudMarks() && Ecs::Shared::SharedContextExtensions::HasHudMark(
                                                      contexts.shared(), Ecs::Shared::EHudOrganizerButton::Storage);
    }
    // Built from members of the UpgradeWorld base, which are constructed before it. The
    // constructor body above runs after that, so the upgrade object exists before the levels are
    // set.
    Ecs::Upgrade::ReturnDraftsAfterUpdate drafts{shared, mailbox, data};
};

TEST_F(Drafts, BlueprintLevelsAndRetiredDraftsComeBackAsUncommonDraftsInPortions) {
    // Levels 1, 2 and 4 are worth 5, 11 and 29 drafts, and level 0 is worth none.
    Levels({{"Blueprint.Axe", 1}, {"Blueprint.Bow", 2}, {"Blueprint.Gun", 4}, {"Blueprint.New", 0}});
    Saves::LocationSave save;
    AddChest(save, "Chest.1", Stage::Default, 8, {});
    // This points into the local save, so the items have to be filled in before the record is
    // stored.
    Saves::ContainerSave* chest = save.Containers.Find("Chest.1#Container");
    ASSERT_NE(chest, nullptr);
    chest->Items = {Item("Resource.Draft.Epic", 2), Item("Wood", 5)};
    StoreBase(save);

    drafts.Upgrade(Version{1, 5, 9}, Current);
    // 5 + 11 + 29 for the levels, 2 x 3 for the drafts.
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Resource.Draft.Uncommon 20", "Resource.Draft.Uncommon 20",
                                                       "Resource.Draft.Uncommon 11"}));
    // The levels are emptied once paid for, so a further run would find nothing to pay out again.
    EXPECT_EQ(contexts.shared().blueprintsLevels().Opened.Count(), 0u);
    EXPECT_TRUE(StorageMarked());
    const Saves::LocationSave base = Base();
    const auto& items = base.GetContainer("Chest.1#Container")->Items;
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].Id.Value(), "Wood");
}

TEST_F(Drafts, ThePlayersOwnDraftsCountOnlyWhenTheBaseRecordExists) {
    // No levels are set in this test, so whatever reaches the mailbox comes from the two draft
    // entries; the knife between them must survive.
    Player().ReplaceInventory({Item("Resource.Draft.Rare", 3), Item("Knife", 1), Item("Resource.Draft.Legendary", 1)});
    drafts.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_TRUE(mailbox.added.empty());
    EXPECT_FALSE(StorageMarked());
    EXPECT_EQ(Player().inventory().Items.size(), 3u);

    StoreBase(Saves::LocationSave{});
    // The same call with the same versions now pays out, so the base record alone made the
    // difference. The total of 11 is below the portion size of 20 and arrives as one entry.
    drafts.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Resource.Draft.Uncommon 11"}));
    ASSERT_EQ(Player().inventory().Items.size(), 1u);
    EXPECT_EQ(Player().inventory().Items[0].Id.Value(), "Knife");
}

TEST_F(Drafts, ALevelAboveTheTableCountsAsItsHighestWithAWarning) {
    // No base record is stored here, so this also shows that levels are paid back without one,
    // unlike the drafts in the inventory.
    Levels({{"Blueprint.Axe", 7}, {"Blueprint.Bow", 3}});
    Platform::LogCapture log;
    drafts.Upgrade(Version{1, 0, 0}, Current);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Warning), 1u);
    // Together the two levels are worth 48, sent as 20 + 20 + 8.
    EXPECT_EQ(mailbox.added, (std::vector<std::string>{"Resource.Draft.Uncommon 20", "Resource.Draft.Uncommon 20",
                                                       "Resource.Draft.Uncommon 8"}));
    // Emptied, and a level set anew, so that an empty mailbox afterwards means the upgrade did not
    // run and not that it had nothing to pay.
    mailbox.added.clear();
    Levels({{"Blueprint.Axe", 1}});
    drafts.Upgrade(Version{1, 6, 0}, Current);
    EXPECT_TRUE(mailbox.added.empty()) << "at the threshold nothing runs";
}

} // namespace
} // namespace BaseRecordUpgradesTest
