// The unlock popup of a tapped locked cell: its entry for a backpack or a chest, its blocks in order
// (an advert button before the coins button, none for a product bought otherwise) and what each
// button buys.

#include "economy/store/IProduct.h"
#include "ecs/ContextProviders.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "support/items/ContainerWorld.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "support/ui/inventory/InventoryPanelWorld.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/inventory/window/UnlockCells.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace UnlockPopupTest {

namespace {

using Ecs::ContainerCell;
using Ui::Organizers::EContainerCellType;

// Each price is 10, so a coins button's Count is ten times the cells it sells (5 cells give 50, 3
// give 30). Only the purchase method differs between products.
class Price final : public Trade::IPrice {
public:
    explicit Price(Trade::EPurchaseMethod method) : _method(method) {}
    Trade::EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return 10.0; }
    std::string Text() const override { return {}; }

private:
    Trade::EPurchaseMethod _method;
};

// The getters return references into the object, so a product has to outlive whatever keeps its id
// or price. The shared pointers in Aliases see to that.
class Product final : public Trade::IProduct {
public:
    Product(std::string id, Trade::EPurchaseMethod method) : _id(std::move(id)), _price(method) {}
    const Trade::ProductId& Id() const override { return _id; }
    const Trade::IPrice& Price() const override { return _price; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }

private:
    Trade::ProductId _id;
    // The qualified name is needed: inside this class, plain Price finds the member function
    // Price() and not the type.
    UnlockPopupTest::Price _price;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Texts are their keys, but for the cells' button format, which counts.
class Texts final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view key) override {
        return key == "Ui.Buttons.OpenConcreteCells" ? "Open {0}" : std::string(key);
    }
    // The appended slot leaves a place for a number, which the one-key overload gives only to the
    // cells' button format.
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key) + " {0}";
    }
};

// Ignores the alias it is asked for: any alias yields the whole list, in the order the test filled
// it.
class Aliases final : public TradeImplementation::IProductAliasController {
public:
    // The temporary vector dies on return, but the product it pointed to belongs to the products
    // field, so the reference stays good. The list must not be empty here, as front() needs an
    // element.
    const Trade::IProduct& GetProduct(const Trade::ProductAliasId& alias) const override {
        return *GetProducts(alias).front();
    }
    // Hands out borrowed pointers, valid until the products field is cleared or reassigned.
    std::vector<const Trade::IProduct*> GetProducts(const Trade::ProductAliasId&) const override {
        std::vector<const Trade::IProduct*> all;
        for (const auto& product : products) all.push_back(product.get());
        return all;
    }
    std::vector<std::shared_ptr<Product>> products;
};

class UnlockPopup : public ::testing::Test {
protected:
    // Runs after all members are built, so the controller is constructed before this flag is set.
    UnlockPopup() { shared.isPlayer(true); }
    // Makes a new tapped cell on each call. It carries only the cell type and an alias; how many
    // cells are locked comes from the settings on the backpack item or the chest.
    DuderoEntity& Cell(EContainerCellType type) {
        DuderoEntity* cell = dudero.CreateEntity();
        cell->AddContainerCellType(type);
        cell->AddProductAlias(Trade::ProductAliasId("Alias.Cells"));
        return *cell;
    }
    // Creates a backpack container and ties it to its item through the item's instance id. The
    // test hands the controller only the container's id, so this link is what leads to the item's
    // cell settings, icon and purchase target.
    StorekeeperEntity& Inside(const ItemsEntity& item) {
        StorekeeperEntity& inside = *world.factory.Create(4, Ecs::Storekeeper::EContainerType::Backpack);
        const Zelk::Storekeeper::ItemInstanceId& id = item.itemInstanceId().Value;
        inside.AddItemParent(id.Id, id.Target);
        return inside;
    }
    // Names the blocks of the latest popup from top to bottom. At least one popup must have been
    // flushed, or back() has nothing to refer to.
    std::vector<std::string> Blocks() const {
        std::vector<std::string> kinds;
        for (const auto& block : popups.flushed.back().data->Blocks)
            kinds.push_back(Ui::Popup::ToString(block->Type()));
        return kinds;
    }
    // A wrong index throws, from at() when it is past the end or from the reference cast when the
    // block is no button, so the test fails there instead of reading another block.
    Ui::Popup::ButtonPopupBlock& Button(std::size_t index) const {
        return dynamic_cast<Ui::Popup::ButtonPopupBlock&>(*popups.flushed.back().data->Blocks.at(index));
    }
    // Runs the button's actions directly, without looking at its Flag, so even a button whose
    // advert is not ready can be pressed.
    void Press(std::size_t index) const {
        for (const auto& action : Button(index).Actions) action();
    }

