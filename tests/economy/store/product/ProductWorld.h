/*
 * Lets a test play the shop, the clock and the player for two panels that run on in-memory data.
 * The ProductWorld constructor fills the basic tables, registers the templates, binds everything
 * into the scene's container and loads both panels, but builds no elements yet. A test then adds
 * what it needs with Offer or Message and calls Open, which builds the elements, hands over the
 * argument and shows the panels in that order. Elements are found by path with Preview or Buy and
 * clicked with Tap. A purchase that reaches HeldStore stays pending until the test calls Answer.
 * The panels' models and states are wired to members of the same world, so member order matters.
 */
#pragma once

// The product window's two panels built from their templates under a window element, over a small
// catalogue, the project's Offers context and recording services.

#include "core/time/Clock.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/IShopHelper.h"
#include "economy/store/IStore.h"
#include "economy/store/product/OfferAnalytics.h"
#include "economy/store/product/ProductModels.h"
#include "economy/store/product/ProductPanel.h"
#include "economy/store/product/ProductPanelStates.h"
#include "economy/store/product/ProductPresenters.h"
#include "economy/store/product/ProductPreviewPanel.h"
#include "economy/store/product/ProductReferencesProvider.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "economy/store/purchase/IBuyNotificator.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/configuration/ConsumableItem.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/CompoundAnalyticsProvider.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ProductWindowTests {

using Trade::EPurchaseResult;
using Trade::ProductId;
using TradeImplementation::ProductPtr;

// The price is always in coins and undiscounted. With no items given the outcome is empty, so the
// product grants nothing.
inline ProductPtr Coins(const std::string& id, std::int32_t amount, std::vector<Trade::ItemRecord> items = {}) {
    return std::make_shared<Trade::Product>(ProductId(id),
                                            std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemId("Currency.Coins"),
                                                                                   Trade::ECurrencyType::Coins, amount),
                                            Trade::Outcome(std::move(items)), Trade::Discount());
}

// The same sku string is passed twice, once as the typed id and once as plain text. The shown
// price is the literal text, so "$1.99" is never computed or formatted from a number.
inline ProductPtr Paid(const std::string& id, const std::string& sku, const std::string& text) {
    return std::make_shared<Trade::Product>(
        ProductId(id),
        std::make_shared<Trade::PaidPrice>(Trade::SkuId(sku), sku, Platform::Billing::EProductType::Consumable, text),
        Trade::Outcome(), Trade::Discount());
}

inline Trade::ItemRecord Record(const std::string& id, std::int32_t quantity) {
    return {Trade::TradeItemId(id), Trade::ETradeItemType::Item, "", quantity};
}

// Keeps every purchase's callback for the test to answer.
struct HeldStore final : Trade::IStore {
    bool IsAffordable(const ProductId&) override { return true; }
    // Only records the request; nothing is granted and no result is reported here. A test can
    // therefore look at the panels while the purchase is still pending.
    void Buy(const ProductId& id, Trade::PurchaseCallback callback) override {
        bought.push_back(id.Value());
        callbacks.push_back(std::move(callback));
    }
    // The quantity is dropped, so buying five leaves one id and one callback, exactly like buying
    // one.
    void Buy(const ProductId& id, std::int32_t, Trade::PurchaseCallback callback) override {
        Buy(id, std::move(callback));
    }
    // Needs at least one held callback, since front() on an empty vector is undefined. Callbacks
    // are answered oldest first: after two purchases, the first call answers the first one.
    void Answer(EPurchaseResult result) {
        // The callback is moved out and its slot erased before it runs, because it may start
        // another purchase. That would push into this same vector and could reallocate it under a
        // callback still stored there.
        auto callback = std::move(callbacks.front());
        callbacks.erase(callbacks.begin());
        callback(ProductId(bought.back()), result);
    }
    // A log that only grows: Answer removes the callback but keeps the id, so a test can still
    // check what was bought afterwards.
    std::vector<std::string> bought;
    std::vector<Trade::PurchaseCallback> callbacks;
};

// Only SetRequest leaves a trace. IsWait stays false whatever was requested, so code that asks it
// never sees a purchase in progress.
struct RecordingNotice final : TradeImplementation::IBuyNotificator {
    bool IsWait() const override { return false; }
    void SetMessage(const std::string&, TradeImplementation::EBuyTargetStorage) override {}
    void SetRequest(const ProductId& product) override { requests.push_back(product.Value()); }
    void Clear() override {}
    std::vector<std::string> requests;
};

