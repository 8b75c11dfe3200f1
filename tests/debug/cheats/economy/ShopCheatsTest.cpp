// The live offers and the catalogue's products in the cheats popup: which offers are listed, which
// window each opens, and the purchase a product's popup starts.

#include "debug/cheats/economy/ShopCheats.h"
#include "debug/cheats/CheatsPopup.h"
#include "debug/cheats/economy/EconomyCheatsPanel.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/offers/tools/ToolOfferWindow.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/ProductPreviewData.h"
#include "economy/store/ProductWindow.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/core/LogSink.h"
#include "support/economy/MethodProduct.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/hud/options/OptionsPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ShopCheatsTest {

using CheatFixture::Must;
using EconomyCheatsPanel::Handed;
using EconomyCheatsPanel::Labels;
using EconomyCheatsPanel::Press;
using Ecs::Offers::EOfferType;
using TradeImplementation::Ui::ProductPreviewData;
using Header = std::pair<std::string, std::string>;
// The folder's own button shows its name too; the button inside it comes second.
constexpr std::size_t FolderContent = 1;

class Offers : public ::testing::Test {
protected:
    Offers() {
        offers.InitializeEntityIndices();
        cheat.Create(panel.drawer);
    }

    // A null offer id leaves that component off the entity altogether, which is not the same as an
    // empty id. The product id and the type are always added.
    OffersEntity& Offer(const char* offerId, const char* productId, EOfferType type) {
        OffersEntity& offer = Must(offers.CreateEntity());
        if (offerId != nullptr) offer.AddOfferId(TradeImplementation::Assets::OfferId(offerId));
        offer.AddProductId(Trade::ProductId(productId));
        offer.AddOfferType(type);
        return offer;
    }

    Platform::LogCapture logs;
    OffersContext offers;
    Shared::OffersContextProvider provider{Platform::Di::byHand, offers};
    Support::Windows::RecordingWindowOpener opener;
    CheatFixture::Panel panel;
    Ui::Cheats::OffersCheats cheat{opener, panel.popupDrawer, provider};
};

TEST_F(Offers, OnlyOffersWithAnIdAreListedAndAToolOfferOpensTheToolWindow) {
    OffersEntity& tools = Offer("Offer.Tools", "Pack.Tools", EOfferType::Tools);
    // This offer has a product and a type but no offer id, so it must be missing from the list
    // below.
    Offer(nullptr, "Pack.Stray", EOfferType::Set);
    OffersEntity& chest = Offer("Offer.Chest", "Pack.Chest", EOfferType::Chest);

    Press(panel.root, "Offers", FolderContent);
    // The buttons carry product ids, not offer ids, and stand in the order the offers were
    // created.
    EXPECT_EQ(Labels(panel.popupRoot), (std::vector<std::string>{"Pack.Tools", "Pack.Chest"}));
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::CheatsPopupWindow>());
    // The popup's window is handed a pair: its title and the name of its icon.
    EXPECT_EQ(Handed<Header>(opener, 0), (Header{"Offers", "UiIcons.Map"}));

    Press(panel.popupRoot, "Pack.Tools");
    ASSERT_EQ(opener.requests.size(), 2u);
    EXPECT_EQ(opener.requests[1].type, Ui::WindowTypeKey::Of<Ui::Offers::ToolOfferWindow>());
    // The tool window gets a pointer to the very entity, while the product window below gets
    // preview data that leads back to its offer.
    EXPECT_EQ(Handed<OffersEntity*>(opener, 1), &tools);

    Press(panel.popupRoot, "Pack.Chest");
    ASSERT_EQ(opener.requests.size(), 3u);
    EXPECT_EQ(opener.requests[2].type, Ui::WindowTypeKey::Of<TradeImplementation::Ui::ProductWindow>());
    const std::optional<ProductPreviewData> data = Handed<ProductPreviewData>(opener, 2);
    // Fatal when the argument was not of this type, because the lines below read through the
    // optional.
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->ProductId, Trade::ProductId("Pack.Chest"));
    EXPECT_EQ(data->Offer(), &chest);
    EXPECT_FALSE(data->IsAutoOpen);
    for (const auto& request : opener.requests) EXPECT_EQ(request.openType, Tarvesk::Windows::EOpenWindowType::Default);
}

// Every type but Tools takes the product window.
TEST_F(Offers, EveryOtherOfferTypeOpensTheProductWindow) {
    for (const EOfferType type : {EOfferType::Set, EOfferType::Coins, EOfferType::Pet, EOfferType::Backpack,
                                  EOfferType::Lootbox, EOfferType::Situational}) {
        // Cleared each round so that index 0 is the request of the type under test. Tools and
        // Chest are covered by the test above.
        opener.requests.clear();
        OffersEntity& offer = Offer("Offer", "Pack", type);
        // Called directly, so neither the list nor its buttons take part.
        cheat.OpenOffer(offer);
        ASSERT_EQ(opener.requests.size(), 1u);
        EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<TradeImplementation::Ui::ProductWindow>());
        offer.Destroy();
    }
}