    // The controller is handed objects declared from here on, so it has to stay the last member:
    // members are built in declaration order and destroyed in reverse.
    Support::Items::EntityContainerWorld world;
    DuderoContext dudero;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Support::Inventory::RecordingUnlockCells unlocks;
    Aliases aliases;
    PopupTests::RecordingPopupBuilder popups;
    Texts texts;
    Support::Inventory::FakeAdverts adverts;
    Ui::Organizers::UnlockCellsPopupController controller{
        {world.storekeeper, world.items, unlocks, aliases, popups, texts, sharedProvider, adverts}};
};

TEST_F(UnlockPopup, ABackpackOffersOneCellForAnAdvertAndUpToFiveForCoinsAdvertFirst) {
    // Coins are listed before adverts on purpose: the advert button still has to come out above,
    // at index 3 against 4.
    aliases.products = {std::make_shared<Product>("Cells.Coins", Trade::EPurchaseMethod::Currency),
                        std::make_shared<Product>("Cells.Ads", Trade::EPurchaseMethod::Advertise),
                        std::make_shared<Product>("Cells.Paid", Trade::EPurchaseMethod::Paid),
                        std::make_shared<Product>("Cells.Free", Trade::EPurchaseMethod::Free)};
    ItemsEntity& bag = world.itemFactory.Make(Zelk::Storekeeper::ItemId("Cloth.Backpack"));
    // Two rows of the same type add up: 4 + 3 = 7 locked cells, of which the popup offers 5. The
    // settings sit on the item, not on the container that Inside() makes.
    bag.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::Coins, 4}, {EContainerCellType::Coins, 3}}));
    // Must be set before OnUnlock, which builds the popup. The advert button is still added, only
    // with its Flag false.
    adverts.ready = false;
    controller.OnUnlock(Cell(EContainerCellType::Coins), Inside(bag).container().Id);

    // Stops the test if no popup came, since Blocks() and Button() read the last one.
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(popups.flushed[0].showImmediate);
    EXPECT_TRUE(popups.flushed[0].isSingle);
    EXPECT_EQ(Blocks(), (std::vector<std::string>{"Icon", "Text", "Text", "AdvertiseButtonWithIcon", "LastBigButton",
                                                  "CloseButton", "Background"}))
        << "paid and free products add no button";
    const auto& entry = controller.LastEntry();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->LockedCells, 5) << "7 locked, at most 5 offered";
    EXPECT_EQ(entry->Icon, "Cloth.Backpack");
    // Indexes 0 to 2 are the icon and the two texts, so the buttons start at 3.
    EXPECT_EQ(Button(3).Label.Text, "Ui.Buttons.UnlockCellByAds 1");
    EXPECT_EQ(Button(3).Icon, "UiIcons.AdsColorized");
    EXPECT_EQ(Button(3).Style, Ui::Styles::EUiButtonType::BlackOrange);
    EXPECT_FALSE(Button(3).Flag) << "no advert is ready";
    EXPECT_EQ(Button(4).Label.Text, "Open 5");
    EXPECT_EQ(Button(4).Count, 50) << "five times the price";
    EXPECT_EQ(Button(4).SoundId, Audio::SoundId("Coins"));

    // Pressed from the bottom up, so calls[0] is the coins purchase and calls[1] the advert one.
    Press(4);
    Press(3);
    ASSERT_EQ(unlocks.calls.size(), 2u);
    EXPECT_EQ(unlocks.calls[0].Product, "Cells.Coins");
    EXPECT_EQ(unlocks.calls[0].Count, 5);
    // For a backpack the purchase is aimed at the item's instance id, not at the container id
    // given to OnUnlock.
    EXPECT_EQ(unlocks.calls[0].Target, bag.itemInstanceId().Value.ToString());
    EXPECT_EQ(unlocks.calls[1].Product, "Cells.Ads");
    EXPECT_EQ(unlocks.calls[1].Count, 1);
}