// The crossed-out prices by product, "0" for the rest.
struct FakeShopHelper final : Ui::Store::IShopHelper {
    // Returns a reference to the member, so a caption set by the test is what earlier callers see
    // too. The arguments do not affect it.
    const std::string& GetCaption(std::string_view, std::int32_t) override { return caption; }
    std::int32_t GetPackLevel(const Trade::IProduct&) const override { return 0; }
    std::string GetFakePrice(const Trade::IProduct& product) const override {
        const auto found = fake.find(product.Id().Value());
        return found != fake.end() ? found->second : std::string("0");
    }
    std::map<std::string, std::string> fake;
    std::string caption;
};

// Time stands still until the test changes it. The fields are independent: moving now forward
// leaves realtime as it was, so a test that needs both to advance must set both.
struct FakeClock final : Ecs::IClock {
    float Time() const override { return 0.0f; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return realtime; }
    // The cast drops the fraction: with now at 1,000,000 an offset of 2.9 gives 1,000,002.
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return now + static_cast<std::int64_t>(duration);
    }
    // Never negative. With now at 1,000,000, the timestamp 1,003,600 gives 3600, while 1,000,000
    // or anything earlier gives 0. The difference has to fit in 32 bits.
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return timestamp > now ? static_cast<std::int32_t>(timestamp - now) : 0;
    }
    std::int64_t now = 1'000'000;
    double realtime = 5000.5;
};

struct FakeItems final : Zelk::Storekeeper::IItemsDatabase {
    // Returns a reference into rows, which a later Add can invalidate when the vector grows, so
    // add items before anything keeps such a reference. If an id was added twice the first row
    // wins. An unknown id throws with the id as its text.
    const Zelk::Storekeeper::Item& Get(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : rows)
            if (item.Id == id) return item;
        throw std::out_of_range(id.Value());
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return rows; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override {
        for (const auto& item : rows)
            if (item.Id == id) return true;
        return false;
    }
    void Add(const std::string& id, Zelk::Storekeeper::EItemType type, Zelk::Storekeeper::EGrade grade,
             std::int32_t level) {
        Zelk::Storekeeper::Item item;
        item.Id = Zelk::Storekeeper::ItemId(id);
        item.Type = type;
        item.Grade = grade;
        item.Level = level;
        rows.push_back(item);
    }
    std::vector<Zelk::Storekeeper::Item> rows;
};

// The map serves lookups by id and the vector keeps the order of adding; both share the same row
// object. Adding an id again replaces it in the map but leaves the old row in the vector. Get
// throws std::out_of_range for an unknown id, through map::at.
struct FakeConsumables final : Storekeeper::IConsumableItemsDatabase {
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::ConsumableItem>;
    const Row& Get(const Zelk::Storekeeper::ItemId& id) const override { return rows.at(id.Value()); }
    const std::vector<Row>& All() const override { return all; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return rows.contains(id.Value()); }
    void Add(const std::string& id, Storekeeper::EConsumable type) {
        auto row = std::make_shared<Storekeeper::ConsumableItem>();
        row->Type = type;
        rows[id] = row;
        all.push_back(row);
    }
    std::map<std::string, Row> rows;
    std::vector<Row> all;
};

// No product has pictures.
struct NoReferences final : TradeImplementation::Ui::IProductReferencesProvider {
    bool Has(const ProductId&, TradeImplementation::Ui::EProductReferenceType) const override { return false; }
    // There is no sprite to return a reference to, so it throws. Code that asks without checking
    // Has first fails the test at once.
    const TradeImplementation::Ui::SpriteLoad&
    GetSprite(const ProductId&, TradeImplementation::Ui::EProductReferenceType) const override {
        throw std::out_of_range("no sprite");
    }
};

