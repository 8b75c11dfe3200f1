// Taking broken items apart: what comes back of the blueprint, the popup that shows it, and the
// confirmation that gives it and destroys the item.

#include "items/use/repair/DismantleProcessor.h"

#include "../entities/ItemLayerScene.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/durability/WearServices.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/ContainerWorld.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/ItemPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace DismantleProcessorTest {
namespace {

using namespace ItemLayer;
using namespace Ui::Popup;
using Store::ItemId;
using Pairs = std::vector<std::pair<std::string, std::int32_t>>;

// Sums the reported values per key. A key comes into being with its first report, so an empty map
// shows that nothing was counted at all.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    std::map<std::string, double> counts;
    void IncrementValue(const std::string& key, double value) override { counts[key] += value; }
};

// Blueprints by the item they make.
class Recipes final : public Blueprints::IBlueprintDatabase {
public:
    const std::vector<Blueprints::BlueprintRef>& All() const override { return all; }
    Blueprints::BlueprintRef Get(const ItemId& item) const override { return Find(item); }
    // Gives null for an item that has no recipe, which is how a test stands for an item without a
    // blueprint. Get forwards here, so it gives null as well instead of failing.
    Blueprints::BlueprintRef Find(const ItemId& item) const override {
        const auto found = byItem.find(item.Value());
        return found == byItem.end() ? nullptr : found->second;
    }
    Blueprints::BlueprintRef Get(const Blueprints::BlueprintId& id) const override { return Find(id); }
    // Lookup by blueprint id finds nothing even for an added blueprint; these tests rely on the
    // lookup by item.
    Blueprints::BlueprintRef Find(const Blueprints::BlueprintId&) const override { return nullptr; }

    // A blueprint whose only level makes the result from those ingredients.
    void Add(const std::string& result, const Pairs& ingredients, const std::string& made = "") {
        auto blueprint = std::make_shared<Blueprints::Blueprint>();
        Blueprints::BlueprintEntry level;
        Blueprints::RangeIngredient product;
        // An empty third argument makes the level produce the item it is filed under. With one,
        // the two differ: Add("Knife", {{"Wood", 9}}, "Machete") is found by Knife, but its level
        // makes a Machete.
        product.Item = ItemId(made.empty() ? result : made);
        product.Quantity = 1;
        level.Result.push_back(product);
        for (const auto& [id, quantity] : ingredients) level.Ingredients.push_back({ItemId(id), quantity});
        blueprint->Levels.push_back(level);
        // Assigning replaces an earlier recipe of the same item, so a test can add Knife again and
        // the lookup sees the latest one. The list below keeps both.
        byItem[result] = blueprint;
        all.push_back(blueprint);
    }

    std::map<std::string, Blueprints::BlueprintRef> byItem;
    std::vector<Blueprints::BlueprintRef> all;
};

// Every add fits and is noted.
class NotedInventory final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override {
        added.emplace_back(item.Value(), quantity);
        return {item, 0};
    }
    void Remove(const ItemId&, std::int32_t) override {}
    // Count, Has and Find answer as for an empty inventory, whatever was added before. What was
    // given is read from the noted pairs.
    std::int32_t Count(const ItemId&) override { return 0; }
    bool Has(const ItemId&) override { return false; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    Store::ItemInstanceId Find(const ItemId&) override { return Store::ItemInstanceId::None(); }

    Pairs added;
};

// Wires a real processor and provider to recorded surroundings. The members are built from top to
// bottom and the later ones take the earlier ones, so the processor has to stay below everything
// it is given and the provider below the processor.
class Dismantling : public testing::Test {
protected:
    Scene scene;
    Store::StackManipulator stacks{{scene.database, scene.factory, scene.world.containers}};
    Recipes recipes;
    NotedInventory inventory;
    PopupTests::RecordingPopupBuilder popup;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    CountingStatistics statistics;
    Ecs::Analytics::DismantleAnalytics dismantleAnalytics{analytics, statistics};
    Ecs::Storekeeper::DismantleProcessor dismantle{
        {recipes, scene.world.storekeeper, inventory, stacks, popup, dismantleAnalytics}};
    Ecs::Storekeeper::ItemDismantleProvider provider{{dismantle}};
    // A container of two cells for the player. Left empty, it leaves the confirmation available;
    // filled, it turns the popup's button into the one that reports no space.
    StorekeeperEntity& compound = scene.Make("compound", Player, EContainerType::Compound, 2, std::nullopt);

