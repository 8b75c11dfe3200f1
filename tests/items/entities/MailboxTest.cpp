// The mailbox of stored purchases: adding and removing, its saved record and the load at start,
// claiming into the inventory in a gameplay scene and on the world map, and a record that cannot
// be read.

#include "GivingScene.h"
#include "StorageRecordsFixture.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/entities/storage/StorageEntryClaimProcessors.h"
#include "platform/core/LogSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace MailboxTest {
namespace {

using namespace GivingWorld;
using Trade::StorageEntriesBackupKey;
using Trade::StorageEntriesKey;

// Counts what the claim asks of the give strategy, passing everything on.
struct CountingGive final : Storekeeper::PickingUp::IGiveStrategy {
    // The wrapped strategy is held by reference and has to outlive this object.
    explicit CountingGive(Storekeeper::PickingUp::IGiveStrategy& inner) : _inner(inner) {}
    bool CanGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) override {
        ++canGive;
        return _inner.CanGive(receiver, item, quantity);
    }
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) override {
        ++tryGive;
        return _inner.TryGive(receiver, item, quantity);
    }
    // Both forms of TryGive raise the same counter, so a test need not know which one the claim
    // uses.
    bool TryGive(InstanceId receiver, const ItemId& item, std::int32_t quantity, InstanceId& agent) override {
        ++tryGive;
        return _inner.TryGive(receiver, item, quantity, agent);
    }
    int canGive = 0;
    int tryGive = 0;

private:
    Storekeeper::PickingUp::IGiveStrategy& _inner;
};

// The save pass is not run here: each test calls the processor itself.
struct NoSavePass final : Saves::ISaveFacade {
    bool Save() override { return true; }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}
};

// Scene whose pockets and backpack form one inventory linked to the player, with the claim
// processors, the cleaner and a listener around the mailbox. The two sizes let a test set exactly
// how much room there is.
struct Mailbox : Scene {
    explicit Mailbox(std::int32_t pockets = 10, std::int32_t backpack = 10) : Scene(pockets, backpack) {
        const std::vector<Zelk::Storekeeper::ContainerId> joined = {containers.at("pockets")->container().Id,
                                                                    containers.at("backpack")->container().Id};
        // The compound joins both containers, so what is given to the player can land in either.
        // Without the link the player would have no such inventory to receive a claim.
        StorekeeperEntity& inventory = *world.factory.CreateCompound(joined);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(inventory, Player);
        // Building the compound may itself report changes; they are dropped so that each test
        // starts with none.
        ClearChanged();
    }

    StorageEntity& Entry(const std::string& item, std::int32_t quantity) { return mailbox.Add(ItemId(item), quantity); }

    NoSavePass storageFacade;
    // The claim below is given this wrapper instead of the scene's own strategy, so its calls can
    // be counted. It must be declared before the claim.
    CountingGive counting{give};
    Trade::StorageEntryClaimProcessor claim{{mailbox, counting, database, stacks, world.storekeeper, game, saves},
                                            storageProvider};
    // The map version gets the mailbox and no give strategy, so it has no means of handing out
    // items.
    Trade::MapStorageEntryClaimProcessor map{mailbox};
    StorageRecords::RecordingListener heard;
    // The listener is declared before the cleaner, which keeps its address.
    Ecs::Storekeeper::StorageCleanerSystem cleaner{{{&heard}, {}, storageProvider}};
};

TEST(Mailbox, AStackableItemKeepsOneEntryAndAnyOtherGetsOneEachTime) {
    Mailbox scene;
    StorageEntity& wood = scene.Entry("Wood", 3);
    // The address is compared, not the contents: the second add returns the very same entity, now
    // with 3 + 2 = 5.
    EXPECT_EQ(&scene.Entry("Wood", 2), &wood);
    scene.Entry("Knife", 1);
    scene.Entry("Knife", 1);
    EXPECT_EQ(scene.Mailed(), (Strings{"Wood 5", "Knife 1", "Knife 1"}));
    EXPECT_TRUE(wood.isChanged());
    EXPECT_TRUE(wood.isClaimable());
    EXPECT_TRUE(wood.isNew());
    EXPECT_EQ(scene.mailbox.Count(ItemId("Wood")), 5);
    EXPECT_EQ(scene.mailbox.Count(ItemId("Knife")), 2);
    EXPECT_EQ(scene.mailbox.GetItems(ItemId("Knife")).size(), 2u);
    // An item that was never added gives an empty list, not an error.
    EXPECT_TRUE(scene.mailbox.GetItems(ItemId("Stone")).empty());
}

