// The item actions of the inventory windows: the tests behind the menu's buttons, use by every
// accepting provider for the player, the recipe, and the double click by item type.

#include "items/use/ItemUseFacade.h"
#include "../entities/ItemLayerScene.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/use/EntityDoubleClickCellProcessor.h"
#include "items/storekeeper/CellsManipulator.h"
#include "items/use/BlueprintsWindow.h"
#include "platform/core/LogSink.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "world/stations/databases/BlueprintDatabase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace ItemUseFacadeTest {
namespace {

using namespace ItemLayer;
using Ecs::Storekeeper::ItemUseFacade;
using Zelk::Storekeeper::EItemType;

// Accepts items of one type and writes each use to a log shared with the other fakes, so the order
// across providers can be read from one list.
struct RecordingUse final : Ecs::Storekeeper::IItemUseProvider {
    RecordingUse(std::string who, EItemType kind, std::vector<std::string>& into)
        : name(std::move(who)), accepts(kind), log(into) {}
    bool IsUsable(const ItemsEntity& item) override { return item.itemType().Value == accepts; }
    void OnUse(InstanceId character, ItemsEntity& item) override {
        // Writes for example "sound Soup for" and then the character's id, so the tests also see
        // for whom the item was used.
        log.push_back(name + " " + item.itemId().Id.Value() + " for " + character.ToString());
    }
    std::string name;
    EItemType accepts;
    // A reference to the fixture's list, which therefore has to be declared before the fakes that
    // write to it.
    std::vector<std::string>& log;
};

// Notes equipping and unequipping in the shared log without touching the item, so no owner appears
// on it as a result.
struct FakeEquip final : Ecs::Storekeeper::IItemEquipProvider {
    explicit FakeEquip(std::vector<std::string>& into) : log(into) {}
    bool IsEquippable(const ItemsEntity&) override { return equippable; }
    bool IsEquippableAndEmpty(const ItemsEntity&) override { return equippable; }
    void Equip(ItemsEntity& item) override { log.push_back("Equip " + item.itemId().Id.Value()); }
    void Unequip(ItemsEntity& item) override { log.push_back("Unequip " + item.itemId().Id.Value()); }
    // The two values differ, so a facade that swapped them or answered one for both would be
    // noticed.
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity&) override { return {true, false}; }
    bool CanUnequip() override { return true; }
    bool IsWeaponCellEmpty(Ecs::Shared::EWeaponType) override { return true; }
    bool IsClothCellEmpty(ECloth) override { return true; }
    // One switch for both questions, so a test needn't know which of them the code under test
    // asks.
    bool equippable = true;
    std::vector<std::string>& log;
};

// Says yes to dismantling by default. A refusal from the facade then comes from its own conditions
// until a test turns this off.
struct FakeDismantle final : Ecs::Storekeeper::IItemDismantleProvider {
    bool IsDismantable(const ItemsEntity&) override { return dismantlable; }
    bool IsRepairable(const ItemsEntity&) override { return repairable; }
    void Dismantle(ItemsEntity&) override { ++dismantled; }
    bool dismantlable = true;
    bool repairable = false;
    int dismantled = 0;
};

// Allows everything and counts the requests; the item itself is left as it is.
struct FakeDestruction final : Ecs::Storekeeper::IItemDestructionProvider {
    bool IsDestructible(const ItemsEntity&) override { return true; }
    void Destroy(ItemsEntity&) override { ++destroyed; }
    int destroyed = 0;
};

// One blueprint, for the rifle.
struct OneBlueprint final : Blueprints::IBlueprintDatabase {
    OneBlueprint() {
        rifle = std::make_shared<Blueprints::Blueprint>();
        rifle->Id = Blueprints::BlueprintId("Blueprint.Rifle");
    }
    // Stays empty although the rifle's blueprint exists, so it can be found by item or by id but
    // not by listing.
    const std::vector<Blueprints::BlueprintRef>& All() const override { return all; }
    Blueprints::BlueprintRef Get(const Store::ItemId& item) const override { return Find(item); }
    Blueprints::BlueprintRef Find(const Store::ItemId& item) const override {
        return item == Store::ItemId("Rifle") ? rifle : nullptr;
    }
    Blueprints::BlueprintRef Get(const Blueprints::BlueprintId& id) const override { return Find(id); }
    Blueprints::BlueprintRef Find(const Blueprints::BlueprintId& id) const override {
        return id == rifle->Id ? rifle : nullptr;
    }
    Blueprints::BlueprintRef rifle;
    std::vector<Blueprints::BlueprintRef> all;
};

