// The compensation after an update: the list gathered from the "0.10.0" row for the previous
// version, then given to the trade inventory and the mailbox.

#include "persistence/saves/upgrade/resets/Compensation.h"

#include "economy/store/keys/CompensationDatabase.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "support/items/RecordingMailbox.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace CompensationTest {
namespace {

using Trade::ETradeItemType;

// Hands the systems a version that a test sets through public fields. The text and the number
// triples are separate members and nothing keeps them in step: a case that edits previousText
// alone leaves previous at 0.9.4.
class UpdateVersion final : public Ecs::Upgrade::IUpdateVersionProvider {
public:
    const std::string& PreviousString() const override { return previousText; }
    const Ecs::Upgrade::Version& Previous() const override { return previous; }
    const Ecs::Upgrade::Version& Current() const override { return current; }
    bool IsUpdate() const override { return update; }
    std::string previousText = "0.9.4";
    Ecs::Upgrade::Version previous{0, 9, 4};
    Ecs::Upgrade::Version current{0, 10, 0};
    bool update = true;
};

class Inventory final : public Trade::IInventory {
public:
    // Each call becomes one "id quantity" string, so a single vector comparison checks the ids,
    // the amounts and the order of the calls.
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override {
        added.push_back(id.Value() + " " + std::to_string(quantity));
    }
    void Remove(const Trade::TradeItemId&, std::int32_t) override {}
    void Set(const Trade::TradeItemId&, std::int32_t) override {}
    std::int32_t Count(const Trade::TradeItemId&) const override { return 0; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    std::vector<std::string> added;
};

class Compensations final : public Trade::ICompensationDatabase {
public:
    // Matches on the exact version text, the first row winning. The pointer leads into rows, so
    // adding or erasing a row can invalidate it. A version without a row gives null.
    const Trade::CompensationEntry* Get(std::string_view version) const override {
        for (const auto& row : rows) {
            if (row.Version == version) return &row;
        }
        return nullptr;
    }
    std::vector<Trade::CompensationEntry> rows;
};

Trade::ItemRecord Record(const char* id, ETradeItemType type, std::int32_t quantity) {
    Trade::ItemRecord record;
    record.Id = Trade::TradeItemId(id);
    record.Type = type;
    record.Quantity = quantity;
    return record;
}

// The contexts are declared before the provider built from them, because members are initialised
// in declaration order.
struct CompensationWorld {
    CompensationWorld() {
        // Only the first two elements of this row list 0.9.4, so 50 free coins, one defibrillator
        // and one axe are owed. The 0.8.0 element is bait: its 999 coins would show up if the
        // previous version were ignored.
        compensations.rows.push_back(
            {"0.10.0",
             {{{"0.9.4", "0.9.5"}, {Record("Currency.FreeCoins", ETradeItemType::Currency, 50)}},
              {{"0.9.4"},
               {Record("Booster.Defibrillator", ETradeItemType::Booster, 1),
                Record("Weapon.Axe", ETradeItemType::Item, 1)}},
              {{"0.8.0"}, {Record("Currency.Coins", ETradeItemType::Currency, 999)}}}});
        // A second row that also lists 0.9.4. Its 7 coins would appear if the row were picked by
        // anything but the current version, 0.10.0.
        compensations.rows.push_back(
            {"0.11.0", {{{"0.9.4"}, {Record("Currency.Coins", ETradeItemType::Currency, 7)}}}});
    }
    void Create() {
        Ecs::Upgrade::CreateCompensationInfoAfterUpdateSystem{{version, shared, compensations}}.Initialize();
    }
    // Gets no compensation table: what it gives comes from the list that Create, or a test, left
    // in the shared context. Create therefore has to run first.
    void Give() { Ecs::Upgrade::GiveCompensationItemsSystem{{version, shared, inventory, mailbox}}.Initialize(); }
    // An absent update info reads as an empty list; the check must come first because the entity
    // is dereferenced below.
    std::vector<std::string> Listed() {
        std::vector<std::string> listed;
        if (!contexts.shared().hasUpdateInfo()) return listed;
        for (const auto& record : contexts.shared().updateInfoEntity()->compensationItems().List)
            listed.push_back(record.Id.Value() + " " + std::to_string(record.Quantity));
        return listed;
    }

