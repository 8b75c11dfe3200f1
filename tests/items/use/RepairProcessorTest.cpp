// Repairing with kits: what is listed for repair, which kit is offered, and what one kit restores.

#include "items/use/repair/RepairProcessor.h"

#include "../entities/ItemLayerScene.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/Outcome.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/entities/durability/DurabilitySystems.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/Systems.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/KitProducts.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/PopupPresets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RepairProcessorTest {
namespace {

using namespace ItemLayer;
using Store::ItemId;
using Store::ItemInstanceId;
using ::Storekeeper::ModificationKits::EModificationParameter;
using ::Storekeeper::ModificationKits::ModificationKitItem;
using ::Storekeeper::ModificationKits::ModificationKitParameter;

// IncrementValue sums into a map, where a key met for the first time starts at 0. An empty map
// therefore means that no statistic was sent, which the refusal tests rely on. Reading a missing
// key with [] in a test inserts it, so emptiness has to be checked on a map not read that way
// before.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
};

// The kit rows in table order.
class KitRows final : public ::Storekeeper::ModificationKits::IModificationKitItemsDatabase {
public:
    // Scans in table order and stops at the first match. With two rows for one id, Get gives the
    // earlier one, whereas the repair is expected to use the power of the later one.
    const Store::RecordPtr<ModificationKitItem>& Get(const ItemId& id) const override {
        for (const auto& row : rows) {
            if (row->Parent() == id) return row;
        }
        // The return type is a reference to a stored row, so there is no empty value to hand back
        // for an unknown id.
        throw std::out_of_range(id.Value());
    }
    const std::vector<Store::RecordPtr<ModificationKitItem>>& All() const override { return rows; }
    bool Has(const ItemId& id) const override {
        return std::ranges::any_of(rows, [&](const auto& row) { return row->Parent() == id; });
    }

    // A negative power makes a row without a Durability parameter.
    void Add(const std::string& id, float power) {
        auto row = std::make_shared<ModificationKitItem>();
        row->ParentId = ItemId(id);
        // Zero still counts as a power and adds a Durability parameter of 0; below zero the row is
        // added with no parameter from here.
        if (power >= 0) row->Parameters->push_back({EModificationParameter::Durability, power});
        rows.push_back(row);
    }

    // Public so that a test can clear the table between cases. The order of insertion is the table
    // order, and the kit choice depends on it.
    std::vector<Store::RecordPtr<ModificationKitItem>> rows;
};

// The kits the player holds, by id: how many and the instance Find hands out.
class HeldKits final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    struct Held {
        std::int32_t count;
        ItemInstanceId instance;
    };

    Ecs::Storekeeper::AddResult Add(const ItemId&, std::int32_t) override { return {}; }
    // The removal is noted before the count changes, as "KitA x1" for one KitA. An id that was not
    // put into held makes at() throw std::out_of_range. The entry stays in the map when its count
    // reaches 0.
    void Remove(const ItemId& item, std::int32_t quantity) override {
        removed.push_back(item.Value() + " x" + std::to_string(quantity));
        held.at(item.Value()).count -= quantity;
    }
    std::int32_t Count(const ItemId& item) override {
        // Looks up with find and not with [], so that asking about a kit the player lacks does not
        // create an entry for it.
        const auto found = held.find(item.Value());
        return found == held.end() ? 0 : found->second.count;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    ItemInstanceId Find(const ItemId& item) override {
        // Goes through Has, so an entry whose count has dropped to 0 gives None just like an id
        // that was not held.
        return Has(item) ? held.at(item.Value()).instance : ItemInstanceId::None();
    }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }

    std::map<std::string, Held> held;
    std::vector<std::string> removed;
};

class Repairing : public testing::Test {
protected:
    Scene scene;
    ItemsContext& items = scene.world.items;
    StorekeeperContext& storekeeper = scene.world.storekeeper;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    CountingStatistics statistics;
    Ecs::Analytics::RepairAnalytics repairAnalytics{analytics, statistics};
    PopupTests::RecordingPopupBuilder popup;
    PopupTests::KitProducts products;
    PopupTests::NoPurchases purchaser;
    Testing::TextTable texts;
    Ui::Popup::PopupPresetBuilder presets{popup, products, purchaser, texts};
    KitRows rows;
    HeldKits held;
    Ecs::Storekeeper::RepairProcessor repair{items, held, storekeeper, presets, rows, repairAnalytics};
    // Hold takes this number for the kit's instance id and then raises it, so two kits made in one
    // test differ even when they share an item id.
    std::int32_t nextKit = 900;

