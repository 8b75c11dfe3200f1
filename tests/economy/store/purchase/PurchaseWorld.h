#pragma once

// The store of one project over a small catalogue, wired as the trade composition wires it, with
// scripted adverts, the scripted billing store, a mailbox over a project-level Storage context and
// recording stand-ins of the shop, the saves and the cohort.

#include "../StoreFixture.h"
#include "economy/adverts/RewardedAdvertiseProviders.h"
#include "economy/store/IProduct.h"
#include "economy/store/cohorts/CohortHandler.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "economy/store/purchase/PaidPurchaser.h"
#include "economy/store/purchase/ProductPurchasers.h"
#include "economy/store/purchase/PurchaseHandlers.h"
#include "economy/store/purchase/StoreController.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/StorageEcsController.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/billing/BillingClient.h"
#include "platform/billing/FakeBillingStore.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "support/items/FakeItems.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace PurchaseWorld {

using Trade::EPurchaseResult;
using Trade::ProductId;
using Strings = std::vector<std::string>;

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
    {"Id": "Sku.Sub", "Android": "sub", "ProductType": "Subscription", "RealPrice": 9.99}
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
  "CohortSettingsEntries": [{"Type": "Default", "Features": []}, {"Type": "Payer", "Features": []}]
})";

// The trade items' counts in the order first written.
class MemoryInventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { Slot(id) += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { Slot(id) -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { Slot(id) = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        for (const auto& [item, count] : _items)
            if (item == id) return count;
        return 0;
    }
    bool Has(const Trade::TradeItemId& id) const override {
        for (const auto& [item, count] : _items)
            if (item == id) return true;
        return false;
    }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return _items; }
    std::int32_t Count(const std::string& id) const { return Count(Trade::TradeItemId(id)); }

private:
    std::int32_t& Slot(const Trade::TradeItemId& id) {
        for (auto& [item, count] : _items)
            if (item == id) return count;
        _items.emplace_back(id, 0);
        return _items.back().second;
    }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> _items;
};

// Ready when told; keeps each showing's callback for the test to end.
class ScriptedAds final : public Advertising::ANotImplementedAds {
public:
    bool IsReadyInterstitial() const override { return false; }
    bool IsReadyRewarded() const override { return ready; }
    bool IsAvailableRewarded() const override { return true; }
    void Initialize() override {}
    void ShowInterstitial() override {}
    void RequestInterstitial() override {}
    void ShowRewarded(ShowCallback callback) override { showings.push_back(std::move(callback)); }
    void End(Advertising::EShowResult result) {
        ShowCallback callback = std::move(showings.back());
        showings.pop_back();
        callback(result);
    }

    bool ready = true;
    std::vector<ShowCallback> showings;
};

struct RecordingShop final : Ui::IShopOpener {
    void Open(Callback callback, Trade::EProductCategory category) override {
        calls.push_back(std::string(callback ? "Open with callback " : "Open ") + Trade::ToString(category));
    }
    void OpenQueued(Callback, Trade::EProductCategory category) override {
        calls.push_back("OpenQueued " + Trade::ToString(category));
    }
    void Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("Open " + product.Value());
    }
    void OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override {
        calls.push_back("OpenQueued " + product.Value());
    }
    void Back() override { calls.push_back("Back"); }
    Strings calls;
};

struct CountingSaves final : Saves::ISaveBridge {
    void Save(bool force) override { (force ? forced : merged) += 1; }
    int merged = 0;
    int forced = 0;
};

struct RecordingCohort final : TradeImplementation::ICohortHandler {
    void UpdateCohort(const Trade::IProduct& product) override { updated.push_back(product.Id().Value()); }
    Strings updated;
};

struct CountingStatistics final : Support::Analytics::NullStatistics {
    void IncrementValue(const std::string& parameter, double value) override { counters[parameter] += value; }
    std::map<std::string, double> counters;
};

// Remembers every product-purchased call.
struct RecordingPurchasedListener final : TradeImplementation::IProductPurchasedListener {
    explicit RecordingPurchasedListener(const MemoryInventory& inventory) : _inventory(inventory) {}
    void OnProductPurchased(const Trade::ProductId& id) override {
        heard.push_back(id.Value() + " coins " + std::to_string(_inventory.Count("Currency.Coins")));
    }
    Strings heard;

private:
    const MemoryInventory& _inventory;
};

