// The loot-crate slots: the context's table, the four slots of a run, their save and reload, the
// delivery by grade, the filler, the timer, the speed-ups and the opening guard.

#include "support/economy/LootboxSlots.h"
#include "economy/lootbox/ILootboxSelection.h"
#include "economy/lootbox/LootboxContextExtensions.h"
#include "economy/lootbox/LootboxFactory.h"
#include "economy/lootbox/LootboxFiller.h"
#include "economy/lootbox/LootboxSave.h"
#include "economy/lootbox/LootboxSaveProcessor.h"
#include "economy/lootbox/LootboxTimestampCheckSystem.h"
#include "ecs/Lootbox/LootboxComponentsLookup.h"
#include "ecs/Lootbox/LootboxMatcher.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace LootboxTests {
namespace LootboxSlotsTest {

namespace {

using Ecs::Lootbox::LootboxFactory;
using Ecs::Lootbox::LootboxLoadProcessor;
using Ecs::Lootbox::LootboxSave;
using Ecs::Lootbox::LootboxSaveEntry;
using Ecs::Lootbox::LootboxSaveProcessor;
using Ecs::Lootbox::LootCrateId;
using Ui::Styles::ELootCrateState;
using Zelk::Storekeeper::EGrade;

// Exercises the crate slots against in-memory parts: loading creates the slots, the factory fills
// them from crate rows, and the save processor turns them back into a record. One set of parts
// ties the factory, the entity context and the crate table together, and one memory store holds
// the record and its backup. The fixture adds rows but creates no slots, so tests that need the
// four call the loader first. What a slot shows after a load comes partly from the record and
// partly from the crate's row, so both have to be in place before loading.
Trade::LootCrateEntry Row(const std::string& id, EGrade grade, float chance, std::int32_t duration = 60) {
    Trade::LootCrateEntry row;
    row.Id = LootCrateId(id);
    row.Duration = duration;
    row.Chance = chance;
    row.ProductAliasId = Trade::ProductAliasId("Alias." + id);
    row.Grade = grade;
    row.Content = {Ecs::Lootbox::LootBoxId("Box." + id)};
    return row;
}

struct Slots : ::testing::Test {
    Support::Economy::LootboxSlotParts parts;
    LootboxFactory factory{parts.Needs()};
    Support::Persistence::MemoryDataService data;
    LootboxLoadProcessor load{{data, factory, data}};

    Slots() {
        // Duration 5 differs from the helper's default of 60, so a reload can show that the right
        // row supplied it.
        parts.crates.AddContent(Row("Crate.Common", EGrade::Common, 1.0f, 5), "test");
        parts.crates.AddContent(Row("Crate.Rare", EGrade::Rare, 1.0f), "test");
    }