// The popup stays open while an offer ends: its button then opens nothing.
TEST_F(Offers, AnOfferThatEndedWhileListedOpensNothing) {
    OffersEntity& offer = Offer("Offer.Chest", "Pack.Chest", EOfferType::Chest);
    Press(panel.root, "Offers", FolderContent);
    // The list is already drawn, so its button outlives the offer it was made for.
    offer.Destroy();
    Press(panel.popupRoot, "Pack.Chest");
    // The one request is the list's own popup from the first press; the second press adds a
    // warning and no window.
    EXPECT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(logs.Count(Platform::ELogLevel::Warning), 1u);
}

TEST_F(Offers, TheOptionsButtonOpensTheOptionsWithoutAnArgument) {
    Press(panel.root, "OptionsWindow");
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(opener.requests[0].type, Ui::WindowTypeKey::Of<Ui::Windows::OptionsWindow>());
    // An empty argument type is how the recorder shows a window opened with nothing handed to it.
    EXPECT_TRUE(opener.requests[0].argumentType.empty());
}

class CountingPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        // Once a purchase has come with a callback this stays true, so a later one without cannot
        // hide it.
        withCallback = withCallback || static_cast<bool>(callback);
    }
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        // Both forms end in the one above, so a purchase is noted once whichever the cheat uses.
        // The quantity is not recorded.
        Buy(id, std::move(callback));
    }
    std::vector<std::string> bought;
    bool withCallback = false;
};

class Products : public ::testing::Test {
protected:
    Products() {
        // The ids are deliberately out of alphabetical order: a sorted list would begin with Axe,
        // so the order test can tell it from the order of adding.
        for (const char* id : {"Coins.Small", "Pack.Big", "Axe"})
            products.Add(Trade::ProductId(id),
                         std::make_shared<Support::Economy::MethodProduct>(id, Trade::EPurchaseMethod::Currency, 10.0));
        cheat.Create(panel.drawer);
    }

    // Reads the newest popup, so at least one must have been flushed; back() on an empty list is
    // undefined.
    const Ui::Popup::PopupData& Shown() const { return Must(popups.flushed.back().data.get()); }
    void PressInPopup(const std::string& label) {
        // Runs all the actions of a button with that exact label. When no button matches it
        // quietly does nothing, so the test checks the labels before it relies on a press having
        // no effect.
        for (const auto& block : Shown().Blocks)
            if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get());
                button && button->Label.Text == label)
                for (const auto& action : button->Actions) action();
    }

    TradeImplementation::ProductDatabase products;
    CountingPurchaser purchaser;
    PopupTests::RecordingPopupBuilder popups;
    Support::Windows::RecordingWindowOpener opener;
    CheatFixture::Panel panel;
    Ui::Cheats::PurchaseCheats cheat{opener, panel.popupDrawer, products, purchaser, popups};
};

TEST_F(Products, EveryProductIsListedInTheCataloguesOrder) {
    Press(panel.root, "Open Products...");
    EXPECT_EQ(Labels(panel.popupRoot), (std::vector<std::string>{"Coins.Small", "Pack.Big", "Axe"}));
    ASSERT_EQ(opener.requests.size(), 1u);
    EXPECT_EQ(Handed<Header>(opener, 0), (Header{"Products", "UiIcons.Map"}));
    // Opening the list asks for no confirmation; that popup belongs to a press on a product.
    EXPECT_TRUE(popups.flushed.empty());
}

TEST_F(Products, OnlyYesBuysThroughThePurchasePathWithNoCallback) {
    Press(panel.root, "Open Products...");
    Press(panel.popupRoot, "Pack.Big");
    // Fatal on a wrong count, because the next lines index the popup and Shown takes the last one.
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_TRUE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    for (const auto& block : Shown().Blocks) {
        // Blocks of different kinds share one list. Sorting them by cast keeps the order within
        // each kind, so Yes must come before No.
        if (auto* text = dynamic_cast<Ui::Popup::TextPopupBlock*>(block.get())) texts.push_back(text->Label.Text);
        if (auto* button = dynamic_cast<Ui::Popup::ButtonPopupBlock*>(block.get()))
            buttons.push_back(button->Label.Text);
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"Buy product: Pack.Big?"}));
    EXPECT_EQ(buttons, (std::vector<std::string>{"Yes", "No"}));

    // The recorder still holds the popup after a press, so both answers can be tried on the same
    // one. No goes first, while an empty list of purchases still proves that it bought nothing.
    PressInPopup("No");
    EXPECT_TRUE(purchaser.bought.empty());
    PressInPopup("Yes");
    EXPECT_EQ(purchaser.bought, (std::vector<std::string>{"Pack.Big"}));
    // Meaningful only after Yes, since the flag starts false and changes only inside Buy.
    EXPECT_FALSE(purchaser.withCallback);
}

} // namespace ShopCheatsTest
