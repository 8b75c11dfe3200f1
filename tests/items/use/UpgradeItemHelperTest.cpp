// Upgrading an item in its cell to the next level of its blueprint, and the flag that tells the
// HUD that one of the player's items can be upgraded.

#include "items/use/upgrade/UpgradeItemHelper.h"

#include "../entities/ItemLayerScene.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/storekeeper/CellsManipulator.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace UpgradeItemHelperTest {
namespace {

using namespace ItemLayer;
using Blueprints::ECanProduce;
using Store::ItemId;

// Lookups by item id work on the blueprints added by the test; lookups by blueprint id give null,
// so code under test has to start from the item.
class Recipes final : public Blueprints::IBlueprintDatabase {
public:
    const std::vector<Blueprints::BlueprintRef>& All() const override { return all; }
    Blueprints::BlueprintRef Get(const ItemId& item) const override { return Find(item); }
    Blueprints::BlueprintRef Find(const ItemId& item) const override {
        // GetLevel is negative for an item that is no result of the blueprint. Wood is just an
        // ingredient here, so it finds nothing.
        for (const Blueprints::BlueprintRef& blueprint : all)
            if (blueprint->GetLevel(item) >= 0) return blueprint;
        return nullptr;
    }
    Blueprints::BlueprintRef Get(const Blueprints::BlueprintId& id) const override { return Find(id); }
    Blueprints::BlueprintRef Find(const Blueprints::BlueprintId&) const override { return nullptr; }

    // One level per result, each taking two wood.
    void Add(const std::vector<std::string>& levels) {
        // The order of the names becomes the order of the levels: Knife, Machete, Rifle are levels
        // 0, 1 and 2, and an upgrade goes to the following index.
        auto blueprint = std::make_shared<Blueprints::Blueprint>();
        for (const std::string& result : levels) {
            Blueprints::BlueprintEntry level;
            level.Result.push_back({ItemId(result), 1});
            level.Ingredients.push_back({ItemId("Wood"), 2});
            blueprint->Levels.push_back(level);
        }
        all.push_back(blueprint);
    }
    std::vector<Blueprints::BlueprintRef> all;
};

// The craft rules' answer is set by the test; consuming is noted.
class ScriptedCraft final : public Blueprints::IBlueprintCraft {
public:
    ECanProduce CanProduceBlueprint(const Blueprints::BlueprintId&) override { return ECanProduce::Success; }
    ECanProduce CanProduceEntry(const Blueprints::BlueprintEntry& entry, std::int32_t amount) override {
        // Notes the result and the amount before answering, so a test can check which level was
        // asked about, and for how many.
        asked.push_back(entry.ResultItem().Value() + " x" + std::to_string(amount));
        return answer;
    }
    void Produce(const Blueprints::BlueprintEntry&, std::int32_t) override {}
    void ProduceWithoutConsume(const Blueprints::BlueprintEntry&, std::int32_t) override {}
    void Consume(const Blueprints::BlueprintEntry& entry, std::int32_t amount) override {
        // Payment is recorded here, while both Produce methods leave no trace; the new item is
        // checked through the scene.
        consumed.push_back(entry.ResultItem().Value() + " x" + std::to_string(amount));
    }
    bool IsEnoughSpace(const Blueprints::BlueprintEntry&, std::int32_t) override { return true; }
    std::vector<Blueprints::Ingredient> CountIngredients(const Blueprints::IBlueprintIngredients&) override {
        return {};
    }
    std::vector<Blueprints::Ingredient> CountIngredients(const std::vector<Blueprints::Ingredient>&) override {
        return {};
    }

    ECanProduce answer = ECanProduce::Success;
    std::vector<std::string> asked;
    std::vector<std::string> consumed;
};

// The helper is built before the constructor body adds the recipes, so it has to look them up when
// it is called; reading them at construction would find none. The scene, recipes and craft are
// declared ahead of it because its initializer uses them.
class UpgradingItems : public testing::Test {
protected:
    UpgradingItems() {
        recipes.Add({"Knife", "Machete", "Rifle"});
        recipes.Add({"Hat"});
        recipes.Add({"Soup", "Spade"}); // a level of another kind
    }
    // The item must be a result in one of the recipes. The reference stays valid because the
    // recipes share ownership of the blueprint.
    const Blueprints::BlueprintEntry& Level(const std::string& item) {
        return recipes.Find(ItemId(item))
            ->Levels.at(static_cast<std::size_t>(recipes.Find(ItemId(item))->GetLevel(ItemId(item))));
    }