inline std::string Text(EPurchaseResult result) {
    switch (result) {
    case EPurchaseResult::Success:
        return "Success";
    case EPurchaseResult::Failure:
        return "Failure";
    case EPurchaseResult::NotEnoughCurrency:
        return "NotEnoughCurrency";
    }
    return "?";
}

struct Project {
    Project() {
        shared.InitializeEntityIndices();
        storageContext.InitializeEntityIndices();
        items.AddKind(Support::Items::Kind("Axe", 1));
        items.AddKind(Support::Items::Kind("Booster.Xp", 10));
        // The signal log: every purchase signal as "<product> start" or "<product> <result>".
        bus.Subscribe<Trade::OnPurchaseSignal>([this](const Trade::OnPurchaseSignal& signal) {
            signals.push_back(signal.Product.Value() + (signal.IsComplete ? " " + Text(signal.Result) : " start"));
            trace.push_back("signal " + signals.back());
        });
        paid.Initialize();
    }
    ~Project() { paid.Dispose(); }

    // The store's answer to a purchase, as "<product> <result>".
    Trade::PurchaseCallback Record() {
        return [this](const Trade::ProductId& id, EPurchaseResult result) {
            answers.push_back(id.Value() + " " + Text(result));
            trace.push_back("answer " + answers.back());
        };
    }

    // Adds a free product whose outcome holds a record of no known type.
    void AddBroken(const std::string& id) {
        Trade::ItemRecord record{Trade::TradeItemId("Odd"), static_cast<Trade::ETradeItemType>(9), "", 1};
        catalogue.products.Add(ProductId(id),
                               std::make_shared<Trade::Product>(ProductId(id), std::make_shared<Trade::FreePrice>(),
                                                                Trade::Outcome(record), Trade::Discount()));
    }

    // Runs the billing's frames until nothing is due.
    void Frames(int count = 3) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(1.0 / 30.0);
            billing.Update();
        }
    }

    // Filled first: the store reads the rows when it is made.
    struct FilledCatalogue : StoreTests::Catalogue {
        FilledCatalogue() { Fill(Asset); }
    } catalogue;
    SharedContext shared;
    StorageContext storageContext;
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::StorageContextProvider storageProvider{storageContext};
    Support::Items::CountingItemsDatabase items;
    Support::Persistence::MemoryDataService data;
    Trade::StorageEcsController storage{storageProvider, items, data, sharedProvider};
    MemoryInventory inventory;
    Platform::Di::SignalBus bus{"Project"};
    RecordingPurchasedListener purchased{inventory};
    TradeImplementation::ProductPurchasedHandler handler{bus, {&purchased}};
    TradeImplementation::SplitOutcomeFiller outcome{inventory, storage, bus};

    ScriptedAds ads;
    TradeImplementation::RewardedAdvertiseProvider rewarded{ads};
    CountingStatistics statistics;
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    CountingSaves saves;
    RecordingCohort cohort;
    Platform::Billing::FakeBillingStore billingStore{time};
    Platform::Billing::BillingClient billing{billingStore, time};

    TradeImplementation::CurrencyAffordanceChecker currencyChecker{inventory};
    TradeImplementation::AdvertiseAffordanceChecker advertChecker{rewarded};
    TradeImplementation::FreeAffordanceChecker freeChecker;
    TradeImplementation::DefaultAffordanceChecker defaultChecker;
    TradeImplementation::AffordanceCheckerFacade affordance{
        {&currencyChecker, &advertChecker, &freeChecker, &defaultChecker}};
    TradeImplementation::AdvertisePurchaser advertPurchaser{rewarded, inventory, outcome, statistics};
    TradeImplementation::CurrencyPurchaser currencyPurchaser{inventory, outcome};
    TradeImplementation::PaidPurchaser paid{billing, catalogue.skus, catalogue.paid, outcome,
                                            shared,  cohort,         analytics,      saves};
    TradeImplementation::FreePurchaser freePurchaser{outcome};
    TradeImplementation::PurchasersFacade facade{{&advertPurchaser, &currencyPurchaser, &paid, &freePurchaser}};
    TradeImplementation::SignalPurchasersProxyFacade proxy{facade, bus};
    TradeImplementation::StoreController store{*catalogue.asset, catalogue.products, affordance, proxy,
                                               catalogue.productFactory};

    Strings signals;
    Strings answers;
    Strings trace;
};

} // namespace PurchaseWorld
