// The tool offer panel built from its own layout under its window's element, over a small
// catalogue, the project's Offers context, a purchaser that keeps its answers for the test and a
// recording window opener.

#include "economy/offers/tools/ToolOfferPanel.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/offers/tools/ToolOfferWindow.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Contexts.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/core/LogSink.h"
#include "support/items/FakeItems.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Offers::EOfferState;
using Trade::EPurchaseResult;
using Trade::ProductId;
using Ui::Offers::Database::ToolOfferElementEntry;

// The SKU is derived from the id: Product.Plain is sold as sku.Product.Plain. The text is what the
// buy button shows, and the items are what the purchase gives.
TradeImplementation::ProductPtr Paid(const std::string& id, const std::string& text,
                                     std::vector<Trade::ItemRecord> items) {
    return std::make_shared<Trade::Product>(
        ProductId(id),
        std::make_shared<Trade::PaidPrice>(Trade::SkuId("sku." + id), "sku." + id,
                                           Platform::Billing::EProductType::Consumable, text),
        Trade::Outcome(std::move(items)), Trade::Discount());
}

// Keeps every purchase for the test to answer.
struct HeldPurchaser final : TradeImplementation::IProductPurchaser {
    // Keeps a reference, so the catalogue must outlive the purchaser; the fixture declares it
    // earlier for that reason.
    explicit HeldPurchaser(const TradeImplementation::ProductDatabase& table) : products(table) {}
    void Buy(const ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        callbacks.push_back(std::move(callback));
    }
    void Buy(const ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        // The number is dropped, so both overloads leave the same trace in the test.
        Buy(id, std::move(callback));
    }
    // Meant for one waiting purchase at a time: it takes the oldest callback but names the product
    // bought last. With nothing waiting there is no callback to take, so a buy must come first.
    void Answer(EPurchaseResult result) {
        auto callback = std::move(callbacks.front());
        // Removed before the call, so a callback that buys again finds the list already in order.
        callbacks.erase(callbacks.begin());
        callback(*products.Get(ProductId(bought.back())), result);
    }
    const TradeImplementation::ProductDatabase& products;
    std::vector<std::string> bought;
    std::vector<TradeImplementation::PurchaseResultEvent> callbacks;
};

// An item of that level.
Zelk::Storekeeper::Item Leveled(const std::string& id, std::int32_t level) {
    Zelk::Storekeeper::Item item = Support::Items::Kind(id, 1);
    // The item is its own type, so a lookup by type id and one by item id name the same thing.
    item.TypeId = item.Id;
    item.Level = level;
    return item;
}

