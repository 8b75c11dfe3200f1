/*
 * Lets a test open the one-backpack and two-backpack offer panels and read the elements they fill.
 * Constructing the world wires the container, creates both window elements and loads both panels.
 * Offer then writes an offer entity with its item, cloth and price rows, OpenOne or OpenTwo passes
 * offer ids to a presenter and shows the panel, and Tap presses an element found by name. A
 * purchase that reaches the purchaser waits there until Answer supplies the result. The Open calls
 * take ids rather than entities, so offers are made first, and time stands still until the test
 * changes it.
 */
#pragma once

// The two backpack offer panels built from their templates under their windows' elements, over a
// small catalogue of backpacks and bonus items, the project's Offers context, the real view data
// and purchase, a purchaser that keeps its answers for the test, and recording analytics.

#include "core/time/Clock.h"
#include "economy/offers/analytics/IBackpackOfferAnalytics.h"
#include "economy/offers/backpack/BackpackOfferBuyProcessor.h"
#include "economy/offers/backpack/BackpackOfferInfoFiller.h"
#include "economy/offers/backpack/BackpackOfferPanelModels.h"
#include "economy/offers/backpack/BackpackOfferPanels.h"
#include "economy/offers/backpack/BackpackOfferPresenters.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/configuration/clothes/ClothItem.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/LogSink.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/RectTransform.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/popups/pools/PopupWidgetPools.h"
#include "ui/framework/simpleui/CanvasProvider.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace BackpackOfferWindowTests {

using Trade::EPurchaseResult;
using Trade::ProductId;
using TradeImplementation::Assets::OfferId;
using Ui::Offers::Database::EBackpackOfferType;

inline Trade::ItemRecord Record(const std::string& id, std::int32_t quantity) {
    return {Trade::TradeItemId(id), Trade::ETradeItemType::Item, "", quantity};
}

// The SKU goes in twice, as a SkuId and as a plain string, and the price text is ready-made, so
// nothing here formats it. Without items the product has an empty outcome, which is how Offer
// makes its price-only rows.
inline TradeImplementation::ProductPtr Paid(const std::string& id, const std::string& sku, const std::string& text,
                                            std::vector<Trade::ItemRecord> items = {}) {
    return std::make_shared<Trade::Product>(
        ProductId(id),
        std::make_shared<Trade::PaidPrice>(Trade::SkuId(sku), sku, Platform::Billing::EProductType::Consumable, text),
        Trade::Outcome(std::move(items)), Trade::Discount());
}

// Keeps every purchase for the test to answer.
struct HeldPurchaser final : TradeImplementation::IProductPurchaser {
    // The table is held by reference and must outlive the purchaser.
    explicit HeldPurchaser(const TradeImplementation::ProductDatabase& table) : products(table) {}
    // The id stays in bought as history, while the callback leaves its list when Answer uses it.
    void Buy(const ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        bought.push_back(id.Value());
        callbacks.push_back(std::move(callback));
    }
    // The quantity is dropped, so buying five of a product leaves one entry, just like a single
    // buy.
    void Buy(const ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, std::move(callback));
    }
    // Needs a waiting purchase, since front() on an empty vector is undefined, and the bought
    // product must be in the table because the result of Get is dereferenced.
    void Answer(EPurchaseResult result) {
        auto callback = std::move(callbacks.front());
        // The callback leaves the list before it runs, so it can start another Buy, which appends
        // to the same vector, without disturbing this call.
        callbacks.erase(callbacks.begin());
        if (callback) callback(*products.Get(ProductId(bought.back())), result);
    }
    const TradeImplementation::ProductDatabase& products;
    std::vector<std::string> bought;
    std::vector<TradeImplementation::PurchaseResultEvent> callbacks;
};