// A tap as the element's click subscribers hear it.
inline void Tap(DuderoEntity& element) {
    // Iterates over a copy, because a callback may subscribe or unsubscribe while the click is
    // being handled. Changes to the list therefore take effect from the next tap.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

class ProductWorld {
public:
    ProductWorld();
    // The container goes first, while what it was given still exists.
    ~ProductWorld() { scene.EndScene(); }

    // Builds both panels under the window's element once, as the prebuilt window does.
    void Build();
    void Show();
    void Hide();
    // As the window opens: the argument, then the showing.
    void Open(const TradeImplementation::Ui::ProductPreviewData& data);
    void Open(DeferredMessageEntity* message);

    DuderoEntity& Preview(const std::string& name) const;
    DuderoEntity& Buy(const std::string& name) const;

    OffersEntity& Offer(const std::string& id, Ecs::Offers::EOfferType type, Ecs::Offers::EDiscount discount);
    DeferredMessageEntity& Message();

    std::size_t Warnings() const { return scene.capture.Count(Platform::ELogLevel::Warning); }
    std::size_t Errors() const { return scene.capture.Count(Platform::ELogLevel::Error); }

    ::Contexts contexts;
    ::Shared::OffersContextProvider offers{contexts};
    // Two separate catalogues: the default state reads products, the offer state reads paid. A
    // product put in the wrong one is not found by the state that needs it.
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    TradeImplementation::ProductSettingsDatabase settingsTable;
    Ui::Offers::Database::OfferSettingsDatabase offerSettings;
    FakeItems items;
    FakeConsumables consumables;
    NoReferences references;
    FakeShopHelper helper;
    HeldStore store;
    RecordingNotice notice;
    FakeClock clock;
    Support::Analytics::EntryStatistics statistics;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::CompoundAnalyticsProvider compound{{&sent}};
    Platform::Engine::EngineTime time;
    Zelk::Analytics::AnalyticsController analytics{compound, time};
    TradeImplementation::OfferAnalytics offerAnalytics{{statistics, analytics}};
    Support::Windows::RecordingWindowOpener windows;

    TradeImplementation::Ui::ProductPanelPresenter presenter;
    TradeImplementation::Ui::ProductPreviewPresenter previewPresenter;
    // The states are given members declared above them, and the model below is given pointers to
    // both states. Members are constructed in declaration order, so keep this sequence when adding
    // one.
    TradeImplementation::Ui::OfferProductPanelState offerState{
        {presenter, previewPresenter, paid, store, windows, statistics, analytics, offerAnalytics, notice, clock}};
    TradeImplementation::Ui::DefaultProductPanelState defaultState{
        {presenter, previewPresenter, products, store, windows}, {&helper}};
    TradeImplementation::Ui::ProductPanelModel model{{presenter}, {&offerState, &defaultState}};

    Support::Windows::PanelScene scene;
    // Declared after scene because it takes the scene's scheduler. It is thus destroyed before
    // scene, although the scene's container is bound to it, which is why the destructor ends the
    // scene in its body, ahead of any member.
    TradeImplementation::Ui::ProductPreviewModel previewModel{
        {previewPresenter, products, settingsTable, references, windows, scene.scheduler}};
    DuderoEntity* window = nullptr;
    // Both panels are resolved from the container and only pointed to here, so the pointers must
    // not be used once the scene has ended.
    TradeImplementation::Ui::ProductPreviewPanel* preview = nullptr;
    TradeImplementation::Ui::ProductPanel* panel = nullptr;
};

inline ProductWorld::ProductWorld() {
    using Zelk::Storekeeper::EGrade;
    using Zelk::Storekeeper::EItemType;
    // Covers just the two grades of the items added below. A test that adds an item of another
    // grade has to add its colour as well.
    offerSettings.ItemsStyle = {{EGrade::Common, Platform::Color{0.5f, 0.5f, 0.5f, 1.0f}},
                                {EGrade::Rare, Platform::Color{0.0f, 0.0f, 1.0f, 1.0f}}};
    // Offer puts three of "Wood" into each coin pack, so this id must stay the same in both
    // places.
    items.Add("Wood", EItemType::Resource, EGrade::Common, 0);
    items.Add("Cloth.Jacket", EItemType::Cloth, EGrade::Rare, 2);

    // Registration only stores the builders, and it must come before LoadPanel. The lambdas keep
    // this world's address, so the world must stay where it was constructed.
    scene.engine.assets.RegisterTemplate(
        std::string(TradeImplementation::Ui::ProductPanelAddress), [this](Platform::Engine::SceneObject& object) {
            TradeImplementation::Ui::BuildProductPanelView(object, scene.tweens, scene.scheduler, clock);
        });
    scene.engine.assets.RegisterTemplate(std::string(TradeImplementation::Ui::ProductPreviewPanelAddress),
                                         [this](Platform::Engine::SceneObject& object) {
                                             TradeImplementation::Ui::BuildProductPreviewPanelView(object, scene.tweens,
                                                                                                   scene.scheduler);
                                         });
    Platform::Di::Container& container = scene.container;
    container.BindInstance(presenter);
    container.BindInstance(previewPresenter);
    container.BindInstance(model);
    container.BindInstance(previewModel);
    container.BindInstance(offers);
    // The interface is named explicitly so that the binding is made under it and not under the
    // recording class. The two item databases below are bound the same way.
    container.BindInstance<Tarvesk::Windows::IWindowOpener>(windows);
    container.BindInstance<Zelk::Storekeeper::IItemsDatabase>(items);
    container.BindInstance<Storekeeper::IConsumableItemsDatabase>(consumables);
    container.BindInstance(offerSettings);
    scene.BindPanel<TradeImplementation::Ui::ProductPreviewPanel>(
        std::string(TradeImplementation::Ui::ProductPreviewPanelAddress));
    scene.BindPanel<TradeImplementation::Ui::ProductPanel>(std::string(TradeImplementation::Ui::ProductPanelAddress));
    window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "OffersPreview",
                                                           Ecs::Duderos::EUiType::Window);
    window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    // Resolving comes after all bindings, since the panels' dependencies are taken from the
    // container.
    preview = &container.Resolve<TradeImplementation::Ui::ProductPreviewPanel>();
    panel = &container.Resolve<TradeImplementation::Ui::ProductPanel>();
    scene.Run(preview->LoadPanel());
    scene.Run(panel->LoadPanel());
}

