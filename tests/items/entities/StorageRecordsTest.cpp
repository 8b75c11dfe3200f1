// The Storage records' helpers and systems: what is announced when, what Decrease removes, how the
// saved form maps, and the quantity's 32-bit limits.

#include "StorageRecordsFixture.h"
#include "ecs/Storage/StorageEntity.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::EStorageType;
using Ecs::Storekeeper::StorageContextExtensions;
using Strings = std::vector<std::string>;
using Trade::TradeItemId;
using Zelk::Storekeeper::ItemId;

// The test framework builds a new fixture for each test, so storage, systems and listeners start
// empty. The listener first is registered for storage entries and trade counts, second for storage
// entries only; the tests use that difference to see which kind was announced.
class StorageRecordsTest : public ::testing::Test, protected StorageRecords::Records {};

// Creating an entry already marks it as changed, so it is announced in the next frame without any
// further call.
TEST_F(StorageRecordsTest, ACreatedEntryIsAnnouncedOnceToEveryStorageListener) {
    StorageEntity& entry = StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), 10);
    EXPECT_TRUE(entry.isClaimable());
    EXPECT_TRUE(entry.isSuspended());
    EXPECT_TRUE(entry.isNew());
    EXPECT_EQ(entry.storageType().Type, EStorageType::Storage);
    EXPECT_FALSE(entry.isHighlight());

    Frame();
    EXPECT_EQ(first.Take(), (Strings{"change Arrow 10"}));
    EXPECT_EQ(second.Take(), (Strings{"change Arrow 10"}));
    EXPECT_FALSE(entry.isChanged());
    // The changed flag went down with the announcement, so a frame without a new change is silent.
    Frame();
    EXPECT_TRUE(first.Take().empty());
}

// Unlike a storage entry, a new trade count is not marked as changed. It has no ItemId either,
// which keeps it apart from the entries found by item.
TEST_F(StorageRecordsTest, ATradeCountIsSilentUntilItsQuantityChanges) {
    StorageEntity& coins = StorageContextExtensions::CreateTradeItem(storage, TradeItemId("Coins"), 5);
    EXPECT_FALSE(coins.isChanged());
    EXPECT_FALSE(coins.hasItemId());
    Frame();
    EXPECT_TRUE(first.Take().empty());

    // Compares addresses: the existing count must be returned, not a second one for the same id.
    // The 3 added next then gives 5 + 3 = 8.
    EXPECT_EQ(&StorageContextExtensions::GetOrCreate(storage, TradeItemId("Coins")), &coins);
    StorageContextExtensions::IncreaseQuantity(coins, 3);
    Frame();
    // Only the trade listener hears of a trade count.
    EXPECT_EQ(first.Take(), (Strings{"trade Coins 8"}));
    EXPECT_TRUE(second.Take().empty());
}

TEST_F(StorageRecordsTest, DecreaseKeepsTheRestOrRemovesTheEntryOnce) {
    struct Case {
        std::int32_t taken;
        bool destroyed;
        std::int32_t left;
    };
    // Taking 3 of 5 leaves 2. Taking 5 or 7 marks the entry as destroyed and does not write the
    // quantity, so it still reads 5 and does not drop to 0 or -2.
    for (const Case& c : {Case{3, false, 2}, Case{5, true, 5}, Case{7, true, 5}}) {
        SCOPED_TRACE(c.taken);
        StorageEntity& entry = StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), 5);
        // Uses up the announcement of the creation, so that what is heard later comes from
        // Decrease alone.
        Frame();
        first.Take();
        // Copied now, because the entry itself may be gone after the next frame.
        const InstanceId id = entry.id().Value;

        StorageContextExtensions::Decrease(entry, c.taken);
        EXPECT_EQ(entry.isDestroyed(), c.destroyed);
        EXPECT_EQ(entry.quantity().Value, c.left);
        // Decrease does not raise the changed flag, so taking a part is not announced at all; only
        // a removal is heard.
        EXPECT_FALSE(entry.isChanged());
        Frame();
        EXPECT_EQ(first.Take(), c.destroyed ? Strings{"removed Arrow"} : Strings{});
        EXPECT_EQ(GetEntityWithId(storage, id) == nullptr, c.destroyed);
        Frame();
        EXPECT_TRUE(first.Take().empty());
        // Takes the surviving entry out, so that the next case again starts with a single Arrow
        // entry.
        if (!c.destroyed) entry.Destroy();
    }
}