TEST(Mailbox, RemoveTakesFromTheEntriesInTurn) {
    Mailbox scene;
    StorageEntity& first = scene.Entry("Knife", 3);
    StorageEntity& second = scene.Entry("Knife", 3);
    // The first entry gives its 3 and is flagged, and the missing 1 comes from the second, which
    // keeps 2.
    scene.mailbox.Remove(ItemId("Knife"), 4);
    EXPECT_TRUE(first.isDestroyed());
    EXPECT_FALSE(second.isDestroyed());
    EXPECT_EQ(second.quantity().Value, 2);
    // The flagged entry is still listed until the clean-up, but holds nothing to count or take.
    EXPECT_EQ(scene.mailbox.GetAll().Count(), 2);
    EXPECT_EQ(scene.mailbox.Count(ItemId("Knife")), 2);
    // Asking for 9 when 2 are left takes those 2 and stops; the quantity does not go below zero.
    scene.mailbox.Remove(ItemId("Knife"), 9);
    EXPECT_TRUE(second.isDestroyed());
    scene.cleaner.Cleanup();
    // Both entries were flagged earlier, but the listener hears of them at the clean-up, once for
    // each.
    EXPECT_EQ(scene.heard.Take(), (Strings{"removed Knife", "removed Knife"}));
    EXPECT_TRUE(scene.mailbox.GetAll().Empty());
}

TEST(Mailbox, AStackableItemAddedAfterItsEntryWasEmptiedIsNotLostWithIt) {
    Mailbox scene;
    scene.Entry("Wood", 3);
    scene.mailbox.Remove(ItemId("Wood"), 3);
    // The emptied entry is still in the mailbox at this point. If the add reused it, the 4 new
    // Wood would be swept away with it by the clean-up, so a new entry has to be made.
    StorageEntity& fresh = scene.Entry("Wood", 4);
    EXPECT_FALSE(fresh.isDestroyed());
    scene.cleaner.Cleanup();
    EXPECT_EQ(scene.Mailed(), (Strings{"Wood 4"}));
}