    // A broken repairable sword-like weapon in the container's cell.
    ItemsEntity& Broken(const std::string& container, std::int32_t cell, float value = 0, float max = 100,
                        float additionalMax = 30) {
        // The broken flag is set by hand and does not depend on the value: a knife with 50 of 100
        // can be broken too. The additional durability starts at 0, so whatever a test finds there
        // came from the repair.
        ItemsEntity& item = scene.Give(container, cell, "Knife");
        item.ReplaceDurability(value, max);
        item.ReplaceAdditionalDurability(0, additionalMax);
        item.isRepairable(true);
        item.isBroken(true);
        return item;
    }

    // A held kit item, its row added too unless told otherwise. Power below 0: no Durability.
    ItemsEntity& Hold(const std::string& id, float power, bool withRow = true) {
        // The power is stored twice, in the table row and on the kit's own entity. Leaving the row
        // out gives a kit that is held and has a power but is unknown to the table.
        if (withRow) rows.Add(id, power);
        ItemsEntity& kit = *items.CreateEntity();
        kit.AddItemId(ItemId(id));
        kit.AddItemInstanceId(nextKit, ItemId(id));
        auto parameters = std::make_shared<std::vector<ModificationKitParameter>>();
        if (power >= 0) parameters->push_back({EModificationParameter::Durability, power});
        kit.AddModificationParameters(parameters);
        // Two are held, so a test can tell one kit used up from the whole stack gone. Holding the
        // same id again replaces the entry, count and instance included.
        held.held[id] = {2, ItemInstanceId(ItemId(id), nextKit)};
        ++nextKit;
        return kit;
    }

    static ItemInstanceId Instance(const ItemsEntity& item) { return item.itemInstanceId().Value; }
};

// The cases follow one sum. The durability rises by the power up to its maximum; the additional
// part is the power minus the new durability, kept between 0 and its own maximum; the result is
// what both gained. From 0 with 150: durability 100, leftover 50 capped at 30, result 130. From 50
// with 70: durability 100, leftover 70 - 100 is below 0 and counts as 0, result 50.
TEST_F(Repairing, OneKitRestoresDurabilityAndWhatIsLeftOverTopsUpTheAdditional) {
    struct Case {
        float value, max, additionalMax, power;
        float durability, additional, result;
    };
    const Case cases[] = {
        {0, 100, 30, 150, 100, 30, 130}, // a strong kit fills the item and the additional maximum
        {0, 100, 30, 60, 60, 0, 60},     // a weak one leaves no additional durability
        {50, 100, 30, 60, 100, 0, 50},   // a kit that only just fills the item never takes any away
        {50, 100, 30, 70, 100, 0, 50},   // the leftover is measured against the new value: none here
        {0, 100, 30, 400, 100, 30, 130}, // the additional maximum caps the leftover
    };
    std::int32_t cell = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << c.value << " with " << c.power);
        ItemsEntity& item = Broken("pockets", cell++, c.value, c.max, c.additionalMax);
        // The cell was already advanced, so the item in cell 0 is repaired with Kit1. A separate
        // kit id per case keeps the per-kit statistics apart.
        const std::string kit = "Kit" + std::to_string(cell);
        Hold(kit, c.power);
        EXPECT_FLOAT_EQ(repair.TryRepair(Instance(item), ItemId(kit)), c.result);
        EXPECT_FLOAT_EQ(item.durability().Value, c.durability);
        EXPECT_FLOAT_EQ(item.durability().Max, c.max);
        EXPECT_FLOAT_EQ(item.additionalDurability().Value, c.additional);
        EXPECT_FLOAT_EQ(item.additionalDurability().Max, c.additionalMax);
        EXPECT_EQ(held.removed.back(), kit + " x1");
        EXPECT_EQ(held.held.at(kit).count, 1);
    }
    // The plain key is shared by the five repairs, while the ByKit1 key counts the first case
    // alone. No popup is expected because each kit was held when it was used.
    EXPECT_EQ(statistics.counts["Repaired"], 5);
    EXPECT_EQ(statistics.counts["Repaired.ByKit1"], 1);
    EXPECT_TRUE(popup.flushed.empty());
}