TEST_F(StorageRecordsTest, ASavedEntryLoadsUnderAFreshIdAndSavesWithoutOne) {
    Trade::StorageEntry saved;
    saved.Id = 12;
    saved.Item = ItemId("Arrow");
    saved.Quantity = 4;
    saved.IsClaimable = true;
    saved.IsSuspended = false;
    saved.IsNew = false;
    saved.IsLatest = true;
    StorageEntity& entry = StorageContextExtensions::LoadStorageEntity(storage, saved);
    // The saved id 12 is not reused; the entry is registered under the id it gets on loading. It
    // also counts as changed and will therefore be announced.
    EXPECT_NE(entry.id().Value, InstanceId(12));
    EXPECT_EQ(GetEntityWithId(storage, entry.id().Value), &entry);
    EXPECT_TRUE(entry.isChanged());
    EXPECT_TRUE(entry.isClaimable());
    EXPECT_FALSE(entry.isSuspended());
    EXPECT_FALSE(entry.isNew());

    const Trade::StorageEntry back = StorageContextExtensions::ToEntry(entry);
    EXPECT_EQ(static_cast<std::int32_t>(back.Id), 0);
    EXPECT_FALSE(back.IsLatest);
    // Id and IsLatest are the two fields that do not survive the round trip, so they are reset
    // before the whole entries are compared.
    saved.Id = 0;
    saved.IsLatest = false;
    EXPECT_EQ(back, saved);
}

TEST_F(StorageRecordsTest, HasAnyAsksForAtLeastOne) {
    // Entries that exist with quantity 0 must count as having none, the same as Bolt, which has no
    // entry at all.
    StorageEntity& empty = StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), 0);
    StorageContextExtensions::CreateTradeItem(storage, TradeItemId("Coins"), 0);
    EXPECT_FALSE(StorageContextExtensions::HasAny(storage, ItemId("Arrow")));
    EXPECT_FALSE(StorageContextExtensions::HasAny(storage, TradeItemId("Coins")));
    EXPECT_FALSE(StorageContextExtensions::HasAny(storage, ItemId("Bolt")));
    StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), 2);
    EXPECT_TRUE(StorageContextExtensions::HasAny(storage, ItemId("Arrow")));
    StorageContextExtensions::IncreaseQuantity(StorageContextExtensions::GetOrCreate(storage, TradeItemId("Coins")), 1);
    EXPECT_TRUE(StorageContextExtensions::HasAny(storage, TradeItemId("Coins")));

    const auto& arrows = GetEntitiesWithItemId(storage, ItemId("Arrow"));
    // Arrow now has two entries, of 0 and 2. A demand for 2 is met, one for 3 is not, and a demand
    // for 0 is met as well.
    EXPECT_TRUE(StorageContextExtensions::Contains(arrows, 2));
    EXPECT_FALSE(StorageContextExtensions::Contains(arrows, 3));
    EXPECT_TRUE(StorageContextExtensions::Contains(arrows, 0));
    EXPECT_EQ(empty.quantity().Value, 0);
}

TEST_F(StorageRecordsTest, ANegativeCountMayTakeATradeCountBelowZeroAndKeepsIt) {
    StorageEntity& coins = StorageContextExtensions::GetOrCreate(storage, TradeItemId("Coins"));
    EXPECT_EQ(coins.quantity().Value, 0);
    StorageContextExtensions::IncreaseQuantity(coins, 4);
    StorageContextExtensions::IncreaseQuantity(coins, -6);
    // Both changes, 0 + 4 - 6 = -2, fall into one frame and give one announcement with the final
    // value. IncreaseQuantity does not remove a count that falls to zero or below, as Decrease
    // does with an entry.
    Frame();
    EXPECT_EQ(coins.quantity().Value, -2);
    EXPECT_TRUE(coins.isEnabled());
    EXPECT_EQ(first.Take(), (Strings{"trade Coins -2"}));
}

