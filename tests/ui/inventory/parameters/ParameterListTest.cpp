/*
 * Checks the parameter list itself and two helpers around it, without an item processor in
 * between. The list tests clear a ListScene, add rows and read them back with their style, since
 * each add takes the next free row and clearing goes back to the first. A further test covers the
 * fixed star lines of the draft items. The last ones sort and filter the tiers of bonus sets,
 * using a small tier type of their own in place of the game's.
 */
#include "ParameterListScene.h"

#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/bonussets/BonusSet.h"
#include "platform/core/Exception.h"
#include "ui/inventory/parameters/BonusSetOrders.h"
#include "ui/inventory/parameters/DraftParameterDrawer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ParameterListTest {

namespace {

using ParameterTests::ListScene;
using ParameterTests::Row;
using ParameterTests::Style;

TEST(ParameterListTest, EachAddTakesTheNextRowInItsForm) {
    // Eleven rows for ten adds, so the one left over shows that adding does not reveal more than
    // it fills.
    ListScene scene(11);
    auto& list = *scene.list;
    list.Clear();
    list.AddParameter("Chars", std::string_view("abc"), Style::None);
    // A plain literal has to land in a text form of AddParameter, not in one of the numeric ones.
    list.AddParameter("Literal", "X2", Style::Defense);
    list.AddParameter("Text", std::string("Yes"), Style::Capacity);
    list.AddParameter("Int", 25, Style::Damage);
    list.AddParameter("Float", 1.25F, Style::Speed);
    list.AddParameter("Pair", 40, 60, Style::Durability);
    // The fraction is multiplied by 100, and AddPercent writes no plus sign.
    list.AddPercent("Percent", 0.15F, Style::Damage);
    // AddEffect puts a plus sign before values above zero; a negative value brings its own sign
    // and zero has none.
    list.AddEffect("Plus", 3, Style::Capacity);
    list.AddEffect("Minus", -3, Style::Damage);
    list.AddEffect("Zero", 0, Style::None);
    EXPECT_EQ(scene.Shown(), (std::vector<Row>{{"Chars", "abc", Style::None},
                                               {"Literal", "X2", Style::Defense},
                                               {"Text", "Yes", Style::Capacity},
                                               {"Int", "25", Style::Damage},
                                               {"Float", "1.25", Style::Speed},
                                               {"Pair", "40/60", Style::Durability},
                                               {"Percent", "15%", Style::Damage},
                                               {"Plus", "+3", Style::Capacity},
                                               {"Minus", "-3", Style::Damage},
                                               {"Zero", "0", Style::None}}));
    EXPECT_EQ(scene.Hidden(), 1u);
}

TEST(ParameterListTest, AfterAClearTheNextAddFillsTheFirstRowAndTheRestStayHidden) {
    ListScene scene(4);
    auto& list = *scene.list;
    list.Clear();
    EXPECT_EQ(scene.Hidden(), 4u);
    list.AddParameter("A", 1, Style::Damage);
    list.AddParameter("B", 2, Style::Damage);
    list.AddParameter("C", 3, Style::Damage);
    list.Clear();
    EXPECT_EQ(scene.Hidden(), 4u);
    list.AddParameter("D", 4, Style::Speed);
    EXPECT_EQ(scene.Shown(), (std::vector<Row>{{"D", "4", Style::Speed}}));
    // Counts the rows filled since the last Clear, so it is 1 after D and not 4.
    EXPECT_EQ(list.Latest(), 1u);
    EXPECT_EQ(scene.Hidden(), 3u);
}

// The capacity is fixed by the rows laid out in the scene: the list does not grow, and it does not
// overwrite the last row either.
TEST(ParameterListTest, AnAddPastTheLastRowThrowsNamingTheListAndItsCapacity) {
    ListScene scene(2);
    auto& list = *scene.list;
    list.Clear();
    list.AddParameter("A", 1, Style::Damage);
    list.AddParameter("B", 2, Style::Damage);
    try {
        list.AddPercent("C", 0.5F, Style::Damage);
        // Reached only if the add does not throw. FAIL then ends the test here.
        FAIL() << "a third row was written";
    } catch (const Platform::Exception& error) {
        // The message carries the name of the list's scene object, so the list that is too short
        // can be found in a layout with several.
        EXPECT_NE(std::string(error.what()).find("ItemParameters"), std::string::npos) << error.what();
        EXPECT_NE(std::string(error.what()).find("of 2 rows"), std::string::npos) << error.what();
    }
    EXPECT_EQ(scene.Shown().size(), 2u);
}

TEST(ParameterListTest, TheFirstStyleConfigurationWins) {
    ListScene scene(1);
    Ui::Styles::StyleConfig other = ParameterTests::Styles();
    // Blue is 0 in the colours of ListScene, so a 9 there would give the second configuration
    // away.
    for (auto& style : other.Parameters) style.Color.b = 9;
    scene.list->SetConfig(other);
    // ListScene has already set its own configuration on construction, and a later one is ignored.
    // The list returns that object's address, so it keeps a pointer and not a copy, and the
    // configuration has to outlive it.
    EXPECT_EQ(scene.list->Config(), &scene.config);
    scene.list->Clear();
    scene.list->AddParameter("A", 1, Style::Damage);
    EXPECT_EQ(scene.list->_parameters[0].Get()->Value.Get()->GetColor(), ParameterTests::StyleColor(Style::Damage));
}

TEST(ParameterListTest, PercentsRoundHalvesToEven) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.125F, "12%"}, {0.375F, "38%"}, {0.625F, "62%"}, {-0.125F, "-12%"},
                 {0.3F, "30%"},   {0.0F, "0%"},    {1.5F, "150%"},  {1e30F, "2147483647%"}};
    ListScene scene(1);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        scene.list->Clear();
        scene.list->AddPercent("P", c.value, Style::None);
        EXPECT_EQ(scene.Shown().at(0).value, c.text);
    }
}