TEST_F(Repairing, TheRepairIsReportedWithKitAndItem) {
    ItemsEntity& item = Broken("pockets", 0);
    Hold("KitA", 60);
    repair.TryRepair(Instance(item), ItemId("KitA"));
    // Must be an ASSERT: back() on an empty vector is undefined, so the test has to stop here if
    // nothing was sent.
    ASSERT_FALSE(sent.calls.empty());
    const std::string& call = sent.calls.back();
    EXPECT_NE(call.find("Progress"), std::string::npos) << call;
    EXPECT_NE(call.find("ItemsRepairs"), std::string::npos) << call;
    EXPECT_NE(call.find("\"KitId\": \"KitA\""), std::string::npos) << call;
    EXPECT_NE(call.find("\"Item\": \"Knife\""), std::string::npos) << call;
}

// The system runs once before the repair, with durability 0, and must leave the flag set. That
// ties the cleared flag at the end to the repair and not to the system clearing it at its first
// run.
TEST_F(Repairing, TheBreakStepClearsBrokenOnceTheItemIsRepaired) {
    Storekeeper::Tools::BreakDamagedItemSystem breakDamaged{{storekeeper}, items};
    Platform::Ecs::Systems systems;
    systems.Add(breakDamaged);
    ItemsEntity& item = Broken("pockets", 0);
    Hold("KitA", 150);
    systems.Execute();
    ASSERT_TRUE(item.isBroken());
    repair.TryRepair(Instance(item), ItemId("KitA"));
    systems.Execute();
    EXPECT_FALSE(item.isBroken());
}

TEST_F(Repairing, AKitNotHeldOffersItsProductAndChangesNothing) {
    ItemsEntity& item = Broken("pockets", 0);
    rows.Add("KitA", 150);
    // Nothing held means Count gives 0, although the table knows the kit. The answer is -1, which
    // cannot be mistaken for a restored amount.
    EXPECT_EQ(repair.TryRepair(Instance(item), ItemId("KitA")), -1.0f);
    EXPECT_EQ(products.asked, (std::vector<std::string>{"Product.KitA"}));
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FLOAT_EQ(item.durability().Value, 0);
    EXPECT_TRUE(held.removed.empty());
    EXPECT_TRUE(statistics.counts.empty());
    EXPECT_TRUE(sent.calls.empty());
}