    // Gives a knife in the first pocket cell with both flags that IsRepairable asks for. A test
    // that needs another state turns one of them off afterwards.
    ItemsEntity& Knife() {
        ItemsEntity& knife = scene.Give("pockets", 0, "Knife");
        knife.isBroken(true);
        knife.isRepairable(true);
        return knife;
    }
    // Turns the item ids into strings and keeps the order, so results can be compared with literal
    // lists.
    static Pairs Text(const Ecs::Storekeeper::DismantleProcessor::Pairs& pairs) {
        Pairs text;
        for (const auto& [id, count] : pairs) text.emplace_back(id.Value(), count);
        return text;
    }
    // Reads the first popup that was flushed. at() throws when there is none, so a popup that
    // failed to open ends the test here.
    PopupData& Shown() { return *popup.flushed.at(0).data; }
    // Collects the blocks of one type in the order they have in the popup. The pointers lead into
    // the popup's own data, so they hold as long as the recorded popup does.
    template <typename TBlock>
    std::vector<const TBlock*> Blocks() {
        std::vector<const TBlock*> found;
        for (const auto& block : Shown().Blocks) {
            if (const auto* typed = dynamic_cast<const TBlock*>(block.get())) found.push_back(typed);
        }
        return found;
    }
    // Runs the actions in order, the way one press of the button would.
    static void Press(const ButtonPopupBlock& button) {
        for (const PopupAction& action : button.Actions) action();
    }
};

// The amount is the quantity divided by three and rounded down: 7 gives 2 and 10 gives 3.
// Quantities of 1 and 2 would give 0 and are left out of the result.
TEST_F(Dismantling, AThirdOfEachIngredientTakenThreeTimesOrMoreComesBackAtMostFiveKinds) {
    struct Case {
        const char* why;
        Pairs ingredients;
        Pairs expected;
    };
    // The limit of five counts the kinds that come back, in blueprint order. In the third case A
    // is dropped, B to F fill the five places, and G is left out although its 9 would have given
    // 3.
    const Case cases[] = {
        {"small quantities skipped",
         {{"A", 1}, {"B", 2}, {"C", 3}, {"D", 7}, {"E", 10}},
         {{"C", 1}, {"D", 2}, {"E", 3}}},
        {"first five kinds",
         {{"A", 6}, {"B", 6}, {"C", 6}, {"D", 6}, {"E", 6}, {"F", 6}, {"G", 6}},
         {{"A", 2}, {"B", 2}, {"C", 2}, {"D", 2}, {"E", 2}}},
        {"skipped kinds don't count toward five",
         {{"A", 1}, {"B", 3}, {"C", 3}, {"D", 3}, {"E", 3}, {"F", 3}, {"G", 9}},
         {{"B", 1}, {"C", 1}, {"D", 1}, {"E", 1}, {"F", 1}}},
        {"only twos give nothing", {{"A", 2}, {"B", 2}}, {}},
    };
    ItemsEntity& knife = Knife();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // Replaces the recipe of the case before, so one knife serves all the cases.
        recipes.Add("Knife", c.ingredients);
        EXPECT_EQ(Text(dismantle.GetIngredients(knife)), c.expected);
    }
}

// Two different ways to get nothing back. With no blueprint the knife is not dismantable; with a
// blueprint whose level makes something else it still counts as dismantable, yet the list is
// empty.
TEST_F(Dismantling, NothingComesBackWithoutABlueprintOrALevelThatMakesTheItem) {
    ItemsEntity& knife = Knife();
    EXPECT_FALSE(provider.IsDismantable(knife));
    EXPECT_TRUE(dismantle.GetIngredients(knife).empty());
    recipes.Add("Knife", {{"Wood", 9}}, "Machete");
    EXPECT_TRUE(provider.IsDismantable(knife));
    // Catches what the call logs about the level that doesn't match; the messages themselves are
    // not checked.
    Platform::LogCapture log;
    EXPECT_TRUE(dismantle.GetIngredients(knife).empty());
}