inline void ProductWorld::Build() {
    preview->BuildHierarchy(scene.dudero, window);
    panel->BuildHierarchy(scene.dudero, window);
}

inline void ProductWorld::Show() {
    scene.Run(preview->Show());
    scene.Run(panel->Show());
}

inline void ProductWorld::Hide() {
    scene.Run(preview->Hide());
    scene.Run(panel->Hide());
}

// Already includes Build, so do not call Build beforehand. To show the panels again after Hide,
// use Show. The argument goes to the buying panel only, once its elements exist and before it is
// shown.
inline void ProductWorld::Open(const TradeImplementation::Ui::ProductPreviewData& data) {
    Build();
    panel->OnWindowOpen(data);
    Show();
}

inline void ProductWorld::Open(DeferredMessageEntity* message) {
    Build();
    panel->OnWindowOpen(message);
    Show();
}

// The name is appended to a fixed path, whose "OffersPreview" part is the window name set in the
// constructor. A missing element throws with the name asked for; before Build, nothing exists
// under the window, so every lookup throws.
inline DuderoEntity& ProductWorld::Preview(const std::string& name) const {
    DuderoEntity* element =
        Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.OffersPreview.ProductPreviewPanel." + name);
    if (element == nullptr) throw std::out_of_range(name);
    return *element;
}

inline DuderoEntity& ProductWorld::Buy(const std::string& name) const {
    DuderoEntity* element =
        Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.OffersPreview.ProductPanel." + name);
    if (element == nullptr) throw std::out_of_range(name);
    return *element;
}

// Creates the entity and the catalogue rows it refers to. For the id "A", "Pack.A" goes to
// products at 10 coins with 3 Wood, "Pack.A.A" goes to paid under "sku.A.discount" at $1.99, and
// "Pack.A.Full" goes to paid under "sku.A" at $3.99. Use a different id for each offer, as the
// rows' keys are derived from it.
inline OffersEntity& ProductWorld::Offer(const std::string& id, Ecs::Offers::EOfferType type,
                                         Ecs::Offers::EDiscount discount) {
    OffersEntity& offer = *contexts.offers().CreateEntity();
    offer.AddOfferId(TradeImplementation::Assets::OfferId(id));
    offer.AddOfferType(type);
    offer.AddOfferGroup(Ecs::Offers::EOfferGroup::Regular);
    offer.AddProductId(ProductId("Pack." + id));
    offer.AddDiscountProductId(ProductId("Pack." + id + "." + id));
    offer.AddSku(Trade::SkuId("sku." + id));
    offer.AddDiscountSku(Trade::SkuId("sku." + id + ".discount"));
    offer.AddDiscount(discount);
    offer.AddRefuseCondition(Ecs::Offers::EOfferRefuseCondition::Show);
    // One hour from the fake clock's current value, so set clock.now before calling. Moving it
    // forward by 3600 or more afterwards makes GetTimeOffset return 0 for this offer.
    offer.AddOfferEndTime(clock.now + 3600);
    offer.AddOfferState(Ecs::Offers::EOfferState::Available);
    offer.AddIconId("Offer.Icon." + id);
    offer.isCurrentOffer(true);
    offer.isFirstRun(true);
    products.Add(ProductId("Pack." + id), Coins("Pack." + id, 10, {Record("Wood", 3)}));
    paid.Add(ProductId("Pack." + id + "." + id), Paid("Pack." + id + "." + id, "sku." + id + ".discount", "$1.99"));
    paid.Add(ProductId("Pack." + id + ".Full"), Paid("Pack." + id + ".Full", "sku." + id, "$3.99"));
    return offer;
}

inline DeferredMessageEntity& ProductWorld::Message() {
    DeferredMessageEntity& message = *contexts.deferredMessage().CreateEntity();
    // The entity is created before the count is taken, so it counts itself: the first message in
    // an empty context gets 901, the next 902.
    message.AddId(InstanceId(900 + static_cast<std::int32_t>(contexts.deferredMessage().GetEntities().size())));
    message.isSelfSufficient(true);
    return message;
}

} // namespace ProductWindowTests