// A tap as the element's click subscribers hear it.
void Tap(DuderoEntity& element) {
    // A copy of the list, so that a callback may add or remove subscribers during the loop without
    // disturbing it.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

// The number in each text is the point's index, which lets Rows() show both which points were
// drawn and in what order.
std::vector<ToolOfferElementEntry> Points(int count) {
    std::vector<ToolOfferElementEntry> points;
    for (int i = 0; i < count; ++i)
        points.push_back({"Icon.Point." + std::to_string(i), "Offer.Spade.Point." + std::to_string(i)});
    return points;
}

// Builds the real panel, model and presenter, with test doubles only at the edges: purchases,
// windows and items. A test adds an offer, opens the panel on its product, taps elements by path
// and reads back the offer state and the counters of the window opener.
class ToolOffer : public ::testing::Test {
protected:
    ToolOffer() {
        // The only item kind known here; its level 3 is what the stars show for the default
        // outcome.
        items.AddKind(Leveled("Spade", 3));
        Platform::Di::Container& container = scene.container;
        // Registered before the panel is loaded, because loading asks the assets for the template
        // at this address, and this callback then fills in the object.
        scene.engine.assets.RegisterTemplate(
            std::string(Ui::Offers::ToolOfferPanelAddress), [this](Platform::Engine::SceneObject& object) {
                Ui::Offers::BuildToolOfferPanelView(object, scene.tweens, scene.scheduler);
            });
        model = std::make_unique<Ui::Offers::ToolOfferPanelModel>(Ui::Offers::ToolOfferPanelModelNeeds{
            presenter, settings, scene.dudero, windows, offers, purchaser, products, items});
        // The presenter and model are bound as existing instances, so the panel resolved below
        // shares them with the test instead of getting its own.
        container.BindInstance(presenter);
        container.BindInstance(*model);
        scene.BindPanel<Ui::Offers::ToolOfferPanel>(std::string(Ui::Offers::ToolOfferPanelAddress));
        // The name given here is part of every path that Element() looks up, as in
        // Root.ToolOffer.Panel.Header.
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "ToolOffer",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        panel = &container.Resolve<Ui::Offers::ToolOfferPanel>();
        // Runs the load to its end, so each test starts with a loaded panel that has not been
        // shown.
        scene.Run(panel->LoadPanel());
    }
    // Ends the scene while the model, presenter and other members still exist, since those are
    // destroyed only after this body.
    ~ToolOffer() override { scene.EndScene(); }

    // A spade offer of that many selling points, its product giving those records.
    OffersEntity& Offer(int points, std::vector<Trade::ItemRecord> outcome = {
                                        {Trade::TradeItemId("Spade"), Trade::ETradeItemType::Item, "", 1}}) {
        Ui::Offers::Database::ToolProductSettingsEntry entry;
        entry.Type = Storekeeper::Tools::EToolType::Spade;
        entry.Id = ProductId("Product.Tool.Spade");
        entry.Icon = "Icon.Spade";
        entry.Header = "Offer.Spade.Header";
        entry.Description = "Offer.Spade.Description";
        entry.Elements = Points(points);
        settings.Tools.push_back(entry);
        // The product is added once. A later call with the same id keeps the first outcome and
        // ignores its own, while the settings entry and the offer are made anew.
        if (!products.Has(entry.Id)) products.Add(entry.Id, Paid(entry.Id.Value(), "$1.99", std::move(outcome)));
        OffersEntity& offer = *contexts.offers().CreateEntity();
        offer.AddProductId(entry.Id);
        offer.AddOfferState(EOfferState::Available);
        return offer;
    }
    // One whole showing: the product is set first, then the elements are built under the window,
    // then the showing is run to its end. Another showing of the same panel needs Hide() in
    // between.
    void Open(const ProductId& product) {
        panel->Open(product);
        panel->BuildHierarchy(scene.dudero, window);
        scene.Run(panel->Show());
    }
    void Hide() { scene.Run(panel->Hide()); }

    DuderoEntity& Element(const std::string& name) const {
        DuderoEntity* element =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.ToolOffer.Panel" + name);
        // A wrong path fails the test with the missing name, where a null pointer would only crash
        // it. Names start with a dot because they are appended to the panel's own path.
        if (element == nullptr) throw std::out_of_range(name);
        return *element;
    }
    // Each row: "-" hidden, else its icon and key.
    std::vector<std::string> Rows() const {
        std::vector<std::string> rows;
        // Goes over every row the panel has, not only the filled ones, so a row left visible by
        // mistake shows up in the comparison.
        for (int i = 0; i < Ui::Offers::ToolOfferPanel::Rows; ++i) {
            DuderoEntity& row = Element(".Elements.Row" + std::to_string(i));
            rows.push_back(!row.isVisible() ? "-" : row.iconId().Value + " " + row.localizationKey().Value);
        }
        return rows;
    }
    std::size_t Errors() const { return scene.capture.Count(Platform::ELogLevel::Error); }

    ::Contexts contexts;
    ::Shared::OffersContextProvider offers{contexts};
    TradeImplementation::ProductDatabase products;
    Support::Items::CountingItemsDatabase items;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Support::Windows::RecordingWindowOpener windows;
    HeldPurchaser purchaser{products};
    Ui::Offers::ToolOfferPanelPresenter presenter;
    Support::Windows::PanelScene scene;
    // Created in the constructor body, after the scene is complete. Being declared after the
    // scene, it is also destroyed before it.
    std::unique_ptr<Ui::Offers::ToolOfferPanelModel> model;
    DuderoEntity* window = nullptr;
    Ui::Offers::ToolOfferPanel* panel = nullptr;
};

// Three points fill rows 0 to 2, and rows 3 and 4 are hidden rather than left empty. The star
// level 3 comes from the item the product gives, not from the settings.
TEST_F(ToolOffer, DrawsTheProductAndShowsThreePointsInTheFirstThreeOfFiveRows) {
    OffersEntity& offer = Offer(3);
    Open(offer.productId().Value);
    EXPECT_EQ(Element(".Header").localizationKey().Value, "Offer.Spade.Header");
    EXPECT_EQ(Element(".Description").localizationKey().Value, "Offer.Spade.Description");
    EXPECT_EQ(Element(".Icon").iconId().Value, "Icon.Spade");
    EXPECT_EQ(Element(".UiButton").label().Value, "$1.99");
    EXPECT_EQ(Element(".Stars").level().Value, 3);
    EXPECT_EQ(presenter.ToolType.Value(), Storekeeper::Tools::EToolType::Spade);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"Icon.Point.0 Offer.Spade.Point.0", "Icon.Point.1 Offer.Spade.Point.1",
                                                "Icon.Point.2 Offer.Spade.Point.2", "-", "-"}));
    EXPECT_EQ(Errors(), 0u);
}

