/*
 * Pins down how the id types compare, hash and print, and where their generators start. String ids
 * can be missing, which differs from holding an empty text, while number ids have reserved
 * negative values beside the ordinary ones. An item instance id carries a kind as well, but its
 * number alone decides equality and hash. The last test covers the rule that decides whether an
 * item stacks.
 */
#include "items/storekeeper/BonusId.h"
#include "items/storekeeper/IdGenerators.h"
#include "items/storekeeper/Item.h"
#include "platform/core/InsertionOrderedMap.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace IdsTest {
namespace {

using namespace Zelk::Storekeeper;

// Gives the tables a plain way to write an id that has no text at all.
std::optional<std::string> Missing() { return std::nullopt; }

// No text becomes the default-constructed id, so a table can hold both the missing id and
// ItemId("") as separate cases.
ItemId MakeItemId(const std::optional<std::string>& text) { return text ? ItemId(*text) : ItemId(); }
BonusId MakeBonusId(const std::optional<std::string>& text) { return text ? BonusId(*text) : BonusId(); }

// Comparison is case-sensitive, and a missing id equals only another missing one: neither the
// empty text nor the word "None" matches it.
TEST(StringIds, EqualityKeepsMissingApartFromEveryText) {
    struct Case {
        std::optional<std::string> a, b;
        bool equal;
    };
    const Case cases[] = {
        {Missing(), Missing(), true}, {Missing(), "", false},  {"", "", true},
        {"Wood", "Wood", true},       {"Wood", "wood", false}, {Missing(), "None", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.value_or("<missing>") + " vs " + c.b.value_or("<missing>"));
        EXPECT_EQ(MakeItemId(c.a) == MakeItemId(c.b), c.equal);
        EXPECT_EQ(MakeItemId(c.a) != MakeItemId(c.b), !c.equal);
        EXPECT_EQ(MakeBonusId(c.a) == MakeBonusId(c.b), c.equal);
        // The hash is compared only when there is a text, because hashing a missing id throws.
        if (c.equal && c.a) {
            EXPECT_EQ(MakeItemId(c.a).Hash(), MakeItemId(c.b).Hash());
        }
    }
}

TEST(StringIds, TextAndConversionGiveTheStringBack) {
    const ItemId wood("Wood");
    const std::string& text = wood;
    EXPECT_EQ(text, "Wood");
    EXPECT_EQ(wood.ToString(), "Wood");
    EXPECT_EQ(BonusId("Set.Hunter").Value(), "Set.Hunter");
    EXPECT_FALSE(ItemId().HasValue());
    EXPECT_TRUE(ItemId("").HasValue());
}

// A missing id cannot serve as a key: the map hashes the key when setting it, so the failure shows
// up at the insertion and not at a later lookup. An empty text is a value and hashes normally.
TEST(StringIds, HashingAMissingIdFails) {
    EXPECT_THROW((void)ItemId().Hash(), Platform::Exception);
    EXPECT_THROW((void)BonusId().Hash(), Platform::Exception);
    EXPECT_NO_THROW((void)ItemId("").Hash());
    Platform::InsertionOrderedMap<ItemId, int> map;
    EXPECT_THROW(map.Set(ItemId(), 1), Platform::Exception);
}

// Container ids print with a leading C and cell ids print the bare number, so the two stay apart
// in messages. The default instance id prints an empty kind and 0, which sets it apart from None
// with its own kind text and -10000.
TEST(IntIds, NamedValuesAndTextForms) {
    struct Case {
        std::string text, expected;
    };
    const Case cases[] = {
        {CellId::None().ToString(), "-1"},
        {CellId::Drop().ToString(), "-2"},
        {CellId::Split().ToString(), "-3"},
        {CellId(7).ToString(), "7"},
        {ContainerId::None().ToString(), "C-1"},
        {ContainerId(100).ToString(), "C100"},
        {ItemInstanceId::None().ToString(), "InstanceOf(None)[-10000]"},
        {ItemInstanceId(ItemId("Knife"), 1001).ToString(), "InstanceOf(Knife)[1001]"},
        {ItemInstanceId().ToString(), "InstanceOf()[0]"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.text, c.expected);
    EXPECT_EQ(static_cast<int>(CellId::Drop()), -2);
    EXPECT_EQ(static_cast<int>(ContainerId::None()), -1);
    EXPECT_EQ(CellId(4), CellId(4));
    EXPECT_NE(CellId(4), CellId(5));
    EXPECT_EQ(CellId(4).Hash(), CellId(4).Hash());
}

// A knife and a rope with number 5 count as the same instance, so numbers must be unique across
// kinds and not just within one.
TEST(ItemInstanceIds, IdentityIsTheNumberAlone) {
    const ItemInstanceId knife(ItemId("Knife"), 5);
    const ItemInstanceId rope(ItemId("Rope"), 5);
    EXPECT_EQ(knife, rope);
    EXPECT_EQ(knife.Hash(), rope.Hash());
    EXPECT_NE(knife, ItemInstanceId(ItemId("Knife"), 6));
    // The constructor takes the number and the kind in either order.
    EXPECT_EQ(ItemInstanceId(5, ItemId("Knife")).Target, ItemId("Knife"));

    EXPECT_NE(ItemInstanceId(), ItemInstanceId::None());
    EXPECT_EQ(ItemInstanceId::None().Id, -10000);
    EXPECT_EQ(ItemInstanceId::None().Target, ItemId("None"));
    EXPECT_FALSE(ItemInstanceId().Target.HasValue());
}

// Each generator counts up by one from its own start: cells from 0, containers from 100, item
// instances from 1000. Instances of all kinds share one counter, so the rope made after knife 1000
// gets 1001.
TEST(IdGenerators, FreshGeneratorsStartAtTheirFirstValues) {
    CellIdGenerator cells;
    EXPECT_EQ(cells.Next(), CellId(0));
    EXPECT_EQ(cells.Next(), CellId(1));
    EXPECT_EQ(cells.Next(), CellId(2));

    ContainerIdGenerator containers;
    Zelk::IdGenerator::IIdGenerator<ContainerId>& asInterface = containers;
    EXPECT_EQ(asInterface.Next(), ContainerId(100));
    EXPECT_EQ(asInterface.Next(), ContainerId(101));
    EXPECT_EQ(asInterface.Next(), ContainerId(102));

    ItemInstanceIdGenerator instances;
    const ItemInstanceId first = instances.Next(ItemId("Knife"));
    const ItemInstanceId second = instances.Next(ItemId("Rope"));
    EXPECT_EQ(first.Id, 1000);
    EXPECT_EQ(first.Target, ItemId("Knife"));
    EXPECT_EQ(second.Id, 1001);
    EXPECT_EQ(second.Target, ItemId("Rope"));
}

// Sizes 0 and 1 both mean that the kind does not stack; 2 is the smallest size that does.
TEST(Items, StackableFromTwo) {
    for (auto [stackSize, stackable] : {std::pair{0, false}, {1, false}, {2, true}, {50, true}}) {
        Item item;
        item.StackSize = stackSize;
        EXPECT_EQ(item.IsStackable(), stackable) << stackSize;
    }
}

} // namespace

} // namespace IdsTest