// Opens, buys and closes share one list of strings, so a test can check their order as well as
// their number. The offer given to OnBuy is not recorded.
struct RecordingAnalytics final : Ecs::Analytics::IBackpackOfferAnalytics {
    void OnOpen(EBackpackOfferType type) override { events.push_back("Open." + Ui::Offers::Database::ToString(type)); }
    void OnBuy(const OffersEntity&, EBackpackOfferType type) override {
        events.push_back("Buy." + Ui::Offers::Database::ToString(type));
    }
    void OnClose(EBackpackOfferType type) override {
        events.push_back("Close." + Ui::Offers::Database::ToString(type));
    }
    std::vector<std::string> events;
};

struct FakeClock final : Ecs::IClock {
    float Time() const override { return 0.0f; }
    // The fraction is cut off: the starting 1'700'000'000.25 reads as 1'700'000'000, while
    // RealtimeTimestamp keeps the quarter second.
    std::int64_t Timestamp() const override { return static_cast<std::int64_t>(now); }
    double RealtimeTimestamp() const override { return now; }
    // The duration loses its fraction too, so an offset of 1.9 seconds adds 1.
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    // Seconds left until the timestamp, with a past or present moment giving 0 instead of a
    // negative number. At the starting time, 1'700'000'090 gives 90 and 1'699'999'990 gives 0. The
    // difference has to fit in 32 bits.
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return timestamp > Timestamp() ? static_cast<std::int32_t>(timestamp - Timestamp()) : 0;
    }
    double now = 1'700'000'000.25;
};

// Lookups scan the rows from the front, so if an id is added twice the first row is the one found.
struct FakeItems final : Zelk::Storekeeper::IItemsDatabase {
    // The reference points into rows, so a later Add can reallocate the vector and leave it
    // dangling. An unknown id throws, so ask Has first when unsure.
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
    // The item is its own type: TypeId is a copy of the id.
    void Add(const std::string& id, Zelk::Storekeeper::EItemType type) {
        Zelk::Storekeeper::Item item;
        item.Id = Zelk::Storekeeper::ItemId(id);
        item.TypeId = item.Id;
        item.Type = type;
        rows.push_back(item);
    }
    std::vector<Zelk::Storekeeper::Item> rows;
};

struct FakeClothes final : Storekeeper::Clothes::IClothDatabase {
    using Row = Zelk::Storekeeper::RecordPtr<Storekeeper::Clothes::ClothItem>;
    // The map and the list share one row object. Repeating an id replaces the map entry but leaves
    // the earlier row in the list; BackpackWorld::Offer avoids that by checking the item table
    // first.
    void AddBag(const std::string& id, float slots, float broke) {
        auto cloth = std::make_shared<Storekeeper::Clothes::ClothItem>();
        cloth->TypeId = Ecs::Shared::ECloth::Bag;
        cloth->Parameters.push_back({Storekeeper::Clothes::EClothParameter::InventorySlotsMax, slots, 0});
        cloth->Parameters.push_back({Storekeeper::Clothes::EClothParameter::SlotsBrokeOnDeath, broke, 0});
        byId[id] = cloth;
        all.push_back(cloth);
    }
    // Throws std::out_of_range for an id that was not added, through map::at.
    const Row& Get(const Zelk::Storekeeper::ItemId& id) const override { return byId.at(id.Value()); }
    const std::vector<Row>& All() const override { return all; }
    bool Has(const Zelk::Storekeeper::ItemId& id) const override { return byId.contains(id.Value()); }
    std::vector<Row> GetAllByType(Ecs::Shared::ECloth type) const override {
        std::vector<Row> found;
        for (const Row& row : all)
            if (row->TypeId == type) found.push_back(row);
        return found;
    }
    std::map<std::string, Row> byId;
    std::vector<Row> all;
};

// A tap as the element's click subscribers hear it.
inline void Tap(DuderoEntity& element) {
    // The list is copied first, so a callback may add or remove subscribers without invalidating
    // the loop.
    const auto subscribers = element.onClickedSubscribers().List;
    for (const auto& callback : subscribers) callback(element);
}

// A world stays where it was built: its declared destructor and unique_ptr members leave it
// neither copyable nor movable. The references between its members and the captured this in the
// template builders depend on that.
class BackpackWorld {
public:
    BackpackWorld();
    // The container goes first, while what it was given still exists.
    ~BackpackWorld() { scene.EndScene(); }

