// The where-to-find window's source drawers: what each kind of source shows on its widget and which
// taps lead to the shop.

#include "ui/guidance/where_to_find/WhereToFindDrawers.h"
#include "economy/store/keys/ItemRecord.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "support/services/localization/TextTable.h"
#include "ui/framework/styles/keys/ETextType.h"
#include "ui/framework/windows/common/IShopOpener.h"
#include "ui/framework/windows/keys/EOpenWindowType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace WhereToFindDrawersTest {

using Ui::Styles::ETextType;
using Ui::WhereToFind::EWhereToFindType;
using Ui::WhereToFind::WhereToFindEntry;

// Draws each kind of where-to-find source on one shared element and compares the components it
// leaves there, then taps the source and compares the calls that reach the shop. ShopCalls stands
// in for the shop and turns each call into a line of text, with different words for each way of
// opening, so a wrong overload shows up as a wrong string. The fixture supplies the texts and
// products the drawers look up. A case names its source and expected result, and the drawer is
// found by its type.
class ShopCalls final : public Ui::IShopOpener {
public:
    void Open(Callback, Trade::EProductCategory) override { calls.push_back("category"); }
    void OpenQueued(Callback, Trade::EProductCategory) override { calls.push_back("queued category"); }
    // The line spells out the two arguments that matter: whether a callback came along and whether
    // the window stack is to be cleared. "Open Offer.Planks alone" therefore means no callback and
    // ClearStack.
    void Open(Callback callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType type) override {
        calls.push_back("Open " + product.Value() + (callback ? " with callback" : "") +
                        (type == Tarvesk::Windows::EOpenWindowType::ClearStack ? " alone" : ""));
    }
    void OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("queued " + product.Value());
    }
    void Back() override { calls.push_back("back"); }
    std::vector<std::string> calls;
};

// The texts, shop and products are declared before the drawers, which are built from them, and the
// context before its element.
struct Drawers : ::testing::Test {
    // This body runs after the drawers are constructed, so they have to look up texts and products
    // at drawing time; anything read in their constructors would find empty tables.
    Drawers() {
        texts.texts = {{"Ui.WhereToFind.Shop.Label", "Store"},
                       {"Pack.Survival.Name", "Survival pack"},
                       {"Dropbox.Rare.Name", "Rare box"},
                       {"Station.Workbench.Name", "Workbench"},
                       {"Ui.Share.Lvl", "lvl"},
                       {"Map.Location.City", "Old Town"},
                       {"Npc.Walker", "Walker"}};
        // The product's id and its drop box's id differ on purpose: the icon and name must come
        // from the record, while a tap must open the product.
        AddProduct("Offer.RareBox",
                   {{Trade::TradeItemId(std::string("Dropbox.Rare")), Trade::ETradeItemType::Item, "", 1}});
        // In the catalogue but with no record in its outcome, for the refusal test.
        AddProduct("Offer.Empty", {});
    }
    // The price of 10 coins and the empty discount just complete the product; no expected value
    // depends on them.
    void AddProduct(const std::string& id, std::vector<Trade::ItemRecord> records) {
        products.Add(Trade::ProductId(id), std::make_shared<Trade::Product>(
                                               Trade::ProductId(id),
                                               std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins,
                                                                                      Trade::ECurrencyType::Coins, 10),
                                               Trade::Outcome(std::move(records)), Trade::Discount()));
    }

    DuderoContext dudero;
    // One widget for all cases, as in a strip that is reused, so a drawer must overwrite what the
    // one before it left. The orange of the shop has to turn light green for the pack, and the
    // location's boolean has to be false again for the enemy.
    DuderoEntity& element = *dudero.CreateEntity();
    Testing::TextTable texts;
    ShopCalls shop;
    TradeImplementation::ProductDatabase products;
    Ui::WhereToFind::ShopWhereToFindDrawer shopDrawer{{texts, shop}};
    Ui::WhereToFind::PackWhereToFindDrawer pack{{texts, shop}};
    Ui::WhereToFind::DropboxWhereToFindDrawer dropbox{{texts, shop, products}};
    Ui::WhereToFind::StationWhereToFindDrawer station{{texts}};
    Ui::WhereToFind::LocationWhereToFindDrawer location{{texts}};
    Ui::WhereToFind::EnemyWhereToFindDrawer enemy{{texts}};
};

// One case: the first three fields are the source, the rest is what the widget must hold after
// drawing. Among the cases, flag is true exactly where a tap reaches the shop, and boolean is true
// for the location alone.
struct Drawn {
    EWhereToFindType type = EWhereToFindType::None;
    std::int32_t level = 0;
    std::string target;
    std::string icon;
    std::string key;
    std::string label;
    ETextType color = ETextType::LightGreen;
    bool boolean = false;
    bool flag = false;
    // What a tap on it asks of the shop.
    std::vector<std::string> taps;
};