TEST(ParameterListTest, TheDraftsHaveTheirStarLineAndOtherItemsANewEmptyList) {
    const Ui::Inventory::SpecialItemParameterDrawer drawer;
    const std::string key = "Ui.Blueprint.Upgrade.Draft.Description";
    // One sprite tag per star, from two for Uncommon up to five for Legendary. The text has to
    // match to the character, size tags included.
    const struct {
        const char* id;
        const char* value;
    } drafts[] = {
        {"Resource.Draft.Uncommon", "<size=120%><sprite=3><sprite=3></size>"},
        {"Resource.Draft.Rare", "<size=120%><sprite=3><sprite=3><sprite=3></size>"},
        {"Resource.Draft.Epic", "<size=120%><sprite=3><sprite=3><sprite=3><sprite=3></size>"},
        {"Resource.Draft.Legendary", "<size=120%><sprite=3><sprite=3><sprite=3><sprite=3><sprite=3></size>"},
    };
    ItemsContext items;
    for (const auto& draft : drafts) {
        SCOPED_TRACE(draft.id);
        ItemsEntity& item = *items.CreateEntity();
        item.AddItemId(Zelk::Storekeeper::ItemId(draft.id));
        EXPECT_EQ(drawer.GetParameters(item),
                  (Ui::Inventory::SpecialItemParameterDrawer::Parameters{{key, draft.value}}));
    }
    ItemsEntity& knife = *items.CreateEntity();
    knife.AddItemId(Zelk::Storekeeper::ItemId("Knife"));
    auto first = drawer.GetParameters(knife);
    EXPECT_TRUE(first.empty());
    // Writes to the returned list and then asks again, so a list shared between calls would show
    // up as no longer empty.
    first.emplace_back("Changed", "by the caller");
    EXPECT_TRUE(drawer.GetParameters(knife).empty()) << "each call makes a new list";
    // Changing a draft's list leaves the table alone too.
    auto draft = drawer.GetParameters(Zelk::Storekeeper::ItemId("Resource.Draft.Rare"));
    draft.clear();
    EXPECT_EQ(drawer.GetParameters(Zelk::Storekeeper::ItemId("Resource.Draft.Rare")).size(), 1u);
}