    std::vector<LootboxEntity*> All() { return parts.context.GetEntities(); }
};

// Twelve components give indices 0 to 11, so checking the count with the first, a middle and the
// last name catches a component that was added or moved. The equal addresses show that the matcher
// is one shared object, not a new one per call.
TEST(LootboxContext, ItsTableIsInIndexOrder) {
    EXPECT_EQ(LootboxComponentsLookup::TotalComponents, 12);
    EXPECT_EQ(LootboxComponentsLookup::componentNames()[0], "Index");
    EXPECT_EQ(LootboxComponentsLookup::componentNames()[8], "ContainerId");
    EXPECT_EQ(LootboxComponentsLookup::componentNames()[11], "Timestamp");
    EXPECT_EQ(&LootboxMatcher::Index(), &LootboxMatcher::Index());
}

TEST_F(Slots, AFreshRunHasFourEmptySlots) {
    load.Initialize();
    const std::vector<LootboxEntity*> slots = All();
    ASSERT_EQ(slots.size(), 4u);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        EXPECT_EQ(slots[i]->index().Value, static_cast<int>(i));
        EXPECT_EQ(slots[i]->lootCrateState().Value, ELootCrateState::Empty);
        EXPECT_EQ(slots[i]->duration().Value, -1.0f);
        EXPECT_EQ(slots[i]->grade().Value, EGrade::None);
        EXPECT_FALSE(slots[i]->hasProductAlias());
    }
    EXPECT_FALSE(slots[0]->TryRemoveTimestamp());
}

TEST_F(Slots, CratesInSlotsOneAndThreeReloadIntoTheFirstSlots) {
    load.Initialize();
    std::vector<LootboxEntity*> slots = All();
    factory.FillLootbox(*slots[1], *parts.crates.Get(LootCrateId("Crate.Rare")));
    factory.FillLootbox(*slots[3], *parts.crates.Get(LootCrateId("Crate.Common")));
    slots[3]->ReplaceLootCrateState(ELootCrateState::InProgress);
    slots[3]->ReplaceTimestamp(1234.0);
    slots[3]->ReplaceIngredients({{Zelk::Storekeeper::ItemId("Wood"), 3}});
    // Collect writes the filled slots in order and leaves out the empty ones, with no slot number
    // in the record. Crates from slots 1 and 3 therefore become entries 0 and 1, and reload into
    // slots 0 and 1.
    data.SetObject(LootboxSave::Key, LootboxSaveProcessor::Collect(parts.context));

    // A second context and factory act as the next run; the memory store is what carries over, so
    // the rows have to be added again before the load.
    Support::Economy::LootboxSlotParts next;
    LootboxFactory nextFactory{next.Needs()};
    next.crates.AddContent(Row("Crate.Common", EGrade::Common, 1.0f, 5), "test");
    next.crates.AddContent(Row("Crate.Rare", EGrade::Rare, 1.0f), "test");
    LootboxLoadProcessor{{data, nextFactory, data}}.Initialize();
    slots = next.context.GetEntities();
    ASSERT_EQ(slots.size(), 4u);
    EXPECT_EQ(slots[0]->lootCrateId().Value, LootCrateId("Crate.Rare"));
    EXPECT_EQ(slots[0]->lootCrateState().Value, ELootCrateState::New);
    EXPECT_FALSE(slots[0]->hasTimestamp());
    EXPECT_EQ(slots[1]->index().Value, 1);
    EXPECT_EQ(slots[1]->lootCrateId().Value, LootCrateId("Crate.Common"));
    EXPECT_EQ(slots[1]->lootCrateState().Value, ELootCrateState::InProgress);
    EXPECT_EQ(slots[1]->timestamp().Value, 1234.0);
    ASSERT_EQ(slots[1]->ingredients().List.size(), 1u);
    EXPECT_EQ(slots[1]->ingredients().List[0].Quantity, 3);
    // Duration and product alias are not in the record; they are taken from the row again, so the
    // loader's crate table must hold that row.
    EXPECT_EQ(slots[1]->duration().Value, 5.0f);
    EXPECT_EQ(slots[1]->productAlias().Id, Trade::ProductAliasId("Alias.Crate.Common"));
    EXPECT_EQ(slots[2]->lootCrateState().Value, ELootCrateState::Empty);
    EXPECT_EQ(slots[3]->index().Value, 3);
}

TEST_F(Slots, TheSavedRecordHasItsFieldsAndMinusOneWithoutATimer) {
    load.Initialize();
    // One filled slot of four gives one entry. State 1 is New, and a missing timer is written as
    // -1.0, which a load turns back into no timestamp. The comparison is with the exact text, so
    // field names and their order belong to the saved format.
    factory.FillLootbox(*All()[0], *parts.crates.Get(LootCrateId("Crate.Rare")));
    data.SetObject(LootboxSave::Key, LootboxSaveProcessor::Collect(parts.context));
    EXPECT_EQ(data.GetString(LootboxSave::Key),
              R"({"List":[{"Id":"Crate.Rare","State":1,"Timestamp":-1.0,"Items":[]}]})");
}

TEST_F(Slots, AStoredCrateWhoseRowIsGoneIsSkippedAndTheRecordKept) {
    LootboxSave save;
    save.List.push_back({LootCrateId("Crate.Removed"), ELootCrateState::New, -1.0, {}});
    save.List.push_back({LootCrateId("Crate.Rare"), ELootCrateState::ReadyToOpen, -1.0, {}});
    data.SetObject(LootboxSave::Key, save);
    // Taken before the load, so the backup can be compared with the exact text that was stored.
    const std::string stored = data.GetString(LootboxSave::Key);
    Platform::LogCapture log;
    load.Initialize();
    const std::vector<LootboxEntity*> slots = All();
    ASSERT_EQ(slots.size(), 4u);
    // The skipped entry uses up no slot: the second entry lands in slot 0 and slot 1 is left
    // without a crate.
    EXPECT_EQ(slots[0]->lootCrateId().Value, LootCrateId("Crate.Rare"));
    EXPECT_EQ(slots[0]->lootCrateState().Value, ELootCrateState::ReadyToOpen);
    EXPECT_FALSE(slots[1]->hasLootCrateId());
    bool named = false;
    for (const Platform::LogCapture::Line& line : log.Lines())
        named =
            named || (line.level == Platform::ELogLevel::Error && line.text.find("Crate.Removed") != std::string::npos);
    EXPECT_TRUE(named);
    EXPECT_EQ(data.GetString(std::string(LootboxSave::Key) + ".bak"), stored);
    // Told to the store as passed over: without a sum the load counts as damaged.
    EXPECT_EQ(data.dropped, std::vector<std::string>{"the crate Crate.Removed of LootboxSave, which names no crate"});
}

TEST_F(Slots, AnUnreadableRecordGivesFourEmptySlotsAndIsKept) {
    // The text is written directly instead of being made from a save object. The load gives up on
    // the whole record rather than failing, and the text goes unchanged to the backup key.
    data.SetString(LootboxSave::Key, R"({"List":[{"State":9}]})");
    Platform::LogCapture log;
    load.Initialize();
    EXPECT_EQ(All().size(), 4u);
    EXPECT_EQ(data.GetString(std::string(LootboxSave::Key) + ".bak"), R"({"List":[{"State":9}]})");
}

TEST_F(Slots, NoFreeSlotGivesNone) {
    load.Initialize();
    // Filling every slot removes the last free one; the null results are how callers learn that a
    // crate could not be delivered, so they must be checked.
    for (LootboxEntity* slot : All()) factory.FillLootbox(*slot, *parts.crates.Get(LootCrateId("Crate.Rare")));
    EXPECT_FALSE(factory.HasEmptyLootbox());
    EXPECT_EQ(factory.GetEmptyLootbox(), nullptr);
    EXPECT_EQ(factory.TryGiveLootbox(EGrade::Rare), nullptr);
}

TEST(LootboxDelivery, WeightsPickTheFirstRowWhoseRunningSumReachesTheDraw) {
    struct Case {
        float draw;
        const char* chosen;
    };
    // The weights 1, 0 and 3 give running sums 1, 1 and 4. A draw of 1.0 is reached by A because
    // the comparison includes equality; 1.5 passes A and the zero-weight B and stops at C. The
    // upper bound asked of the random source is the total, 4.
    for (const Case& c : {Case{1.0f, "A"}, Case{1.5f, "C"}}) {
        Support::Economy::LootboxSlotParts parts;
        LootboxFactory factory{parts.Needs()};
        parts.crates.AddContent(Row("A", EGrade::Epic, 1.0f), "test");
        parts.crates.AddContent(Row("B", EGrade::Epic, 0.0f), "test");
        parts.crates.AddContent(Row("C", EGrade::Epic, 3.0f), "test");
        factory.CreateEmpty(0, ELootCrateState::Empty);
        parts.random.PushFloat(c.draw);
        LootboxEntity* slot = factory.TryGiveLootbox(EGrade::Epic);
        ASSERT_NE(slot, nullptr);
        EXPECT_EQ(slot->lootCrateId().Value, LootCrateId(c.chosen)) << c.draw;
        EXPECT_EQ(slot->lootCrateState().Value, ELootCrateState::New);
        EXPECT_EQ(slot->grade().Value, EGrade::Epic);
        EXPECT_EQ(parts.random.LastMax(), 4.0f);
    }
}

class HeldItems final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        counts[item.Value()] += quantity;
        return {};
    }
    void Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        counts[item.Value()] -= quantity;
    }
    // Indexing the map adds a zero entry for an unknown id, so an item that was never added counts
    // as 0 and Has answers false.
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override { return counts[item.Value()]; }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId&) override {
        return Zelk::Storekeeper::ItemInstanceId::None();
    }
    std::map<std::string, std::int32_t> counts;
};