TEST_F(Drawers, EachKindDrawsItsWidgetAndOnlyTheShopsSourcesLeadOn) {
    // Texts and icons are built from the target. Pack.Survival is its own icon and takes its name
    // from Pack.Survival.Name. Offer.RareBox goes through its first record to Dropbox.Rare, then
    // to Dropbox.Rare.Name. Station.Workbench at level 3 gives the icon Station.Workbench3 and the
    // label "Workbench" + "lvl" + "3". Location.City adds .Preview for its icon and is looked up
    // as Map.Location.City, while Npc.Walker serves unchanged as icon and text key. The shop's
    // icon and label are fixed and do not depend on the target.
    const std::vector<Drawn> cases = {
        {EWhereToFindType::Shop,
         0,
         "Offer.Planks",
         "ShopIcon.Shop",
         "Ui.WhereToFind.Shop.Description",
         "Store",
         ETextType::Orange,
         false,
         true,
         {"Open Offer.Planks alone"}},
        {EWhereToFindType::Pack,
         0,
         "Pack.Survival",
         "Pack.Survival",
         "Ui.WhereToFind.Pack.Description",
         "Survival pack",
         ETextType::LightGreen,
         false,
         true,
         {"Open Pack.Survival alone"}},
        {EWhereToFindType::Dropbox,
         0,
         "Offer.RareBox",
         "Dropbox.Rare",
         "Ui.WhereToFind.Pack.Description",
         "Rare box",
         ETextType::LightGreen,
         false,
         true,
         {"Open Offer.RareBox alone"}},
        // The station's level in its icon and its name line.
        {EWhereToFindType::Station,
         3,
         "Station.Workbench",
         "Station.Workbench3",
         "Ui.WhereToFind.Station.Description",
         "Workbench lvl 3",
         ETextType::LightGreen,
         false,
         false,
         {}},
        {EWhereToFindType::Location,
         4,
         "Location.City",
         "Location.City.Preview",
         "Map.LocationWindow.Status.Dangerous",
         "Old Town",
         ETextType::LightGreen,
         true,
         false,
         {}},
        {EWhereToFindType::Enemy,
         0,
         "Npc.Walker",
         "Npc.Walker",
         "Ui.WhereToFind.Npc.Description",
         "Walker",
         ETextType::LightGreen,
         false,
         false,
         {}},
    };
    Ui::WhereToFind::IWhereToFindDrawer* drawers[] = {&shopDrawer, &pack, &dropbox, &station, &location, &enemy};
    for (const Drawn& c : cases) {
        SCOPED_TRACE(c.target);
        const WhereToFindEntry entry{c.type, c.level, c.target};
        Ui::WhereToFind::IWhereToFindDrawer* drawer = nullptr;
        for (auto* each : drawers)
            if (each->Type() == c.type) drawer = each;
        // Ends the whole test if a kind has no drawer, since the lines below use the pointer.
        ASSERT_NE(drawer, nullptr);
        drawer->Draw(element, entry);
        EXPECT_EQ(element.iconId().Value, c.icon);
        EXPECT_EQ(element.localizationKey().Value, c.key);
        EXPECT_EQ(element.label().Value, c.label);
        EXPECT_EQ(element.colorId().Value, c.color);
        EXPECT_EQ(element.boolean().Value, c.boolean);
        EXPECT_EQ(element.flag().Value, c.flag);
        // Cleared after drawing, so the list holds what this tap caused and nothing from an
        // earlier case.
        shop.calls.clear();
        // A tap is given the source, not the widget, so the drawer must find the product from the
        // entry again.
        drawer->OnClick(entry);
        EXPECT_EQ(shop.calls, c.taps);
    }
    // Only a location shows a level: its danger.
    location.Draw(element, {EWhereToFindType::Location, 7, "Location.City"});
    // The loop has already drawn this location at level 4 on the same element, so 7 shows that
    // drawing again replaces the level.
    EXPECT_EQ(element.level().Value, 7);
}

// A drop-box product must name its drop box: one missing from the catalogue, or one whose outcome
// has no record, is a clear configuration error, never a read of an empty list.
TEST_F(Drawers, ADropboxProductWithoutItsDropBoxIsRefused) {
    // Drawing is the step that needs the record, as the drop box's id gives both icon and name.
    // Offer.Empty is found but has no first record; Offer.Unknown is never added to the catalogue.
    for (const char* product : {"Offer.Empty", "Offer.Unknown"})
        EXPECT_THROW(dropbox.Draw(element, {EWhereToFindType::Dropbox, 0, product}), Platform::Exception) << product;
}

} // namespace WhereToFindDrawersTest