TEST_F(StorageRecordsTest, AQuantityStopsAtTheLimitWithAnError) {
    constexpr std::int32_t max = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t min = std::numeric_limits<std::int32_t>::min();
    Platform::LogCapture log;
    // The steps are: max - 1 plus 1 reaches the limit exactly and logs nothing; plus 5 stays at
    // max with the first error; max plus min is -1, which fits; -1 plus min would pass the lower
    // limit, so it stays at min with the second error.
    StorageEntity& coins = StorageContextExtensions::CreateTradeItem(storage, TradeItemId("Coins"), max - 1);
    StorageContextExtensions::IncreaseQuantity(coins, 1);
    EXPECT_EQ(coins.quantity().Value, max);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
    StorageContextExtensions::IncreaseQuantity(coins, 5);
    EXPECT_EQ(coins.quantity().Value, max);
    StorageContextExtensions::IncreaseQuantity(coins, min);
    StorageContextExtensions::IncreaseQuantity(coins, min);
    EXPECT_EQ(coins.quantity().Value, min);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 2u);
    ASSERT_FALSE(log.Lines().empty());
    EXPECT_NE(log.Lines()[0].text.find("TradeItemId[Coins]"), std::string::npos) << log.Lines()[0].text;

    // A decrease by a negative amount cannot wrap either.
    StorageEntity& arrows = StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), max);
    // Taking -1 from max would give max + 1, so the quantity stays at max and the entry is kept.
    StorageContextExtensions::Decrease(arrows, -1);
    EXPECT_EQ(arrows.quantity().Value, max);
    EXPECT_FALSE(arrows.isDestroyed());
}

TEST_F(StorageRecordsTest, TheStartAnnouncesWhatIsAlreadyChanged) {
    StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), 1);
    StorageContextExtensions::CreateStorageEntity(storage, ItemId("Bolt"), 2);
    StorageRecords::RecordingListener late;
    // Built after the entries exist, like a scene that starts late. Initialize must therefore
    // announce the records whose flag is already up.
    Ecs::Storekeeper::OnStorageChangedSystem scene({{&late}, {}}, provider);
    scene.Initialize();
    EXPECT_EQ(late.Take(), (Strings{"change Arrow 1", "change Bolt 2"}));
    scene.Execute();
    // The fixture's own system stays silent too, because the late system lowered the flags when it
    // announced the entries. A change is told by whichever system gets to it first.
    Frame();
    EXPECT_TRUE(late.Take().empty());
    EXPECT_TRUE(first.Take().empty());
}

TEST_F(StorageRecordsTest, AFailingListenerStopsTheRunAndTheRecordKeepsItsFlags) {
    StorageEntity& entry = StorageContextExtensions::CreateStorageEntity(storage, ItemId("Arrow"), 1);
    // first stands before second in the list, so its exception also keeps second from hearing. The
    // flag stays up, and the announcement is still pending.
    first.fails = true;
    EXPECT_THROW(changed.Execute(), std::runtime_error);
    EXPECT_TRUE(second.Take().empty());
    EXPECT_TRUE(entry.isChanged());

    StorageContextExtensions::Decrease(entry, 1);
    EXPECT_THROW(cleaner.Cleanup(), std::runtime_error);
    // The entity is still there because its listeners were not all told. It keeps its destroyed
    // mark, so the next Cleanup finds it again.
    EXPECT_TRUE(entry.isEnabled());
    EXPECT_TRUE(entry.isDestroyed());
    first.fails = false;
    // Only the clean-up is repeated, so the removal is all that is heard. The failed attempts left
    // no text behind, because the listener throws before it records.
    cleaner.Cleanup();
    EXPECT_EQ(first.Take(), (Strings{"removed Arrow"}));
    EXPECT_EQ(second.Take(), (Strings{"removed Arrow"}));
}

} // namespace