// Tiers as the bonus-set lists hold them, named by their count and a tag.
struct Tier {
    ::Storekeeper::BonusSetId Id;
    // The orders work on any tier type with an id and a required count, so this small one will do.
    // The tag plays no part in sorting; it tells tiers with equal counts apart.
    std::int32_t CountRequired = 0;
    std::string tag;
};

// Joins count and tag, so a tier of 2 tagged "a" reads "2a" and a whole order can be compared at
// once.
std::vector<std::string> Tags(const std::vector<std::shared_ptr<Tier>>& tiers) {
    std::vector<std::string> tags;
    for (const auto& tier : tiers) tags.push_back(std::to_string(tier->CountRequired) + tier->tag);
    return tags;
}

// Copies each tier into its own shared pointer, since the elements of an initializer list are
// const and cannot be moved from.
std::vector<std::shared_ptr<Tier>> Make(std::initializer_list<Tier> tiers) {
    std::vector<std::shared_ptr<Tier>> made;
    for (const Tier& tier : tiers) made.push_back(std::make_shared<Tier>(tier));
    return made;
}

TEST(BonusSetOrdersTest, TheTopTierNeedsTheMostAndTheRowsGoUpFromTheFewest) {
    const ::Storekeeper::BonusSetId ranger("Set.Ranger");
    const ::Storekeeper::BonusSetId diver("Set.Diver");
    // The sets are mixed on purpose: sorting goes by count alone and brings the diver's 9 to the
    // front, ahead of the ranger's 6, 4 and 2.
    auto tiers = Make({{ranger, 4, ""}, {diver, 9, ""}, {ranger, 2, ""}, {ranger, 6, ""}});
    Ui::Inventory::BonusSetOrders::SortTopFirst(tiers);
    EXPECT_EQ(Tags(tiers), (std::vector<std::string>{"9", "6", "4", "2"}));
    // The diver's tier tops the list, so the rows are the diver's.
    EXPECT_EQ(Tags(Ui::Inventory::BonusSetOrders::SameSetAsFirst(tiers)), (std::vector<std::string>{"9"}));
    // With the diver's tier gone a ranger tier leads, and the filter now returns all three of
    // them.
    tiers.erase(tiers.begin());
    auto rows = Ui::Inventory::BonusSetOrders::SameSetAsFirst(tiers);
    Ui::Inventory::BonusSetOrders::SortAscending(rows);
    EXPECT_EQ(Tags(rows), (std::vector<std::string>{"2", "4", "6"}));
    // An empty list gives an empty result; there is no first tier to take the set from.
    EXPECT_TRUE(Ui::Inventory::BonusSetOrders::SameSetAsFirst(std::vector<std::shared_ptr<Tier>>{}).empty());
}

TEST(BonusSetOrdersTest, EqualCountsKeepTheirStoredOrder) {
    const ::Storekeeper::BonusSetId ranger("Set.Ranger");
    // Both sorts have to be stable. Top first gives 4b 4d 2a 2c 2e, and sorting that upwards gives
    // 2a 2c 2e 4b 4d. Simply reversing the list would give 2e 2c 2a 4d 4b and turn round the order
    // within each count.
    auto tiers = Make({{ranger, 2, "a"}, {ranger, 4, "b"}, {ranger, 2, "c"}, {ranger, 4, "d"}, {ranger, 2, "e"}});
    Ui::Inventory::BonusSetOrders::SortTopFirst(tiers);
    EXPECT_EQ(Tags(tiers), (std::vector<std::string>{"4b", "4d", "2a", "2c", "2e"}));
    Ui::Inventory::BonusSetOrders::SortAscending(tiers);
    EXPECT_EQ(Tags(tiers), (std::vector<std::string>{"2a", "2c", "2e", "4b", "4d"}));
}

} // namespace

} // namespace ParameterListTest