    // An offer selling a backpack of that many slots and the bonus items, sold through its discount
    // SKU, with that discount and that many seconds left.
    OffersEntity& Offer(const std::string& id, const std::string& backpack, std::int32_t slots,
                        std::vector<Trade::ItemRecord> bonus, Ecs::Offers::EDiscount discount,
                        std::int64_t secondsLeft);
    DeferredMessageEntity& Message();

    // As the windows open: the argument goes in, then the panel is built (once) and shown.
    void OpenOne(const OfferId& id);
    void OpenOne(DeferredMessageEntity& message, const OfferId& id);
    void OpenTwo(const OfferId& first, const OfferId& second);
    void HideOne();
    void HideTwo();

    // One and Two throw when the element is missing, while FindOne returns null, which suits a
    // check that something is absent.
    DuderoEntity& One(const std::string& name) const;
    DuderoEntity* FindOne(const std::string& name) const;
    DuderoEntity& Two(const std::string& name) const;

    std::size_t Errors() const { return scene.capture.Count(Platform::ELogLevel::Error); }

    ::Contexts contexts;
    ::Shared::OffersContextProvider offers{contexts};
    // Declaration order matters: the purchaser, filler and processor below are initialised from
    // members above them, and members are constructed from top to bottom.
    TradeImplementation::ProductDatabase products;
    TradeImplementation::PaidProductsDatabase paid;
    FakeItems items;
    FakeClothes clothes;
    FakeClock clock;
    Ui::Offers::Database::OfferSettingsDatabase settings;
    Testing::TextTable texts;
    RecordingAnalytics analytics;
    Support::Windows::RecordingWindowOpener windows;
    HeldPurchaser purchaser{products};
    Ui::Offers::BackpackOfferInfoFiller filler{{offers, products, paid, items, clothes, clock}};
    Ui::Offers::BackpackOfferBuyProcessor processor{{offers, {}, analytics, windows, settings}};

    Ui::Offers::BackpackOfferPanelPresenter onePresenter;
    Ui::Offers::TwoBackpacksOfferPanelPresenter twoPresenter;
    Support::Windows::PanelScene scene;
    // The pool and the two models are made in the constructor body, because the pool needs a
    // factory from the container and the one-backpack model needs the pool. Declared after the
    // scene, they are destroyed before it.
    std::unique_ptr<Ui::Popup::ItemWidgetPool> pool;
    std::unique_ptr<Ui::Offers::BackpackOfferPanelModel> oneModel;
    std::unique_ptr<Ui::Offers::TwoBackpacksOfferPanelModel> twoModel;
    DuderoEntity* oneWindow = nullptr;
    DuderoEntity* twoWindow = nullptr;
    Ui::Offers::BackpackOfferPanel* onePanel = nullptr;
    Ui::Offers::TwoBackpacksOfferPanel* twoPanel = nullptr;
};