    ::Contexts contexts;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    UpdateVersion version;
    Compensations compensations;
    Inventory inventory;
    Support::Items::RecordingMailbox mailbox;
};

TEST(Compensation, GathersTheItemsOwedToThePreviousVersionAndGivesThem) {
    CompensationWorld world;
    world.Create();
    ASSERT_TRUE(world.contexts.shared().hasUpdateInfo());
    EXPECT_EQ(world.contexts.shared().updateInfoEntity()->updateInfo().Value, "ResetProgress");
    // The order is that of the elements in the row, then of the records inside each element.
    EXPECT_EQ(world.Listed(),
              (std::vector<std::string>{"Currency.FreeCoins 50", "Booster.Defibrillator 1", "Weapon.Axe 1"}));

    world.Give();
    // The record listed as Currency.FreeCoins 50 arrives as Currency.Coins 50: the id changes in
    // the giving, the amount does not. Currency and boosters go to the inventory, while the record
    // of type Item goes to the mailbox.
    EXPECT_EQ(world.inventory.added, (std::vector<std::string>{"Currency.Coins 50", "Booster.Defibrillator 1"}));
    EXPECT_EQ(world.mailbox.added, (std::vector<std::string>{"Weapon.Axe 1"}));
}

TEST(Compensation, NothingIsOwedWithoutAnUpdateOrAnElementForThePreviousVersion) {
    const struct {
        const char* name;
        const char* previous;
        bool update;
        bool noRow;
    } cases[] = {
        {"no update", "0.9.4", false, false},
        {"a previous version no element lists", "0.9.6", true, false},
        {"a table without the row", "0.9.4", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CompensationWorld world;
        world.version.previousText = c.previous;
        world.version.update = c.update;
        // Erases the "0.10.0" row and leaves "0.11.0", which does list 0.9.4, so the case also
        // shows that no other row is used in its place.
        if (c.noRow) world.compensations.rows.erase(world.compensations.rows.begin());
        world.Create();
        EXPECT_FALSE(world.contexts.shared().hasUpdateInfo());
        // The giving still runs, here with no update info in the context, and must pass quietly
        // without adding anything.
        world.Give();
        EXPECT_TRUE(world.inventory.added.empty());
        EXPECT_TRUE(world.mailbox.added.empty());
    }
}

TEST(Compensation, ARecordOfAnUnknownTypeStopsTheGivingNamingIt) {
    CompensationWorld world;
    // The list is put into the context directly, without Create, so that it can hold a type
    // outside the ones the giving handles, placed between two ordinary records.
    world.contexts.shared().ReplaceUpdateInfo("ResetProgress");
    world.contexts.shared().updateInfoEntity()->AddCompensationItems(
        {Record("Currency.Coins", ETradeItemType::Currency, 5), Record("Thing.Odd", static_cast<ETradeItemType>(7), 1),
         Record("Weapon.Axe", ETradeItemType::Item, 1)});
    try {
        world.Give();
        // Records the failure without leaving the test, so the checks after the catch still run.
        ADD_FAILURE() << "given";
    } catch (const Platform::ArgumentOutOfRangeException& error) {
        EXPECT_NE(std::string(error.what()).find("Thing.Odd"), std::string::npos) << error.what();
    }
    // Records are given one by one in list order: the coins before the odd record are already in
    // the inventory and stay there, while the axe behind it is never reached.
    EXPECT_EQ(world.inventory.added, (std::vector<std::string>{"Currency.Coins 5"}));
    EXPECT_TRUE(world.mailbox.added.empty());
}

} // namespace
} // namespace CompensationTest
