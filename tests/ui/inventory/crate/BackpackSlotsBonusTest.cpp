// A bag's inventory-slots bonus follows its size after every unlock, for the player's bag and a
// pet's bag alike: the owner's sheet has the bag's buffs taken off, then put on with the new size.

#include "ui/inventory/window/BackpackSlotsBonus.h"
#include "character/entities/buffs/AClothBuff.h"
#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/entities/clothes/ClothParameterBuffProvider.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/windows/CommonPanelScene.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/inventory/window/UnlockCells.h"

#include "UnlockReports.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ecs::ContainerCell;
using Ecs::Shared::ECloth;
using Ecs::Umpire::EModification;
using Ui::Organizers::EContainerCellType;

// Answers every purchase at once with success, as the product itself.
class GrantingStore final : public Trade::IStore {
public:
    // No balance is consulted, so the product's price of 10 needs no wallet in the world.
    bool IsAffordable(const Trade::ProductId&) override { return true; }
    // The callback runs before Buy returns, so a test can read the bag straight after OnUnlock
    // with nothing to wait for.
    void Buy(const Trade::ProductId& id, Trade::PurchaseCallback callback) override {
        callback(id, Trade::EPurchaseResult::Success);
    }
    // The quantity is ignored: one call gives one success, whatever number was asked for.
    void Buy(const Trade::ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        callback(id, Trade::EPurchaseResult::Success);
    }
};

// Drops each callback unanswered, so a purchase sent here would not report back and the bag would
// keep its size.
class NoShop final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory) override {}
    void OpenQueued(Callback, Trade::EProductCategory) override {}
    void Open(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void OpenQueued(Callback, const Trade::ProductId&, Tarvesk::Windows::EOpenWindowType) override {}
    void Back() override {}
};