inline BackpackWorld::BackpackWorld() {
    using Zelk::Storekeeper::EItemType;
    texts.texts["Ui.BackpackOffer.SizeDescription"] = "Holds {0} items";
    // These names can be used in bonus records straight away. Any other bonus id has to be added
    // to the items first, or Get throws for it.
    for (const char* item : {"Wood", "Nails", "Rope", "Bandage", "Knife"}) items.Add(item, EItemType::Resource);

    Platform::Di::Container& container = scene.container;
    // The pool makes its cells in the scene.
    container.BindInstance(scene.engine.host);
    auto cell = container.Bind<Ui::Popup::View::ItemPopupWidget>();
    // The cell is assembled in code instead of loaded: a new scene object gets its RectTransform
    // and then the widget.
    Platform::Di::FromComponentInNewTemplate(cell, [](Platform::Engine::SceneObject& object) {
        object.AddBehaviour<Platform::Ui::RectTransform>();
        object.AddBehaviour<Ui::Popup::View::ItemPopupWidget>();
    });
    // Transient makes a new cell for each request; a shared one would put the same widget in
    // several places of the pool.
    cell.AsTransient();
    container.Bind<Ui::Popup::ItemWidgetFactory>();
    // Resolved only now, after the scene host and the cell binding are in the container. The
    // one-backpack model below takes the pool by reference, so this line has to stay ahead of it.
    pool = std::make_unique<Ui::Popup::ItemWidgetPool>(container.Resolve<Ui::Popup::ItemWidgetFactory>(), scene.dudero,
                                                       *scene.canvases);
    oneModel = std::make_unique<Ui::Offers::BackpackOfferPanelModel>(Ui::Offers::BackpackOfferPanelModelNeeds{
        onePresenter, *pool, filler, offers, purchaser, processor, analytics, windows});
    twoModel = std::make_unique<Ui::Offers::TwoBackpacksOfferPanelModel>(Ui::Offers::TwoBackpacksOfferPanelModelNeeds{
        twoPresenter, filler, offers, purchaser, processor, analytics, windows});

    // The builders are registered under the same addresses that BindPanel uses below, and must be
    // in place before LoadPanel runs at the end of the constructor.
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Offers::BackpackOfferPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Offers::BuildBackpackOfferPanelView(object, scene.tweens, scene.scheduler, clock);
        });
    scene.engine.assets.RegisterTemplate(
        std::string(Ui::Offers::TwoBackpacksOfferPanelAddress), [this](Platform::Engine::SceneObject& object) {
            Ui::Offers::BuildTwoBackpacksOfferPanelView(object, scene.tweens, scene.scheduler, clock);
        });
    container.BindInstance(onePresenter);
    container.BindInstance(twoPresenter);
    container.BindInstance(*oneModel);
    container.BindInstance(*twoModel);
    container.BindInstance<Zelk::Localization::ILocalization>(texts);
    container.BindInstance<Ecs::IClock>(clock);
    scene.BindPanel<Ui::Offers::BackpackOfferPanel>(std::string(Ui::Offers::BackpackOfferPanelAddress));
    scene.BindPanel<Ui::Offers::TwoBackpacksOfferPanel>(std::string(Ui::Offers::TwoBackpacksOfferPanelAddress));
    // Each pair holds the address of a member pointer, so the assignment in the loop fills
    // oneWindow and twoWindow. The names become the middle part of the paths that FindOne and Two
    // search.
    for (auto [window, name] :
         {std::pair{&oneWindow, "BackpackOfferPanel"}, std::pair{&twoWindow, "TwoBackpacksOffer"}}) {
        *window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), name,
                                                                Ecs::Duderos::EUiType::Window);
        (*window)->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
    }
    // Resolving comes after the presenters, models, texts and clock are bound, since the panels
    // are built from the container's bindings.
    onePanel = &container.Resolve<Ui::Offers::BackpackOfferPanel>();
    twoPanel = &container.Resolve<Ui::Offers::TwoBackpacksOfferPanel>();
    // Both panels are loaded here, so the Open methods need only build the hierarchy and show.
    scene.Run(onePanel->LoadPanel());
    scene.Run(twoPanel->LoadPanel());
}

