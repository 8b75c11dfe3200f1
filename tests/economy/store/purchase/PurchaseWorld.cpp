#include "PurchaseWorld.h"

#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/purchase/PaidPurchaser.h"
#include "economy/store/purchase/PurchaseHandlers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/StorageEcsController.h"
#include "platform/billing/BillingClient.h"
#include "platform/billing/FakeBillingStore.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/FakeItems.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"

namespace PurchaseWorld {

namespace {

constexpr const char* Asset = R"({
  "ProductEntries": [
    {"Id": "Pack.Energy", "Price": {"Currency": "Coins", "Price": 100, "Discount": 0.25},
     "Items": [{"Item": "Currency.Energy", "Quantity": 5}]},
    {"Id": "Refill.Coins", "Price": {"Currency": "Energy", "Price": 10},
     "Items": [{"Item": "Currency.Coins", "Quantity": 1}]},
    {"Id": "X", "Price": {"Currency": "Coins", "Price": 10}, "Items": [{"Item": "Currency.Energy", "Quantity": 1}]},
    {"Id": "Ad.Axe", "Price": {"Currency": "Ads", "Price": 3}, "Items": [{"Item": "Axe", "Quantity": 1}]},
    {"Id": "Free.Kit", "Price": {"Currency": "Free"},
     "Items": [{"Item": "Booster.Xp", "Quantity": 1}, {"Item": "Axe", "Quantity": 1}]},
    {"Id": "Free.Booster", "Price": {"Currency": "Free"}, "Items": [{"Item": "Booster.Xp", "Quantity": 2}]},
    {"Id": "Free.Coins", "Price": {"Currency": "Free"}, "Items": [{"Item": "Currency.FreeCoins", "Quantity": 100}]},
    {"Id": "Free.Token", "Price": {"Currency": "Free"}, "Items": [{"Item": "Currency.Token", "Quantity": 5}]},
    {"Id": "Free.Axes", "Price": {"Currency": "Free"}, "Items": [{"Item": "Axe", "Quantity": 5}]},
    {"Id": "Free.Three", "Price": {"Currency": "Free"}, "Items": [{"Item": "Axe", "Quantity": 1},
     {"Item": "Booster.Xp", "Quantity": 1}, {"Item": "Currency.Coins", "Quantity": 5}]},
    {"Id": "Free.Nothing", "Price": {"Currency": "Free"}, "Items": []},
    {"Id": "Gold", "Price": {"Currency": "Paid", "Sku": "Sku.Gold"}, "Items": [{"Item": "Currency.Coins", "Quantity": 500}]},
    {"Id": "Product.Subscription.Default", "Price": {"Currency": "Paid", "Sku": "Sku.Sub"},
     "Items": [{"Item": "Subscription.Default", "Quantity": 1}]}
  ],
  "SkuEntries": [
    {"Id": "Sku.Gold", "Android": "gold", "ProductType": "Consumable", "RealPrice": 4.99},
    {"Id": "Sku.Sub", "Android": "sub", "ProductType": "Subscription", "RealPrice": 9.99},
    {"Id": "Sku.Gold.Offer", "Android": "gold_offer", "ProductType": "Consumable", "RealPrice": 1.99}
  ],
  "TradeItemEntries": [
    {"Id": "Currency.Coins", "Type": "Currency", "Data": "Coins"},
    {"Id": "Currency.Energy", "Type": "Currency", "Data": "Energy"},
    {"Id": "Currency.FreeCoins", "Type": "Currency", "Data": "Coins"},
    {"Id": "Currency.Token", "Type": "Currency", "Data": "Token"},
    {"Id": "Subscription.Default", "Type": "Currency", "Data": "Subscription"},
    {"Id": "Booster.Xp", "Type": "Booster", "Data": "Xp"},
    {"Id": "Axe", "Type": "Item", "Data": "Axe"}
  ],
  "CohortSettingsEntries": [{"Type": "Default", "Features": []}, {"Type": "Payer", "Features": []}],
  "OfferEntries": [{"OfferId": "Offer.Gold", "ProductId": "Gold", "OriginalSku": "Sku.Gold",
                    "DiscountSku": "Sku.Gold.Offer", "Duration": 3600}]
})";

} // namespace

void MemoryInventory::Add(const Trade::TradeItemId& id, std::int32_t quantity) { Slot(id) += quantity; }
// Counts have no floor: removing 5 of an item never written creates its entry and leaves -5.
// Checking that enough is held is up to the caller.
void MemoryInventory::Remove(const Trade::TradeItemId& id, std::int32_t quantity) { Slot(id) -= quantity; }
void MemoryInventory::Set(const Trade::TradeItemId& id, std::int32_t quantity) { Slot(id) = quantity; }

// Reads by scanning instead of going through Slot, so asking about an unknown item gives 0 without
// creating an entry.
std::int32_t MemoryInventory::Count(const Trade::TradeItemId& id) const {
    for (const auto& [item, count] : _items)
        if (item == id) return count;
    return 0;
}