TEST_F(UnlockPopup, AChestWithThreeLockedCellsOffersThreeWithTheChestsTexts) {
    aliases.products = {std::make_shared<Product>("Chest.Coins", Trade::EPurchaseMethod::Currency)};
    StorekeeperEntity& chest = *world.factory.Create(6, Ecs::Storekeeper::EContainerType::Shelf);
    // A chest carries its settings on the container itself. Its 3 locked cells are under the limit
    // of 5, so all of them are offered.
    chest.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
        std::vector<ContainerCell>{{EContainerCellType::ChestLockedCell, 3}}));
    controller.OnUnlock(Cell(EContainerCellType::ChestLockedCell), chest.container().Id);
    const auto& entry = controller.LastEntry();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->LockedCells, 3);
    EXPECT_EQ(entry->LocalizationKey, "Ui.Share.OpenChestCells");
    EXPECT_EQ(entry->Icon, "Station.Chest");
    EXPECT_EQ(entry->Container, chest.container().Id);
    // No item stands behind a chest, so the container's id serves as the purchase target below.
    EXPECT_FALSE(entry->ItemInstanceId.has_value());
    EXPECT_EQ(Blocks(),
              (std::vector<std::string>{"Icon", "Text", "Text", "LastBigButton", "CloseButton", "Background"}));
    // With no advert product the coins button moves up to index 3, right after the texts.
    EXPECT_EQ(Button(3).Label.Text, "Open 3");
    EXPECT_EQ(Button(3).Count, 30);
    Press(3);
    ASSERT_EQ(unlocks.calls.size(), 1u);
    EXPECT_EQ(unlocks.calls[0].Target, chest.container().Id.ToString());
    EXPECT_EQ(unlocks.calls[0].Count, 3);
}

// Buttons come by purchase method, largest first, products of one method in the order given; an
// advert button buys one cell, a coins button every locked cell offered.
TEST_F(UnlockPopup, MixedProductsGiveTheirButtonsByMethodAndTiesKeepTheirOrder) {
    using M = Trade::EPurchaseMethod;
    const struct {
        const char* name;
        std::vector<std::pair<const char*, M>> products;
        std::vector<std::string> bought; // product and cells, by button
    } cases[] = {
        {"coins given first",
         {{"Coins.A", M::Currency}, {"Ads.A", M::Advertise}, {"Coins.B", M::Currency}, {"Ads.B", M::Advertise}},
         {"Ads.A 1", "Ads.B 1", "Coins.A 3", "Coins.B 3"}},
        {"free and paid add none",
         {{"Ads.A", M::Advertise}, {"Paid.A", M::Paid}, {"Coins.A", M::Currency}, {"Free.A", M::Free}},
         {"Ads.A 1", "Coins.A 3"}},
        {"coins only, kept in order", {{"Coins.B", M::Currency}, {"Coins.A", M::Currency}}, {"Coins.B 3", "Coins.A 3"}},
    };
    // The fixture is shared by all turns, so the products and recorded calls are emptied each
    // time. The flushed popups may pile up, because the helpers read only the last.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        aliases.products.clear();
        for (const auto& [id, method] : c.products) aliases.products.push_back(std::make_shared<Product>(id, method));
        unlocks.calls.clear();
        StorekeeperEntity& chest = *world.factory.Create(6, Ecs::Storekeeper::EContainerType::Shelf);
        chest.AddCellSettings(std::make_shared<std::vector<ContainerCell>>(
            std::vector<ContainerCell>{{EContainerCellType::ChestLockedCell, 3}}));
        controller.OnUnlock(Cell(EContainerCellType::ChestLockedCell), chest.container().Id);
        const std::size_t firstButton = 3; // after the icon and the two texts
        // Pressing from top to bottom makes the order of the recorded calls the order of the
        // buttons.
        for (std::size_t i = 0; i < c.bought.size(); ++i) Press(firstButton + i);
        std::vector<std::string> bought;
        for (const auto& call : unlocks.calls) bought.push_back(call.Product + " " + std::to_string(call.Count));
        EXPECT_EQ(bought, c.bought);
        // Catches a surplus button, which the presses above would miss. The first case expects 3 +
        // 4 + 2 = 9 blocks, the second 3 + 2 + 2 = 7.
        EXPECT_EQ(Blocks().size(), firstButton + c.bought.size() + 2) << "then the close button and background";
    }
}

} // namespace

} // namespace UnlockPopupTest