// Joins the two halves of the feature: unlock changes a bag's size, and bonus brings the owner's
// buffs into line with it. The bonus system is run by hand, so a test calls Execute after each
// unlock and before it reads the buffs.
class BackpackSlotsBonus : public ::testing::Test {
protected:
    BackpackSlotsBonus() {
        umpire.InitializeEntityIndices();
        // The 2 in the outcome is what one purchase adds to the bag, so a bag of 10 goes to 12 and
        // then 14.
        products.Add(
            Trade::ProductId("Cells.Two"),
            std::make_shared<PopupTests::PricedProduct>(
                "Cells.Two", 10.0,
                Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Slot"), Trade::ETradeItemType::Currency, {}, 2})));
    }
    // The id given here is the one a bag names as its owner; a bag whose owner has no character is
    // not set up by these tests.
    UmpireEntity& Character(std::int32_t id) {
        UmpireEntity* character = umpire.CreateEntity();
        character->AddId(InstanceId(id));
        // The list starts empty but present, since Queued dereferences it without a check.
        character->AddBuffModifications(std::make_shared<std::vector<Ecs::Umpire::BuffModification>>());
        return *character;
    }
    // Makes a wearable with a size and an owner. The item id is the same for each kind; only the
    // cloth's TypeId tells a bag, a pet's bag and a jacket apart.
    ItemsEntity& Bag(ECloth kind, std::int32_t owner, std::int32_t size) {
        ItemsEntity& bag = world.itemFactory.Make(Zelk::Storekeeper::ItemId("Cloth.Bag"));
        auto cloth = std::make_shared<::Storekeeper::Clothes::ClothItem>();
        cloth->TypeId = kind;
        bag.AddCloth(cloth);
        bag.AddOwner(InstanceId(owner));
        // The cell type here has to match the one the test passes to OnUnlock, Coins.
        bag.AddCellSettings(
            std::make_shared<std::vector<ContainerCell>>(std::vector<ContainerCell>{{EContainerCellType::Coins, 6}}));
        bag.AddBackpackSize(size);
        return bag;
    }
    // The bag's slots buff's amount; -1 without one, or with more than one.
    static float Slots(const ItemsEntity& bag) {
        // The start value shows only if found stays 0; with two matches the last amount is held
        // here but the return below turns it into -1.
        float amount = -1.0f;
        int found = 0;
        for (const auto& buff : *bag.buffs().List) {
            if (buff->Name() != Ui::Organizers::EnlargeBackpackWhenAdvertiseIsWatchedSystem::SlotsBuff) continue;
            ++found;
            // The reference form of dynamic_cast throws std::bad_cast if a buff of this name is of
            // another type, which fails the test instead of reading a wrong amount.
            amount = dynamic_cast<const Ecs::Umpire::AClothBuff&>(*buff).Add();
        }
        return found == 1 ? amount : -1.0f;
    }
    // Keeps only the kinds, in the order they were queued, because the order of removal and
    // addition is what the test is about.
    static std::vector<EModification> Queued(const UmpireEntity& character) {
        std::vector<EModification> kinds;
        for (const auto& modification : *character.buffModifications().List) kinds.push_back(modification.Kind);
        return kinds;
    }

    Support::Items::EntityContainerWorld world;
    UmpireContext umpire;
    ::Storekeeper::Clothes::ClothParameterBuffProvider buffs;
    TradeImplementation::ProductDatabase products;
    GrantingStore store;
    CommonPanels::FakeInventory inventory;
    NoShop shop;
    Support::Inventory::UnlockReports reports;
    // Built from the members above, so it must stay declared after them: members are constructed
    // in declaration order, and reports.report is read here.
    Ui::Organizers::UnlockCellsController unlock{
        {store, products, inventory, shop, world.storekeeper, world.items, reports.report}};
    Ui::Organizers::EnlargeBackpackWhenAdvertiseIsWatchedSystem bonus{{umpire, buffs}, world.items};
};

TEST_F(BackpackSlotsBonus, TheBonusEqualsTheSizeAfterEveryUnlockForTheBagAndThePetsBag) {
    for (const ECloth kind : {ECloth::Bag, ECloth::PetBag}) {
        SCOPED_TRACE(Ecs::Shared::ToString(kind));
        // Each kind gets its own wearer. The first bag stays in the world during the second round,
        // and with a shared owner its modifications would be counted in the pet's list too.
        const std::int32_t owner = kind == ECloth::Bag ? 1 : 2;
        UmpireEntity& wearer = Character(owner);
        ItemsEntity& bag = Bag(kind, owner, 10);
        // The first run has only the size to go by and gives a bonus of 10 before there has been
        // an unlock.
        bonus.Execute();
        EXPECT_EQ(Slots(bag), 10.0f);
        // The sizes are floats because the buff's amount is one. Whole numbers this small are
        // exact in a float, so plain equality holds.
        for (const float size : {12.0f, 14.0f}) {
            // The unlock names the bag by its item instance, so in the second round it reaches the
            // pet's bag and not the first one.
            unlock.OnUnlock(EContainerCellType::Coins, Trade::ProductId("Cells.Two"), bag.itemInstanceId().Value, 1);
            bonus.Execute();
            EXPECT_EQ(bag.backpackSize().Value, static_cast<std::int32_t>(size));
            EXPECT_EQ(Slots(bag), size);
        }
        // A bag without buffs yet has none to take off the first time.
        EXPECT_EQ(Queued(wearer),
                  (std::vector<EModification>{EModification::Add, EModification::Remove, EModification::Add,
                                              EModification::Remove, EModification::Add}));
    }
}

// Each item fails one condition only by its own nature: the jacket has an owner and a size but the
// wrong kind, the loose bag has the right kind and a size but no owner.
TEST_F(BackpackSlotsBonus, OtherClothesAndBagsWithoutAnOwnerKeepTheirBuffs) {
    Character(1);
    ItemsEntity& jacket = Bag(ECloth::Body, 1, 10);
    // Built by hand instead of through Bag, which would give it an owner.
    ItemsEntity& loose = world.itemFactory.Make(Zelk::Storekeeper::ItemId("Cloth.Bag"));
    auto cloth = std::make_shared<::Storekeeper::Clothes::ClothItem>();
    cloth->TypeId = ECloth::Bag;
    loose.AddCloth(cloth);
    loose.AddBackpackSize(8);
    bonus.Execute();
    // Passes both for an item without a buffs component and for one with an empty list; hasBuffs
    // is asked first so that the list is not read when it is absent.
    EXPECT_FALSE(jacket.hasBuffs() && !jacket.buffs().List->empty());
    EXPECT_FALSE(loose.hasBuffs() && !loose.buffs().List->empty());
}

} // namespace