// Tells whether an entry was ever written, not whether any are left: after adding 5 and removing 5
// this is still true while the count is 0.
bool MemoryInventory::Has(const Trade::TradeItemId& id) const {
    for (const auto& [item, count] : _items)
        if (item == id) return true;
    return false;
}

std::vector<std::pair<Trade::TradeItemId, std::int32_t>> MemoryInventory::Items() const { return _items; }

std::int32_t MemoryInventory::Count(const std::string& id) const { return Count(Trade::TradeItemId(id)); }

// Finds the item's count or appends a new one at 0, which keeps the items in first-written order.
// The reference points into the vector, so use it at once: a later append may move the storage.
std::int32_t& MemoryInventory::Slot(const Trade::TradeItemId& id) {
    for (auto& [item, count] : _items)
        if (item == id) return count;
    _items.emplace_back(id, 0);
    return _items.back().second;
}

bool ScriptedAds::IsReadyInterstitial() const { return false; }
bool ScriptedAds::IsReadyRewarded() const { return ready; }
bool ScriptedAds::IsAvailableRewarded() const { return true; }
void ScriptedAds::Initialize() {}
void ScriptedAds::ShowInterstitial() {}
void ScriptedAds::RequestInterstitial() {}
// Nothing is answered here; the purchase stays pending until the test calls End.
void ScriptedAds::ShowRewarded(ShowCallback callback) { showings.push_back(std::move(callback)); }

// Ends the latest showing first and needs at least one to be pending. The callback is moved out
// and removed before it runs, so it may start another showing without disturbing the list it came
// from.
void ScriptedAds::End(Advertising::EShowResult result) {
    ShowCallback callback = std::move(showings.back());
    showings.pop_back();
    callback(result);
}

// Only this overload records whether a callback was passed; the others log just the category or
// product.
void RecordingShop::Open(Callback callback, Trade::EProductCategory category) {
    calls.push_back(std::string(callback ? "Open with callback " : "Open ") + Trade::ToString(category));
}

void RecordingShop::OpenQueued(Callback, Trade::EProductCategory category) {
    calls.push_back("OpenQueued " + Trade::ToString(category));
}

void RecordingShop::Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) {
    calls.push_back("Open " + product.Value());
}

void RecordingShop::OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) {
    calls.push_back("OpenQueued " + product.Value());
}

void RecordingShop::Back() { calls.push_back("Back"); }

// The conditional picks which counter to raise, so each save counts as either forced or merged,
// never both.
void CountingSaves::Save(bool force) { (force ? forced : merged) += 1; }

void RecordingCohort::UpdateCohort(const Trade::IProduct& product) { updated.push_back(product.Id().Value()); }

// A parameter seen for the first time starts at 0, so no setup is needed before counting.
void CountingStatistics::IncrementValue(const std::string& parameter, double value) { counters[parameter] += value; }

// Reads the coins at the moment of the call, so the entry also shows whether the goods had landed
// by then: with 500 coins held, buying Gold logs "Gold coins 500".
void RecordingPurchasedListener::OnProductPurchased(const Trade::ProductId& id) {
    heard.push_back(id.Value() + " coins " + std::to_string(_inventory.Count("Currency.Coins")));
}

std::string Text(EPurchaseResult result) {
    switch (result) {
    case EPurchaseResult::Success:
        return "Success";
    case EPurchaseResult::Failure:
        return "Failure";
    case EPurchaseResult::NotEnoughCurrency:
        return "NotEnoughCurrency";
    }
    // Reached only by a value outside the three named results; having no default case lets
    // compilers warn when a result is added.
    return "?";
}

// Members are built from top to bottom and take references to those above them, so moving one
// above something it uses would hand out an object not yet constructed. Destruction runs in
// reverse, so users go before what they use.
struct Project::Impl {
    // Filled first: the store reads the rows when it is made.
    struct FilledCatalogue : StoreTests::Catalogue {
        FilledCatalogue() { Fill(Asset); }
    } catalogue;
    SharedContext shared;
    StorageContext storageContext;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::StorageContextProvider storageProvider{Platform::Di::byHand, storageContext};
    Support::Items::CountingItemsDatabase items;
    Support::Persistence::MemoryDataService data;
    Trade::StorageEcsController storage{{items, data}, storageProvider, sharedProvider};
    MemoryInventory inventory;
    Platform::Di::SignalBus bus{"Project"};
    // Holds the inventory declared above, whose coin count it reads on each call.
    RecordingPurchasedListener purchased{inventory};
    TradeImplementation::ProductPurchasedHandler handler{{bus, {&purchased}}};
    Support::Analytics::RecordingInventoryAnalytics gains;
    // Shared by all four purchasers, so goods are delivered the same way whichever price was paid.
    TradeImplementation::SplitOutcomeFiller outcome{{inventory, storage, bus, gains}};

    ScriptedAds ads;
    TradeImplementation::RewardedAdvertiseProvider rewarded{ads};
    CountingStatistics statistics;
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    CountingSaves saves;
    RecordingCohort cohort;
    Support::Analytics::RecordingStorePurchaseAnalytics storeReports;
    // Shares its clock with the billing client below, so advancing that one clock in Frames moves
    // both.
    Platform::Billing::FakeBillingStore billingStore{time};
    Platform::Billing::BillingClient billing{billingStore, time};