TEST_F(Dismantling, ThePopupShowsWhatComesBackAndItsConfirmationGivesItAndDestroysTheItem) {
    // With a third of each coming back, the popup has to show Wood 9 / 3 = 3 and Stone 6 / 3 = 2,
    // and the press has to give the same numbers.
    recipes.Add("Knife", {{"Wood", 9}, {"Stone", 6}});
    ItemsEntity& knife = Knife();
    knife.ReplaceLevel(3);
    // Forgets the changes made while setting up, so the comparison at the end covers just the
    // containers touched by the dismantling.
    scene.ClearChanged();
    provider.Dismantle(knife);

    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_TRUE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    const auto texts = Blocks<TextPopupBlock>();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->Label.Text, "Ui.Repair.DisassemblyCaption");
    EXPECT_EQ(texts[1]->Label.Text, "Ui.Repair.DisassemblyDescription");
    const auto counts = Blocks<CountItemPopupBlock>();
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0]->IconId, "Wood");
    EXPECT_EQ(counts[0]->Count, 3);
    EXPECT_EQ(counts[1]->IconId, "Stone");
    EXPECT_EQ(counts[1]->Count, 2);
    const auto stars = Blocks<StarsPopupBlock>();
    ASSERT_EQ(stars.size(), 1u);
    EXPECT_EQ(stars[0]->Level, 3);
    EXPECT_EQ(stars[0]->IconId, "UiIcons.StarYellow");
    const auto buttons = Blocks<ButtonPopupBlock>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Label.Text, "Ui.Repair.Disassembly");
    EXPECT_EQ(buttons[0]->Style, Ui::Styles::EUiButtonType::Orange);

    Press(*buttons[0]);
    EXPECT_EQ(inventory.added, (Pairs{{"Wood", 3}, {"Stone", 2}}));
    EXPECT_TRUE(knife.isDestroyed());
    // Reading a missing key creates it with 0, so an uncounted dismantling shows up here as 0
    // against 1.
    EXPECT_EQ(statistics.counts["Dismantle"], 1);
    ASSERT_FALSE(sent.calls.empty());
    EXPECT_NE(sent.calls.back().find("\"Disassemble\": \"Knife\""), std::string::npos) << sent.calls.back();
    // The knife lay in the pockets, but the backpack is expected among the changed containers too.
    EXPECT_EQ(scene.Changed(), (std::vector<std::string>{"backpack", "pockets"}));
}

TEST_F(Dismantling, WithoutRoomThereIsNothingToConfirm) {
    recipes.Add("Knife", {{"Wood", 9}});
    // Has to come before Dismantle, because the popup's label and style depend on the room found
    // when it is built.
    scene.Fill("compound", 0, 2, "Stone");
    ItemsEntity& knife = Knife();
    provider.Dismantle(knife);
    const auto buttons = Blocks<ButtonPopupBlock>();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->Label.Text, "Ui.Repair.NoSpace");
    EXPECT_EQ(buttons[0]->Style, Ui::Styles::EUiButtonType::BlackGray);
    // The button can still be pressed, so the test presses it and then checks that nothing was
    // given and the knife remains.
    Press(*buttons[0]);
    EXPECT_TRUE(inventory.added.empty());
    EXPECT_FALSE(knife.isDestroyed());
}

// The processor is asked about a second item between opening the popup and pressing. If the
// confirmation used the latest answer, it would give Stone 2 and Nails 1 in place of Wood 3.
TEST_F(Dismantling, TheConfirmationGivesWhatThePopupShowedWhateverWasLookedAtSince) {
    recipes.Add("Knife", {{"Wood", 9}});
    recipes.Add("Machete", {{"Stone", 6}, {"Nails", 3}});
    ItemsEntity& knife = Knife();
    ItemsEntity& machete = scene.Give("pockets", 1, "Machete");
    provider.Dismantle(knife);
    EXPECT_EQ(Text(dismantle.GetIngredients(machete)).size(), 2u);
    Press(*Blocks<ButtonPopupBlock>().at(0));
    EXPECT_EQ(inventory.added, (Pairs{{"Wood", 3}}));
}

TEST_F(Dismantling, AConfirmationAfterTheItemWentGivesNothing) {
    recipes.Add("Knife", {{"Wood", 9}});
    ItemsEntity& knife = Knife();
    provider.Dismantle(knife);
    // Marks the knife as gone while its popup is still open, the case the confirmation has to
    // notice when it runs.
    knife.isDestroyed(true);
    Platform::LogCapture log;
    Press(*Blocks<ButtonPopupBlock>().at(0));
    EXPECT_TRUE(inventory.added.empty());
    // The whole map is checked, not one key, since indexing a key would insert it.
    EXPECT_TRUE(statistics.counts.empty());
}

// Both flags are needed. Each is switched off alone while the other stays on, so neither can stand
// in for the other.
TEST_F(Dismantling, OnlyABrokenRepairableItemIsRepairable) {
    ItemsEntity& knife = Knife();
    EXPECT_TRUE(provider.IsRepairable(knife));
    knife.isRepairable(false);
    EXPECT_FALSE(provider.IsRepairable(knife));
    knife.isRepairable(true);
    knife.isBroken(false);
    EXPECT_FALSE(provider.IsRepairable(knife));
}

} // namespace

} // namespace DismantleProcessorTest