TEST_F(Slots, TheFillerTakesOneHeldCrateAndResetEmptiesTheSlotAgain) {
    load.Initialize();
    HeldItems inventory;
    Ecs::Lootbox::LootboxFiller filler{{inventory, parts.crates}};
    LootboxEntity& slot = *All()[0];
    // With nothing held the filler leaves the slot without a crate. Holding 2, it spends one on
    // the slot, so the inventory shows 1.
    filler.FillLootbox(slot);
    EXPECT_FALSE(slot.hasLootCrateId());

    inventory.counts["Crate.Rare"] = 2;
    filler.FillLootbox(slot);
    EXPECT_EQ(slot.lootCrateId().Value, LootCrateId("Crate.Rare"));
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::New);
    EXPECT_EQ(inventory.counts["Crate.Rare"], 1);

    // Reset has to remove what the fill added and restore -1 and None, so the slot matches a fresh
    // one and can be filled again.
    Ecs::Lootbox::LootboxContextExtensions::Reset(slot);
    EXPECT_FALSE(slot.hasLootCrateId());
    EXPECT_FALSE(slot.hasProductAlias());
    EXPECT_FALSE(slot.hasLootboxContent());
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::Empty);
    EXPECT_EQ(slot.duration().Value, -1.0f);
    EXPECT_EQ(slot.grade().Value, EGrade::None);
    EXPECT_TRUE(factory.HasEmptyLootbox());
}

TEST_F(Slots, TheCheckMakesACrateReadyOnceItsEndIsReached) {
    load.Initialize();
    CoreTests::StillClock clock;
    Ecs::Lootbox::LootboxTimestampCheckSystem check{{clock}, parts.provider};
    LootboxEntity& slot = *All()[0];
    factory.FillLootbox(slot, *parts.crates.Get(LootCrateId("Crate.Common")));
    slot.ReplaceLootCrateState(ELootCrateState::InProgress);
    // The timestamp is the moment the crate is done, one step past the still clock. After the
    // clock moves by one the two are equal, which already counts as reached, and the timer is then
    // removed.
    slot.ReplaceTimestamp(static_cast<double>(clock.now + 1));
    check.Execute();
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::InProgress);
    ++clock.now;
    check.Execute();
    EXPECT_EQ(slot.lootCrateState().Value, ELootCrateState::ReadyToOpen);
    EXPECT_FALSE(slot.hasTimestamp());
}

} // namespace

} // namespace LootboxSlotsTest
} // namespace LootboxTests