    Scene scene;
    Recipes recipes;
    ScriptedCraft craft;
    Ui::UpgradeItems::UpgradeItemHelper helper{
        {recipes, craft, scene.manipulator, scene.world.items, scene.game, scene.world.storekeeper, scene.database}};
};

TEST_F(UpgradingItems, OnlyAnItemWithALaterLevelWhoseCheckIsSuccessOrNoRoomCanBeUpgraded) {
    struct Case {
        const char* item;
        ECanProduce answer;
        bool upgradable;
    };
    // FailedDueTheSpace still allows the upgrade, since the old item leaves its cell to the new
    // one. A Rifle fails even with Success: it is level 2 of three and nothing follows.
    const Case cases[] = {
        {"Knife", ECanProduce::Success, true},
        {"Machete", ECanProduce::FailedDueTheSpace, true}, // its own cell takes the result
        {"Knife", ECanProduce::FailedDueTheResources, false},
        {"Knife", ECanProduce::FailedDuePlayerLevel, false},
        {"Knife", ECanProduce::FailedDueTheTools, false},
        {"Rifle", ECanProduce::Success, false}, // the last level
        {"Hat", ECanProduce::Success, false},   // a single level never upgrades
        {"Wood", ECanProduce::Success, false},  // no blueprint
    };
    std::int32_t index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + " " + std::to_string(static_cast<int>(c.answer)));
        craft.answer = c.answer;
        ItemsEntity& item = scene.Give("pockets", index++, c.item);
        EXPECT_EQ(helper.CanUpgrade(item), c.upgradable);
    }
    // The loop has filled the list, so it is emptied to see just the next question. The overload
    // taking a level hands back the craft answer itself and not a yes or no.
    craft.asked.clear();
    craft.answer = ECanProduce::FailedDueQueue;
    EXPECT_EQ(helper.CanUpgrade(Level("Machete")), ECanProduce::FailedDueQueue);
    EXPECT_EQ(craft.asked, (std::vector<std::string>{"Machete x1"}));
}

TEST_F(UpgradingItems, TheUpgradePaysOnceAndPutsTheNextItemIntoTheSameCell) {
    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    // Copied before the upgrade, because the knife is replaced and should not be read afterwards.
    const Store::CellId cell = knife.cellId().Id;
    // The level passed is the one to reach, not the one the knife is at, and that level's
    // ingredients are what gets paid.
    ItemsEntity* machete = helper.Upgrade(Level("Machete"), knife);
    ASSERT_NE(machete, nullptr);
    EXPECT_EQ(machete->itemId().Id.Value(), "Machete");
    EXPECT_EQ(machete->cellId().Id, cell);
    EXPECT_TRUE(machete->isAutoEquipProcessed());
    EXPECT_EQ(craft.consumed, (std::vector<std::string>{"Machete x1"}));
    EXPECT_EQ(scene.Describe("melee"), "Machete:1");
}

// The cell is cleared before the result goes in; a cell that would refuse the result keeps the
// old item, and nothing is paid.
TEST_F(UpgradingItems, ACellThatWouldRefuseTheResultKeepsTheOldItemAndNothingIsPaid) {
    // Soup's next level is a Spade, which the belt refuses and the pockets take. The acceptance
    // check has to come before payment, otherwise the player would lose wood and get nothing.
    ItemsEntity& soup = scene.Give("belt", 0, "Soup");
    EXPECT_FALSE(helper.CellAccepts(soup, ItemId("Spade")));
    Platform::LogCapture log;
    EXPECT_EQ(helper.Upgrade(Level("Spade"), soup), nullptr);
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 1u);
    EXPECT_EQ(scene.Describe("belt"), "Soup:1");
    EXPECT_TRUE(craft.consumed.empty());
    // Anywhere without a rule the other kind is fine.
    ItemsEntity& pocketed = scene.Give("pockets", 0, "Soup");
    EXPECT_TRUE(helper.CellAccepts(pocketed, ItemId("Spade")));
    EXPECT_TRUE(helper.CellAccepts(scene.Give("melee", 0, "Knife"), ItemId("Machete")));
}

TEST_F(UpgradingItems, TheFlagIsSetByTheFirstUpgradableOwnedItemAndClearedWhenNoneIs) {
    // Set beforehand, so that returning early without a player can be told from writing false.
    scene.world.items.isCanUpgradeEquipped(true);
    helper.SetCanUpgrade();
    EXPECT_TRUE(scene.world.items.isCanUpgradeEquipped()) << "without a player nothing changes";

    scene.game.isPlayer(true);
    scene.game.playerEntity()->AddId(Player);
    ItemsEntity& hat = scene.Give("cloth", 0, "Hat");
    // Ownership is matched by the player's id given above. The knife below shows that lying in a
    // cell is not enough: it counts once it has an owner too.
    hat.AddOwner(Player);
    helper.SetCanUpgrade();
    EXPECT_FALSE(scene.world.items.isCanUpgradeEquipped()) << "a single-level hat";

    ItemsEntity& knife = scene.Give("melee", 0, "Knife");
    helper.SetCanUpgrade();
    EXPECT_FALSE(scene.world.items.isCanUpgradeEquipped()) << "a knife nobody owns";
    knife.AddOwner(Player);
    helper.SetCanUpgrade();
    EXPECT_TRUE(scene.world.items.isCanUpgradeEquipped());

    // The knife is still owned and has a next level; just the craft answer changed. The helper
    // must therefore write false as well as true on each call.
    craft.answer = ECanProduce::FailedDueTheResources;
    helper.SetCanUpgrade();
    EXPECT_FALSE(scene.world.items.isCanUpgradeEquipped());
}

} // namespace

} // namespace UpgradeItemHelperTest