inline OffersEntity& BackpackWorld::Offer(const std::string& id, const std::string& backpack, std::int32_t slots,
                                          std::vector<Trade::ItemRecord> bonus, Ecs::Offers::EDiscount discount,
                                          std::int64_t secondsLeft) {
    // A backpack's row is made on first use, so the slot count of a later offer with the same
    // backpack is ignored: 20 slots and then 30 leaves 20. Two slots are set to break on death.
    if (!items.Has(Zelk::Storekeeper::ItemId(backpack))) {
        items.Add(backpack, Zelk::Storekeeper::EItemType::Cloth);
        clothes.AddBag(backpack, static_cast<float>(slots), 2.0f);
    }
    // The backpack is the first record of the outcome and the bonus items follow in the order
    // given.
    std::vector<Trade::ItemRecord> outcome{Record(backpack, 1)};
    outcome.insert(outcome.end(), bonus.begin(), bonus.end());
    OffersEntity& offer = *contexts.offers().CreateEntity();
    offer.AddOfferId(OfferId(id));
    offer.AddOfferType(Ecs::Offers::EOfferType::Backpack);
    offer.AddProductId(ProductId("Backpack." + id));
    offer.AddSku(Trade::SkuId("sku." + id));
    offer.AddDiscountSku(Trade::SkuId("sku." + id + ".discount"));
    offer.AddDiscount(discount);
    // An absolute time: at the starting clock, 90 seconds left is stored as 1'700'000'090. A
    // negative value makes an offer that has already ended.
    offer.AddOfferEndTime(clock.Timestamp() + secondsLeft);
    offer.AddOfferState(Ecs::Offers::EOfferState::Available);
    // For id "A" the product "Backpack.A" holds the items and is priced by "sku.A.discount". The
    // two paid rows carry no items and supply a price for each SKU: $4.99 for "sku.A.discount" and
    // $9.99 for "sku.A". These prices are fixed and do not follow the discount argument.
    products.Add(ProductId("Backpack." + id), Paid("Backpack." + id, "sku." + id + ".discount", "$4.99", outcome));
    paid.Add(ProductId("Backpack." + id + ".Discount"),
             Paid("Backpack." + id + ".Discount", "sku." + id + ".discount", "$4.99"));
    paid.Add(ProductId("Backpack." + id + ".Regular"), Paid("Backpack." + id + ".Regular", "sku." + id, "$9.99"));
    return offer;
}

inline DeferredMessageEntity& BackpackWorld::Message() {
    DeferredMessageEntity& message = *contexts.deferredMessage().CreateEntity();
    // The number is counted after the creation, so a count of 2 gives id 902. Ids differ as long
    // as no message is destroyed between calls; a falling count could repeat one.
    message.AddId(InstanceId(900 + static_cast<std::int32_t>(contexts.deferredMessage().GetEntities().size())));
    message.isSelfSufficient(true);
    return message;
}

// Leaves the presenter's Message as it is; the overload below is the one that sets it.
inline void BackpackWorld::OpenOne(const OfferId& id) {
    onePresenter.OfferId.Value(id);
    onePanel->BuildHierarchy(scene.dudero, oneWindow);
    scene.Run(onePanel->Show());
}

// Both the id and the message are set before the panel is shown, so it opens with the two
// together.
inline void BackpackWorld::OpenOne(DeferredMessageEntity& message, const OfferId& id) {
    onePresenter.OfferId.Value(id);
    onePresenter.Message.Value(Ui::Offers::HeldBackpackOfferMessage(&message));
    onePanel->BuildHierarchy(scene.dudero, oneWindow);
    scene.Run(onePanel->Show());
}

inline void BackpackWorld::OpenTwo(const OfferId& first, const OfferId& second) {
    twoPresenter.SetOfferIds(first, second);
    twoPanel->BuildHierarchy(scene.dudero, twoWindow);
    scene.Run(twoPanel->Show());
}

inline void BackpackWorld::HideOne() { scene.Run(onePanel->Hide()); }
inline void BackpackWorld::HideTwo() { scene.Run(twoPanel->Hide()); }

// The first BackpackOfferPanel in the path is the window element made in the constructor and the
// second is the panel under it, so the name is given relative to the panel.
inline DuderoEntity* BackpackWorld::FindOne(const std::string& name) const {
    return Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero,
                                                       "Root.BackpackOfferPanel.BackpackOfferPanel." + name);
}

inline DuderoEntity& BackpackWorld::One(const std::string& name) const {
    DuderoEntity* element = FindOne(name);
    if (element == nullptr) throw std::out_of_range(name);
    return *element;
}

// Here the window and panel names differ: TwoBackpacksOffer is the window and
// TwoBackpacksOfferPanel the panel inside it.
inline DuderoEntity& BackpackWorld::Two(const std::string& name) const {
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(
        scene.dudero, "Root.TwoBackpacksOffer.TwoBackpacksOfferPanel." + name);
    if (element == nullptr) throw std::out_of_range(name);
    return *element;
}

} // namespace BackpackOfferWindowTests