TEST(Mailbox, AddStopsAtTheLimit) {
    Mailbox scene;
    Platform::LogCapture log;
    // One below the largest 32-bit value, so there is room for 1. Adding 5 stops at the limit and
    // logs an error; a plain signed sum would overflow.
    scene.Entry("Wood", std::numeric_limits<std::int32_t>::max() - 1);
    scene.Entry("Wood", 5);
    EXPECT_EQ(scene.mailbox.Count(ItemId("Wood")), std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    // A quantity exactly at the limit is accepted in full, and the Wood at its own limit does not
    // get in the way.
    scene.Entry("Knife", std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(scene.mailbox.Count(ItemId("Knife")), std::numeric_limits<std::int32_t>::max());
}

TEST(Mailbox, AClaimGivesWhatFitsAndRefreshesOnce) {
    Mailbox scene(1, 1);
    scene.Give("pockets", 0, "Wood", 4); // room for 6
    // Stone fills the only other cell, so the 6 places left in the pockets are all the room there
    // is.
    scene.Fill("backpack", 0, 1, "Stone");
    StorageEntity& wood = scene.Entry("Wood", 10);
    // A new entry starts suspended. The flag is cleared here so that the check after the claim
    // shows the refresh setting it again.
    wood.isSuspended(false);
    scene.ClearChanged();
    Platform::LogCapture log;

    // The claim is made by id here and by entity in the next test, so both forms are covered.
    scene.claim.OnClaim(wood.id().Value);
    EXPECT_EQ(scene.stacks.Count(scene.containers.at("pockets")->container().Id, ItemId("Wood")), 10);
    // Of the 10 in the mailbox 6 fitted on top of the 4 in the pockets, so 4 remain.
    EXPECT_EQ(wood.quantity().Value, 4);
    EXPECT_FALSE(wood.isDestroyed());
    EXPECT_TRUE(wood.isSuspended()); // nothing more fits
    EXPECT_EQ(scene.counting.tryGive, 1);
    EXPECT_EQ(scene.counting.canGive, 1); // one refresh of the one claimable entry
    // One request from the give itself and one from the claim, both merged.
    EXPECT_EQ(scene.saves.merged, 2);
    EXPECT_EQ(scene.saves.forced, 0);
    ASSERT_EQ(log.Lines().size(), 1u);
    // The message gives the amount taken, the amount before the claim and the rest: 6 of 10, with
    // 4 left.
    EXPECT_NE(log.Lines()[0].text.find("[StorageEntryClaimProcessor] Забрали: Wood 6/10 (остаток:4) "),
              std::string::npos)
        << log.Lines()[0].text;
}

TEST(Mailbox, AClaimWithoutRoomMovesNothingAndSuspends) {
    Mailbox scene(1, 1);
    scene.Fill("pockets", 0, 1, "Stone");
    scene.Fill("backpack", 0, 1, "Stone");
    StorageEntity& wood = scene.Entry("Wood", 10);
    wood.isSuspended(false);
    scene.ClearChanged();
    Platform::LogCapture log;
    scene.claim.OnClaim(wood);
    // With no room the claim stops before it calls TryGive at all, so the strategy is never asked
    // to move anything.
    EXPECT_EQ(scene.counting.tryGive, 0);
    EXPECT_EQ(wood.quantity().Value, 10);
    EXPECT_TRUE(wood.isSuspended());
    EXPECT_TRUE(scene.Changed().empty());
    // One request comes from the claim itself even though nothing moved; there is no give to add a
    // second one.
    EXPECT_EQ(scene.saves.merged, 1);
    // The rest of an entry claimed whole leaves the mailbox.
    Mailbox roomy;
    // A single knife fits into the empty default inventory, so its entry is used up and flagged
    // for the clean-up.
    StorageEntity& knife = roomy.Entry("Knife", 1);
    roomy.claim.OnClaim(knife);
    EXPECT_TRUE(knife.isDestroyed());
    EXPECT_EQ(roomy.stacks.Count(roomy.containers.at("pockets")->container().Id, ItemId("Knife")), 1);
}

TEST(Mailbox, TheWorldMapClaimsNothingAndUnsuspends) {
    Mailbox scene;
    StorageEntity& wood = scene.Entry("Wood", 10);
    StorageEntity& note = scene.Entry("Note", 1);
    note.isClaimable(false);
    // Makes sure the entry is suspended beforehand; otherwise the check after Refresh would prove
    // nothing.
    ASSERT_TRUE(wood.isSuspended());
    scene.map.OnClaim(wood);
    scene.map.OnClaim(wood.id().Value);
    EXPECT_EQ(wood.quantity().Value, 10);
    // On the map the answer is no even though the inventory has room; the gameplay processor says
    // yes for the same item below.
    EXPECT_FALSE(scene.map.CanClaim(ItemId("Wood")));
    scene.map.Refresh();
    EXPECT_FALSE(wood.isSuspended());
    EXPECT_TRUE(note.isSuspended()); // only claimable entries
    EXPECT_TRUE(scene.claim.CanClaim(ItemId("Wood")));
    EXPECT_EQ(scene.stacks.Count(scene.containers.at("pockets")->container().Id, ItemId("Wood")), 0);
}

TEST(Mailbox, TheSavedRecordOfOneEntry) {
    Mailbox scene;
    StorageEntity& wood = scene.Entry("Wood", 5);
    // A new entry carries this mark, so clearing it shows that the record takes the flag from the
    // entity.
    wood.isNew(false);
    Trade::StorageSaveProcessor save{{scene.mailbox, scene.data}, scene.storageFacade};
    save.Save();
    // The whole text is compared, so the names, order and spacing of the fields are all fixed by
    // this test. A change to any of them also concerns records that are already stored.
    EXPECT_EQ(scene.data.GetString(std::string(StorageEntriesKey)),
              R"({"List":[{"Id":{"_value":0},"Item":{"_value":"Wood"},"IsSuspended":true,"IsClaimable":true,)"
              R"("Quantity":5,"IsLatest":false,"IsNew":false}],"LatestId":0})");
    EXPECT_EQ(save.Order(), 30);
}

TEST(Mailbox, EntriesSurviveASaveAndARestart) {
    Mailbox before;
    StorageEntity& wood = before.Entry("Wood", 7);
    // The two entries differ in all three saved flags, so a load that mixed up entries or ignored
    // a flag would be noticed.
    wood.isSuspended(false);
    StorageEntity& knife = before.Entry("Knife", 1);
    knife.isClaimable(false);
    knife.isNew(false);
    knife.isHighlight(true);
    Trade::StorageSaveProcessor save{{before.mailbox, before.data}, before.storageFacade};
    save.Save();
    // The ids are copied here to show that loaded entries do not get the old ones back.
    const std::vector<InstanceId> oldIds = {wood.id().Value, knife.id().Value};

    Mailbox after;
    // The record text is all that passes from one scene to the other, which stands for a restart.
    after.data.SetString(std::string(StorageEntriesKey), before.data.GetString(std::string(StorageEntriesKey)));
    after.mailbox.Load();
    ASSERT_EQ(after.Mailed(), (Strings{"Wood 7", "Knife 1"}));
    const auto entries = after.mailbox.GetAll().ToVector();
    struct Flags {
        bool claimable, suspended, isNew;
    };
    const Flags expected[] = {{true, false, true}, {false, true, false}};
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i]->isClaimable(), expected[i].claimable);
        EXPECT_EQ(entries[i]->isSuspended(), expected[i].suspended);
        EXPECT_EQ(entries[i]->isNew(), expected[i].isNew);
        // The knife was highlighted before the save, but that mark is not part of the record and
        // is gone after a load.
        EXPECT_FALSE(entries[i]->isHighlight());
        // Loaded entries count as changed, just like newly added ones.
        EXPECT_TRUE(entries[i]->isChanged());
        EXPECT_EQ(std::find(oldIds.begin(), oldIds.end(), entries[i]->id().Value), oldIds.end());
    }
}