    TradeImplementation::CurrencyAffordanceChecker currencyChecker{inventory};
    TradeImplementation::AdvertiseAffordanceChecker advertChecker{rewarded};
    TradeImplementation::FreeAffordanceChecker freeChecker;
    TradeImplementation::DefaultAffordanceChecker defaultChecker;
    TradeImplementation::AffordanceCheckerFacade affordance{
        {{&currencyChecker, &advertChecker, &freeChecker, &defaultChecker}}};
    TradeImplementation::AdvertisePurchaser advertPurchaser{rewarded, inventory, outcome, statistics};
    TradeImplementation::CurrencyPurchaser currencyPurchaser{inventory, outcome};
    TradeImplementation::PaidPurchaser paid{
        billing,   catalogue.skus, catalogue.paid,
        outcome,   shared,         cohort,
        analytics, saves,          std::vector<Trade::IRestoredPurchaseListener*>{},
        storeReports};
    TradeImplementation::FreePurchaser freePurchaser{outcome};
    TradeImplementation::PurchasersFacade facade{{{&advertPurchaser, &currencyPurchaser, &paid, &freePurchaser}}};
    // Wraps the facade with the bus. The store is given this proxy and not the facade, which is
    // why its purchases show up in the signal log.
    TradeImplementation::SignalPurchasersProxyFacade proxy{facade, bus};
    TradeImplementation::StoreController store{
        {*catalogue.asset, catalogue.products, affordance, proxy, catalogue.productFactory}};
};

// Members initialise in the order the class declares them: the three logs, then the
// implementation, then the references into it. The references are valid only because the
// implementation is declared before them, and the logs outlive the wiring whose callbacks write to
// them.
Project::Project()
    : _impl(std::make_unique<Impl>()), catalogue(_impl->catalogue), shared(_impl->shared), items(_impl->items),
      storage(_impl->storage), inventory(_impl->inventory), bus(_impl->bus), purchased(_impl->purchased),
      gains(_impl->gains), outcome(_impl->outcome), ads(_impl->ads), statistics(_impl->statistics), time(_impl->time), sent(_impl->sent),
      analytics(_impl->analytics), saves(_impl->saves), cohort(_impl->cohort), storeReports(_impl->storeReports), billingStore(_impl->billingStore),
      currencyChecker(_impl->currencyChecker), advertChecker(_impl->advertChecker), freeChecker(_impl->freeChecker),
      defaultChecker(_impl->defaultChecker), affordance(_impl->affordance), paid(_impl->paid), proxy(_impl->proxy),
      store(_impl->store) {
    // Both contexts need their indices before any purchase can look up or create entities in them.
    shared.InitializeEntityIndices();
    _impl->storageContext.InitializeEntityIndices();
    items.AddKind(Support::Items::Kind("Axe", 1));
    items.AddKind(Support::Items::Kind("Booster.Xp", 10));
    // The subscription captures this project, so the project must stay at one address; its copy
    // operations are deleted. A purchase of Gold that succeeds logs "Gold start" and then "Gold
    // Success".
    bus.Subscribe<Trade::OnPurchaseSignal>([this](const Trade::OnPurchaseSignal& signal) {
        signals.push_back(signal.Product.Value() + (signal.IsComplete ? " " + Text(signal.Result) : " start"));
        // Signals and answers both go into the trace, which keeps their order relative to each
        // other; the separate lists can't show that.
        trace.push_back("signal " + signals.back());
    });
    paid.Initialize();
}

// Runs before any member is destroyed, so the paid purchaser is disposed while the billing client
// and bus it was wired with still exist.
Project::~Project() { paid.Dispose(); }

// The returned callback writes into this project's logs, so the project must outlive any purchase
// still waiting for its answer.
Trade::PurchaseCallback Project::Record() {
    return [this](const Trade::ProductId& id, EPurchaseResult result) {
        answers.push_back(id.Value() + " " + Text(result));
        trace.push_back("answer " + answers.back());
    };
}

void Project::AddBroken(const std::string& id) {
    // The cast makes a type value that names no trade item type. With a free price nothing is
    // charged, so a purchase gets as far as the outcome and throws there.
    Trade::ItemRecord record{Trade::TradeItemId("Odd"), static_cast<Trade::ETradeItemType>(9), "", 1};
    catalogue.products.Add(ProductId(id),
                           std::make_shared<Trade::Product>(ProductId(id), std::make_shared<Trade::FreePrice>(),
                                                            Trade::Outcome(record), Trade::Discount()));
}

// Runs exactly the given number of passes, and none for zero or less. Time moves on before billing
// updates, so each update sees the new frame; the default of 3 passes at 1/30 second covers a
// tenth of a second.
void Project::Frames(int count) {
    for (int i = 0; i < count; ++i) {
        _impl->time.BeginFrame(1.0 / 30.0);
        _impl->billing.Update();
    }
}

} // namespace PurchaseWorld
