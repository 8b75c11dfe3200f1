/*
 * Tests the two generic databases for item extensions by deriving small concrete ones from them.
 * One is filled once through its constructor with records keyed by item kind, keeps their order
 * and can filter them by type. The other is filled and emptied while in use and is keyed by item
 * instance. Both report a missing key with an exception that names it.
 */
#include "items/storekeeper/ItemExtensionDatabases.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ItemDatabasesTest {
namespace {

using namespace Zelk::Storekeeper;

enum class EFamily { Blade, Rope };

// A record with a family and a payload of its own; Durability lets a test see that the full record
// comes back and not just its key.
struct ToolRecord final : AItemExtension<EFamily> {
    ToolRecord(std::string parent, EFamily type, int durability)
        : AItemExtension<EFamily>(ItemId(std::move(parent)), type), Durability(durability) {}
    int Durability;
};

// Relies on the default type argument, for kinds of record that need no family.
struct PlainRecord final : AItemExtension<> {
    using AItemExtension<>::AItemExtension;
};

class ToolsDatabase final : public AInventoryItemsDatabase<ToolRecord, EFamily> {
public:
    using AInventoryItemsDatabase::AInventoryItemsDatabase;
};

class PlainDatabase final : public AInventoryItemsDatabase<PlainRecord> {
public:
    using AInventoryItemsDatabase::AInventoryItemsDatabase;
};

// Parent returns a reference into the record itself, so it is valid only as long as the record
// lives.
struct WearRecord final : IItemExtensionInstance {
    WearRecord(ItemInstanceId parent, float wear) : Owner(std::move(parent)), Wear(wear) {}
    const ItemInstanceId& Parent() const override { return Owner; }
    ItemInstanceId Owner;
    float Wear;
};

class WearDatabase final : public AItemExtensionInstancesDatabase<WearRecord> {};

// Durability defaults to 0 because most of the tests look only at the parent and the family.
std::shared_ptr<const ToolRecord> Tool(std::string parent, EFamily type, int durability = 0) {
    return std::make_shared<const ToolRecord>(std::move(parent), type, durability);
}

// Runs the action and returns the exception's text. A call that does not throw gives a marker
// text, so the comparison fails with something readable.
std::string Message(const auto& action) {
    try {
        action();
    } catch (const Platform::Exception& exception) {
        return exception.Message();
    }
    return "<no exception>";
}

// All and GetAllByType both follow the order of the constructor's list: Axe and Knife come out as
// blades in that order, with Rope between them left out.
TEST(InventoryItemsDatabase, LooksUpRecordsByParentInArrayOrder) {
    ToolsDatabase tools({Tool("Axe", EFamily::Blade, 40), Tool("Rope", EFamily::Rope), Tool("Knife", EFamily::Blade)});
    const IInventoryItemsDatabase<ToolRecord, EFamily>& asInterface = tools;
    EXPECT_TRUE(asInterface.Has(ItemId("Axe")));
    EXPECT_FALSE(asInterface.Has(ItemId("Saw")));
    EXPECT_EQ(asInterface.Get(ItemId("Axe"))->Durability, 40);
    EXPECT_EQ(asInterface.Get(ItemId("Axe"))->Type(), EFamily::Blade);
    ASSERT_EQ(asInterface.All().size(), 3u);
    EXPECT_EQ(asInterface.All()[1]->Parent(), ItemId("Rope"));

    const auto blades = asInterface.GetAllByType(EFamily::Blade);
    ASSERT_EQ(blades.size(), 2u);
    EXPECT_EQ(blades[0]->Parent(), ItemId("Axe"));
    EXPECT_EQ(blades[1]->Parent(), ItemId("Knife"));
}

// A family without records gives an empty list and not an error. The caller owns the list, so
// adding to it must not show up in the next call.
TEST(InventoryItemsDatabase, GetAllByTypeGivesANewListEveryCall) {
    ToolsDatabase tools({Tool("Rope", EFamily::Rope)});
    auto first = tools.GetAllByType(EFamily::Blade);
    EXPECT_TRUE(first.empty());
    first.push_back(Tool("Mine", EFamily::Blade));
    EXPECT_TRUE(tools.GetAllByType(EFamily::Blade).empty());
}

TEST(InventoryItemsDatabase, FailuresNameTheKey) {
    // The duplicate is refused while the database is being built, even though the two records
    // differ in family, because the parent alone is the key.
    EXPECT_EQ(Message([] {
                  ToolsDatabase({Tool("Axe", EFamily::Blade), Tool("Axe", EFamily::Rope)});
              }),
              "An item with the same key has already been added. Key: Axe");
    PlainDatabase plain({std::make_shared<const PlainRecord>(ItemId("Wood"))});
    EXPECT_TRUE(plain.Has(ItemId("Wood")));
    EXPECT_EQ(Message([&] { (void)plain.Get(ItemId("Stone")); }),
              "The given key 'Stone' was not present in the dictionary.");
}

// Adding under a known number replaces the record, so the wear goes from 0.5 to 0.25 although the
// second record names another kind. Removing number 1001 finds nothing and leaves 1000 in place.
TEST(ItemExtensionInstancesDatabase, AddReplacesByInstanceNumberAndRemoveIgnoresUnknown) {
    WearDatabase wear;
    const ItemInstanceId knife(ItemId("Knife"), 1000);
    EXPECT_FALSE(wear.Has(knife));
    wear.Add(std::make_shared<WearRecord>(knife, 0.5f));
    // The same number under another kind is the same instance.
    wear.Add(std::make_shared<WearRecord>(ItemInstanceId(ItemId("Other"), 1000), 0.25f));
    EXPECT_TRUE(wear.Has(knife));
    EXPECT_FLOAT_EQ(wear.Get(knife)->Wear, 0.25f);

    wear.Remove(ItemInstanceId(ItemId("Knife"), 1001));
    EXPECT_TRUE(wear.Has(knife));
    wear.Remove(knife);
    EXPECT_FALSE(wear.Has(knife));
    // The message prints the id passed to Get, with its kind, and not anything kept from a stored
    // record.
    EXPECT_EQ(Message([&] { (void)wear.Get(knife); }),
              "The given key 'InstanceOf(Knife)[1000]' was not present in the dictionary.");
}

} // namespace

} // namespace ItemDatabasesTest