TEST_F(ToolOffer, AProductWithoutToolSettingsIsAConfigurationError) {
    // The product is in the catalogue with a price, so the missing tool settings are the only
    // thing that can fail. The exception leaves through the assignment to the presenter's
    // property, which means the model handles the change at once and not in a later frame.
    products.Add(ProductId("Product.Plain"), Paid("Product.Plain", "$0.99", {}));
    panel->BuildHierarchy(scene.dudero, window);
    EXPECT_THROW(presenter.Product.Value(ProductId("Product.Plain")), Platform::Exception);
}

TEST_F(ToolOffer, ClosingRefusesTheOfferAndGoesBackOneWindow) {
    OffersEntity& offer = Offer(2);
    Open(offer.productId().Value);
    // Closing counts as a refusal, not as a neutral exit: the state changes although nothing was
    // bought.
    Tap(Element(".OuterCloseButton"));
    EXPECT_EQ(offer.offerState().State, EOfferState::Refused);
    EXPECT_EQ(windows.backs, 1);
    EXPECT_EQ(windows.roots, 0);
    EXPECT_TRUE(purchaser.bought.empty());
}

TEST_F(ToolOffer, ASuccessfulPurchaseMarksItBoughtAndGoesToTheRoot) {
    OffersEntity& offer = Offer(2);
    Open(offer.productId().Value);
    Tap(Element(".UiButton"));
    ASSERT_EQ(purchaser.bought, std::vector<std::string>{"Product.Tool.Spade"});
    // The tap alone changes nothing; the offer stays available until the purchase is answered.
    EXPECT_EQ(offer.offerState().State, EOfferState::Available);
    purchaser.Answer(EPurchaseResult::Success);
    EXPECT_EQ(offer.offerState().State, EOfferState::Bought);
    EXPECT_EQ(windows.roots, 1);
    EXPECT_EQ(windows.backs, 0);
}

TEST_F(ToolOffer, APurchaseThatDoesNotSucceedRefusesIt) {
    for (EPurchaseResult result : {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency}) {
        // The panel and scene live through both passes, so the old offer, its settings entry and
        // the counters are cleared by hand. The catalogue is kept, and Offer() copes with the
        // product already being there.
        contexts.offers().DestroyAllEntities();
        settings.Tools.clear();
        windows = {};
        OffersEntity& offer = Offer(1);
        Open(offer.productId().Value);
        Tap(Element(".UiButton"));
        purchaser.Answer(result);
        EXPECT_EQ(offer.offerState().State, EOfferState::Refused) << static_cast<int>(result);
        EXPECT_EQ(windows.backs, 1);
        EXPECT_EQ(windows.roots, 0);
        // Ends this showing before the next pass opens the panel again.
        Hide();
    }
}

// The button works once per showing, even after a failed answer. Purchases counted: 1 after the
// first tap, still 1 after the second and after the tap that follows the failure, then 2 once the
// panel was hidden and opened again.
TEST_F(ToolOffer, ASecondTapBeforeTheAnswerBuysNothingMoreUntilTheNextShowing) {
    OffersEntity& offer = Offer(1);
    Open(offer.productId().Value);
    Tap(Element(".UiButton"));
    Tap(Element(".UiButton"));
    EXPECT_EQ(purchaser.bought.size(), 1u);
    purchaser.Answer(EPurchaseResult::Failure);
    Tap(Element(".UiButton"));
    EXPECT_EQ(purchaser.bought.size(), 1u);
    Hide();
    Open(offer.productId().Value);
    Tap(Element(".UiButton"));
    EXPECT_EQ(purchaser.bought.size(), 2u);
}

// The empty outcome has no item to take a level from, so the stars fall back to 0 and the panel
// still opens. The one error names the product, so that the faulty entry can be found from the
// log.
TEST_F(ToolOffer, AProductThatGivesNothingShowsNoStarsWithOneError) {
    OffersEntity& offer = Offer(1, {});
    Open(offer.productId().Value);
    EXPECT_EQ(Element(".Stars").level().Value, 0);
    EXPECT_EQ(Errors(), 1u);
    // Stops the test here if nothing was logged, since back() on an empty list is undefined.
    ASSERT_FALSE(scene.capture.Lines().empty());
    EXPECT_NE(scene.capture.Lines().back().text.find("Product.Tool.Spade"), std::string::npos);
}

// A null offer and an entity without a product id are both refused with the same exception type,
// before any panel is involved.
TEST_F(ToolOffer, TheWindowShowsTheOffersProductAndRefusesAnOfferWithoutOne) {
    Ui::Offers::ToolOfferWindow toolWindow;
    EXPECT_EQ(toolWindow.Name(), "ToolOffer");
    OffersEntity* none = nullptr;
    EXPECT_THROW(toolWindow.Open(none), Platform::Exception);
    OffersEntity& bare = *contexts.offers().CreateEntity();
    EXPECT_THROW(toolWindow.Open(&bare), Platform::Exception);
}

} // namespace
