#pragma once

// Hand-wired: the store's classes over scripted billing and adverts and stand-ins of the shop and saves.

// The store of one project over a small catalogue, wired as the trade composition wires it, with
// scripted adverts, the scripted billing store, a mailbox over a project-level Storage context and
// recording stand-ins of the shop, the saves and the cohort.
//
// The project is wired once in the purchase tests' fixture library; this header names only what
// tests reach, so a test includes the world and what it checks, not every class the store binds.

#include "../StoreFixture.h"
#include "economy/adverts/IAds.h"
#include "economy/store/IProduct.h"
#include "economy/store/IStore.h"
#include "economy/store/cohorts/CohortHandler.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeImplementation/IProductPurchasedListener.h"
#include "economy/store/purchase/StoreController.h"
#include "ecs/Shared/SharedFwd.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/di/Injection.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "ui/framework/windows/common/IShopOpener.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Platform::Billing {
class FakeBillingStore;
}
namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class EngineTime;
}
namespace Support::Analytics {
class RecordingAnalyticsProvider;
}
namespace Support::Items {
class CountingItemsDatabase;
}
namespace Trade {
class IStorage;
}
namespace TradeImplementation {
class PaidPurchaser;
class SplitOutcomeFiller;
} // namespace TradeImplementation
namespace Zelk::Analytics {
class AnalyticsController;
}

namespace PurchaseWorld {

using Trade::EPurchaseResult;
using Trade::ProductId;
using Strings = std::vector<std::string>;

// The trade items' counts in the order first written.
class MemoryInventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override;
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override;
    std::int32_t Count(const Trade::TradeItemId& id) const override;
    bool Has(const Trade::TradeItemId& id) const override;
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override;
    std::int32_t Count(const std::string& id) const;

private:
    std::int32_t& Slot(const Trade::TradeItemId& id);
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> _items;
};

// Ready when told; keeps each showing's callback for the test to end.
class ScriptedAds final : public Advertising::ANotImplementedAds {
public:
    bool IsReadyInterstitial() const override;
    bool IsReadyRewarded() const override;
    bool IsAvailableRewarded() const override;
    void Initialize() override;
    void ShowInterstitial() override;
    void RequestInterstitial() override;
    void ShowRewarded(ShowCallback callback) override;
    void End(Advertising::EShowResult result);

    bool ready = true;
    std::vector<ShowCallback> showings;
};

struct RecordingShop final : Ui::IShopOpener {
    void Open(Callback callback, Trade::EProductCategory category) override;
    void OpenQueued(Callback, Trade::EProductCategory category) override;
    void Open(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override;
    void OpenQueued(Callback, const Trade::ProductId& product, Tarvesk::Windows::EOpenWindowType) override;
    void Back() override;
    Strings calls;
};

struct CountingSaves final : Saves::ISaveBridge {
    void Save(bool force) override;
    int merged = 0;
    int forced = 0;
};

struct RecordingCohort final : TradeImplementation::ICohortHandler {
    void UpdateCohort(const Trade::IProduct& product) override;
    Strings updated;
};

struct CountingStatistics final : Support::Analytics::NullStatistics {
    void IncrementValue(const std::string& parameter, double value) override;
    std::map<std::string, double> counters;
};

// What RecordingPurchasedListener keeps.
struct RecordingPurchasedListenerNeeds {
    const MemoryInventory& _inventory;
};

// Remembers every product-purchased call.
struct RecordingPurchasedListener final : TradeImplementation::IProductPurchasedListener,
                                          private Platform::Di::Keeps<RecordingPurchasedListenerNeeds> {
    using Keeps::Keeps;
    void OnProductPurchased(const Trade::ProductId& id) override;
    Strings heard;
};

std::string Text(EPurchaseResult result);

class Project {
public:
    Project();
    ~Project();
    Project(const Project&) = delete;
    Project& operator=(const Project&) = delete;

    // The store's answer to a purchase, as "<product> <result>".
    Trade::PurchaseCallback Record();

    // Adds a free product whose outcome holds a record of no known type.
    void AddBroken(const std::string& id);

    // Runs the billing's frames until nothing is due.
    void Frames(int count = 3);

    // The signal log: every purchase signal as "<product> start" or "<product> <result>". With the
    // answers and the trace it is declared before the wiring, whose callbacks write them.
    Strings signals;
    Strings answers;
    Strings trace;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    // Filled first: the store reads the rows when it is made.
    StoreTests::Catalogue& catalogue;
    SharedContext& shared;
    Support::Items::CountingItemsDatabase& items;
    Trade::IStorage& storage;
    MemoryInventory& inventory;
    Platform::Di::SignalBus& bus;
    RecordingPurchasedListener& purchased;
    Support::Analytics::RecordingInventoryAnalytics& gains;
    TradeImplementation::SplitOutcomeFiller& outcome;

    ScriptedAds& ads;
    CountingStatistics& statistics;
    Platform::Engine::EngineTime& time;
    Support::Analytics::RecordingAnalyticsProvider& sent;
    Zelk::Analytics::AnalyticsController& analytics;
    CountingSaves& saves;
    RecordingCohort& cohort;
    Support::Analytics::RecordingStorePurchaseAnalytics& storeReports;
    Platform::Billing::FakeBillingStore& billingStore;

    TradeImplementation::CurrencyAffordanceChecker& currencyChecker;
    TradeImplementation::AdvertiseAffordanceChecker& advertChecker;
    TradeImplementation::FreeAffordanceChecker& freeChecker;
    TradeImplementation::DefaultAffordanceChecker& defaultChecker;
    TradeImplementation::AffordanceCheckerFacade& affordance;
    TradeImplementation::PaidPurchaser& paid;
    TradeImplementation::SignalPurchasersProxyFacade& proxy;
    TradeImplementation::StoreController& store;
};

} // namespace PurchaseWorld