// Keeps the cells it was told to split, in order, and splits nothing.
struct SplitRecorder final : Store::IOnSplitListener {
    void OnSplit(Store::CellId cell) override { cells.push_back(cell); }
    std::vector<Store::CellId> cells;
};

// Joins the scene with a facade whose providers are all fakes. The player entity is added because
// use is carried out for the player's character, whose id the log lines are compared with.
struct Facade : ::testing::Test, Scene {
    Facade() {
        GameEntity& body = *game.CreateEntity();
        body.isPlayer(true);
        body.AddId(Player);
    }

    std::vector<std::string> log;
    // Two providers accept consumables, so a facade that stopped after the first one would leave a
    // line out of the log. The third accepts modifications and must stay silent for a soup.
    RecordingUse sound{"sound", EItemType::Consumable, log};
    RecordingUse consume{"consume", EItemType::Consumable, log};
    RecordingUse kits{"kits", EItemType::Modification, log};
    FakeEquip equip{log};
    FakeDismantle dismantle;
    FakeDestruction destruction;
    OneBlueprint blueprints;
    PopupTests::NotingOpener opener;
    SplitRecorder splits;
    Store::CellSplitHandler split{{&splits}};
    ItemUseFacade facade{
        {world.items, game, {&sound, &consume, &kits}, blueprints, equip, dismantle, opener, destruction, split}};
    // Works through the same facade, so double clicks end up in the same log and under the same
    // switches.
    Ecs::Storekeeper::EntityDoubleClickCellProcessor doubleClick{world.items, facade};
};

// The wood lacks the usable flag. The soup has it and answers yes until its kind is put on the
// blocked list.
TEST_F(Facade, UsableMeansUsableAndNotBlocked) {
    ItemsEntity& soup = Give("backpack", 0, "Soup");
    ItemsEntity& wood = Give("backpack", 1, "Wood");
    soup.isUsable(true);
    EXPECT_TRUE(facade.IsUsable(soup));
    EXPECT_FALSE(facade.IsUsable(wood));
    Ecs::Storekeeper::ItemsContextExtension::AddInBlockedUseItems(world.items, Store::ItemId("Soup"));
    EXPECT_FALSE(facade.IsUsable(soup));
}

TEST_F(Facade, UseRunsEveryAcceptingProviderForThePlayerWhateverTheBlockedList) {
    ItemsEntity& soup = Give("backpack", 0, "Soup");
    soup.isUsable(true);
    Ecs::Storekeeper::ItemsContextExtension::AddInBlockedUseItems(world.items, Store::ItemId("Soup"));
    // The blocked list holds back IsUsable but not OnUse, so a caller that wants the list
    // respected has to ask IsUsable first.
    facade.OnUse(soup);
    // The lines follow the order in which the providers were handed to the facade.
    EXPECT_EQ(log, (std::vector<std::string>{"sound Soup for " + Player.ToString(),
                                             "consume Soup for " + Player.ToString()}));

    // Drops the soup's lines, so an empty log below speaks for the wood alone.
    log.clear();
    ItemsEntity& wood = Give("backpack", 1, "Wood");
    facade.OnUse(wood);
    EXPECT_TRUE(log.empty()) << "an item without Usable is not used";
}

// Two is the smallest stack that can be split; a quantity of 1 has nothing to divide.
TEST_F(Facade, SplittableFromTwoAndSplitGoesToTheItemsCell) {
    ItemsEntity& one = Give("backpack", 0, "Wood", 1);
    ItemsEntity& two = Give("backpack", 1, "Wood", 2);
    EXPECT_FALSE(facade.IsSplitable(one));
    EXPECT_TRUE(facade.IsSplitable(two));
    facade.Split(two);
    // The listener receives the cell of the stack, here the second one of the backpack, and not
    // the item.
    EXPECT_EQ(splits.cells, (std::vector<Store::CellId>{Id("backpack", 1)}));
}

TEST_F(Facade, DismantlingNeedsABrokenItemCarriedInThePocketsOrBackpack) {
    ItemsEntity& knife = Give("backpack", 0, "Knife");
    EXPECT_FALSE(facade.IsDismantable(knife)) << "unbroken, whatever the provider says";
    // NonSeparable is not the opposite of IsDismantable: an unbroken knife gets no from both. It
    // turns to yes for a broken knife that the provider refuses.
    EXPECT_FALSE(facade.NonSeparable(knife));
    knife.isBroken(true);
    EXPECT_TRUE(facade.IsDismantable(knife));
    dismantle.dismantlable = false;
    EXPECT_FALSE(facade.IsDismantable(knife));
    EXPECT_TRUE(facade.NonSeparable(knife));

    // Allowed again, and the machete is broken too, so its place in the chest is the one reason
    // left to refuse.
    dismantle.dismantlable = true;
    ItemsEntity& machete = Give("chest", 0, "Machete");
    machete.isBroken(true);
    EXPECT_FALSE(facade.IsDismantable(machete)) << "a chest is not carried";
}