TEST(Mailbox, LoadLeavesAMailboxWithEntriesAlone) {
    Mailbox scene;
    scene.data.SetString(std::string(StorageEntriesKey),
                         R"({"List":[{"Id":{"_value":0},"Item":{"_value":"Stone"},"IsSuspended":false,)"
                         R"("IsClaimable":true,"Quantity":2,"IsLatest":false,"IsNew":true}],"LatestId":0})");
    // The entry is added before Load. Since the mailbox is no longer empty, the Stone in the
    // record is neither merged nor put in its place.
    scene.Entry("Wood", 1);
    scene.mailbox.Load();
    EXPECT_EQ(scene.Mailed(), (Strings{"Wood 1"}));
    // Without a record there is nothing to load.
    Mailbox empty;
    empty.mailbox.Load();
    EXPECT_TRUE(empty.Mailed().empty());
}

TEST(Mailbox, MarkAllAsViewedClearsTheHudMarkAndTheClaimableChecks) {
    // With no cells at all, the gift cannot reach the inventory and goes to the mailbox instead,
    // which also sets the mark on the storage button.
    Mailbox scene(0, 0);
    // The result is false because the player did not receive the item directly, although it is
    // kept in the mailbox.
    EXPECT_FALSE(scene.safe.GiveToPlayer(ItemId("Wood"), 3));
    ASSERT_TRUE(scene.Mark(EHudOrganizerButton::Storage));
    StorageEntity& wood = *scene.mailbox.GetItems(ItemId("Wood")).front();
    StorageEntity& note = scene.Entry("Note", 1);
    note.isClaimable(false);
    wood.isHighlight(true);
    note.isHighlight(true);
    scene.mailbox.MarkAllAsViewed();
    EXPECT_FALSE(scene.Mark(EHudOrganizerButton::Storage));
    EXPECT_FALSE(wood.isHighlight());
    // An entry that cannot be claimed keeps its highlight, so viewing the mailbox does not clear
    // everything.
    EXPECT_TRUE(note.isHighlight());
}

TEST(Mailbox, AnUnreadableRecordStartsEmptyAndIsKeptAside) {
    // Five ways to be unreadable: broken JSON, a List that is no array, an array at the top, a
    // quantity given as text, and one of 4294967296, which is 2 to the 32nd and does not fit the
    // 32-bit field. Cut to 32 bits it would silently become 0.
    for (const char* text : {"{not json", R"({"List":3})", R"([1,2])",
                             R"({"List":[{"Item":{"_value":"Wood"},"IsSuspended":false,"IsClaimable":true,)"
                             R"("Quantity":"many","IsNew":true}]})",
                             R"({"List":[{"Item":{"_value":"Wood"},"IsSuspended":false,"IsClaimable":true,)"
                             R"("Quantity":4294967296,"IsNew":true}]})"}) {
        SCOPED_TRACE(text);
        Mailbox scene;
        scene.data.SetString(std::string(StorageEntriesKey), text);
        Platform::LogCapture log;
        scene.mailbox.Load();
        EXPECT_TRUE(scene.Mailed().empty());
        EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
        // The text is copied unchanged to the backup key, so the stored purchases are not lost
        // when the main record is written again.
        EXPECT_EQ(scene.data.GetString(std::string(StorageEntriesBackupKey)), text);

        scene.Entry("Wood", 2);
        Trade::StorageSaveProcessor save{{scene.mailbox, scene.data}, scene.storageFacade};
        // This save replaces the unreadable main record with the new Wood entry. The backup must
        // still hold the old text afterwards.
        save.Save();
        EXPECT_EQ(scene.data.GetString(std::string(StorageEntriesBackupKey)), text);
        EXPECT_NE(scene.data.GetString(std::string(StorageEntriesKey)).find("\"Wood\""), std::string::npos);
    }
}

} // namespace

} // namespace MailboxTest