TEST_F(Repairing, NoRepairForAGoneTargetOrAKitThatRepairsNothing) {
    ItemsEntity& item = Broken("pockets", 0);
    // Three kits, each for a different reason: Empty has a row but no Durability, Unlisted has a
    // power but no row, and KitA is sound, so that the cases using it can fail through their
    // target alone.
    Hold("Empty", -1);
    Hold("Unlisted", 80, false);
    Hold("KitA", 60);
    struct Case {
        const char* why;
        ItemInstanceId target;
        std::string kit;
    };
    const Case cases[] = {
        {"kit without durability", Instance(item), "Empty"},
        {"kit without a row", Instance(item), "Unlisted"},
        {"target gone", ItemInstanceId(ItemId("Knife"), 4242), "KitA"},
        {"target none", ItemInstanceId::None(), "KitA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Made anew in each pass, so that the single expected line belongs to the current case.
        Platform::LogCapture log;
        EXPECT_EQ(repair.TryRepair(c.target, ItemId(c.kit)), -1.0f);
        EXPECT_EQ(log.Lines().size(), 1u);
    }
    // Checked once after the loop, since a refusal must leave no trace at all. Unlike a kit that
    // is not held, these refusals do not open a popup either.
    EXPECT_FLOAT_EQ(item.durability().Value, 0);
    EXPECT_TRUE(held.removed.empty());
    EXPECT_TRUE(statistics.counts.empty());
    EXPECT_TRUE(popup.flushed.empty());
}

TEST_F(Repairing, TheLastRowOfAKitIdGivesThePower) {
    ItemsEntity& item = Broken("pockets", 0);
    // This row comes first and the one from Hold second. Taking the first match would restore 10.
    rows.Add("KitA", 10);
    Hold("KitA", 40);
    EXPECT_FLOAT_EQ(repair.TryRepair(Instance(item), ItemId("KitA")), 40);
}

// The knife has a maximum of 100, so half is 50. With 40, 70 and 90 owned, 70 wins as the first
// above half, although 90 is stronger. When nothing owned passes half, the strongest owned one is
// taken; when no owned kit repairs, the table decides by its first row above half, or else by its
// last row with Durability.
TEST_F(Repairing, TheKitOfferedPrefersAnOwnedOneThatRestoresMoreThanHalf) {
    struct Case {
        const char* why;
        std::vector<std::pair<std::string, float>> owned;
        std::vector<std::pair<std::string, float>> table; // rows not owned, after the owned ones
        std::string expected;
    };
    const Case cases[] = {
        {"first owned above half", {{"K40", 40}, {"K70", 70}, {"K90", 90}}, {}, "K70"},
        {"strongest owned", {{"K30", 30}, {"K40", 40}}, {}, "K40"},
        {"ties keep the earlier", {{"K40a", 40}, {"K40b", 40}}, {}, "K40a"},
        {"owned kit without durability passed over", {{"K0", -1}, {"K30", 30}}, {}, "K30"},
        {"none owned: first row above half", {}, {{"K30", 30}, {"K60", 60}, {"K90", 90}}, "K60"},
        {"none owned: else the last row", {}, {{"K30", 30}, {"K40", 40}}, "K40"},
        {"none owned: last row that repairs", {}, {{"K30", 30}, {"K0", -1}}, "K30"},
        {"only useless kits owned: the table's", {{"K0", -1}}, {{"K60", 60}}, "K60"},
        {"empty table", {}, {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Rows and holdings outlast a pass of the loop, so kits of the previous case would
        // otherwise still be candidates in this one.
        rows.rows.clear();
        held.held.clear();
        ItemsEntity& item = Broken("pockets", 0);
        // Hold adds a row as well, so owned kits stand before the others in the table, in the
        // order given.
        for (const auto& [id, power] : c.owned) Hold(id, power);
        for (const auto& [id, power] : c.table) rows.Add(id, power);
        const ItemId kit = repair.FindKit(Instance(item));
        EXPECT_EQ(kit.HasValue() ? kit.Value() : "", c.expected);
        // The next pass puts its own knife into the same cell, so the old one is marked destroyed
        // and the cell emptied first.
        item.isDestroyed(true);
        scene.Cell("pockets", 0).Reset();
    }
}

TEST_F(Repairing, ItemsToRepairAreBrokenRepairableOnesInCarriedEquippedAndChestContainers) {
    ItemsEntity& pocket = Broken("pockets", 0);
    ItemsEntity& chest = Broken("chest", 0);
    ItemsEntity& petBag = Broken("petBackpack", 0);
    ItemsEntity& worn = Broken("melee", 0);
    // The items placed in these two are broken and repairable like the four expected ones, so
    // their container is the sole reason to leave them out.
    scene.Make("corpse", Stranger, EContainerType::Corpse, 2, std::nullopt);
    scene.Make("shelf", Stranger, EContainerType::Shelf, 2, std::nullopt);
    Broken("corpse", 0);
    Broken("shelf", 0);
    // Each knife in the backpack lacks one of the two flags: this one is repairable but not
    // broken, the next broken but not repairable. Both are in a carried container, so the flags
    // must exclude them.
    ItemsEntity& whole = scene.Give("backpack", 0, "Knife");
    whole.isRepairable(true);
    ItemsEntity& unrepairable = scene.Give("backpack", 1, "Knife");
    unrepairable.isBroken(true);

    std::vector<std::int32_t> listed;
    for (const ItemInstanceId& id : repair.GetItemsToRepair()) listed.push_back(id.Id);
    // Both lists are sorted because the order in which containers are visited is not part of what
    // is tested.
    std::ranges::sort(listed);
    std::vector<std::int32_t> expected{Instance(pocket).Id, Instance(chest).Id, Instance(petBag).Id, Instance(worn).Id};
    std::ranges::sort(expected);
    EXPECT_EQ(listed, expected);
    EXPECT_TRUE(repair.HasAnyToRepair());
}

} // namespace

} // namespace RepairProcessorTest