TEST_F(Facade, TheRecipeOpensTheBlueprintsWindowAndAnItemWithoutOneOpensNothing) {
    ItemsEntity& rifle = Give("backpack", 0, "Rifle");
    ItemsEntity& wood = Give("backpack", 1, "Wood");
    EXPECT_TRUE(facade.HasRecipe(rifle));
    EXPECT_FALSE(facade.HasRecipe(wood));

    facade.OpenRecipe(rifle);
    ASSERT_EQ(opener.calls.size(), 1u);
    // The window's name is built from its type key, so renaming the class doesn't break the
    // comparison. The ending shows that an argument was passed along.
    EXPECT_EQ(opener.calls[0],
              "Open " + Ui::WindowTypeKey::Of<Ui::Blueprints::BlueprintsWindow>().Name() + " with argument");

    Platform::LogCapture captured;
    facade.OpenRecipe(wood);
    // Still the rifle's call; the wood added none and logged one error instead.
    EXPECT_EQ(opener.calls.size(), 1u);
    EXPECT_EQ(captured.Count(Platform::ELogLevel::Error), 1u);
}

TEST_F(Facade, DoubleClicksActByItemType) {
    struct Case {
        const char* kind;
        EItemType type;
        bool usable;
        bool equippable;
        std::vector<std::string> expected;
    };
    const std::string player = Player.ToString();
    // The first four rows are usable and equippable and still expect nothing, so it is the type
    // that stops them. Weapons, tools and clothes depend on the equippable switch, consumables on
    // the usable flag: the last Soup may be equipped but isn't usable, and nothing happens.
    const std::vector<Case> cases{
        {"Wood", EItemType::Resource, true, true, {}},
        {"Note", EItemType::Quest, true, true, {}},
        {"Nails", EItemType::Modification, true, true, {}},
        {"Stone", EItemType::Dropbox, true, true, {}},
        {"Knife", EItemType::Weapon, false, true, {"Equip Knife"}},
        {"Knife", EItemType::Weapon, false, false, {}},
        {"Axe", EItemType::Tool, false, true, {"Equip Axe"}},
        {"Hat", EItemType::Cloth, false, true, {"Equip Hat"}},
        {"Soup", EItemType::Consumable, true, true, {"sound Soup for " + player, "consume Soup for " + player}},
        {"Soup", EItemType::Consumable, false, true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " as " + Zelk::Storekeeper::ToString(c.type));
        log.clear();
        ItemsEntity& item = Give("backpack", 0, c.kind);
        // Sets the type from the row, whatever type the kind has by itself, so a kind here is
        // little more than a name for the log.
        item.ReplaceItemType(c.type);
        item.isUsable(c.usable);
        equip.equippable = c.equippable;
        doubleClick.OnDoubleClick(Id("backpack", 0));
        EXPECT_EQ(log, c.expected);
        // Frees the cell, as the next row gives its item to the same one.
        manipulator.ClearCell(Id("backpack", 0));
    }
    log.clear();
    // With no item in the cell the click has to pass without a use or an equip.
    doubleClick.OnDoubleClick(Id("backpack", 5)); // an empty cell
    EXPECT_TRUE(log.empty());
}

TEST_F(Facade, TheOtherActionsGoToTheirProviders) {
    ItemsEntity& hat = Give("backpack", 0, "Hat");
    facade.Destroy(hat);
    EXPECT_EQ(destruction.destroyed, 1);
    EXPECT_TRUE(facade.IsDestructible(hat));
    facade.Equip(hat);
    facade.Unequip(hat);
    EXPECT_EQ(log, (std::vector<std::string>{"Equip Hat", "Unequip Hat"}));
    // The fake wrote down both calls but set no owner, and IsEquipped goes by the owner. Adding
    // one below changes the answer.
    EXPECT_FALSE(facade.IsEquipped(hat));
    hat.AddOwner(Player);
    EXPECT_TRUE(facade.IsEquipped(hat));
    facade.Dismantle(hat);
    EXPECT_EQ(dismantle.dismantled, 1);
    EXPECT_FALSE(facade.IsRepairable(hat));
    // The provider's pair comes through with both values in their places.
    EXPECT_EQ(facade.IsPetItemAndPetOnSameLocation(hat), (std::pair<bool, bool>{true, false}));
}

} // namespace

} // namespace ItemUseFacadeTest
