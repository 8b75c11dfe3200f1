/*
 * Adds the trade reporters to the composition registry, pairing each class with a text name in one
 * unconditional function.
 */
#include "economy/store/analytics/CohortAnalytics.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "platform/di/catalog/Registration.h"
#include "services/analytics/reporters/trade/BurglarLootboxAnalytics.h"
#include "services/analytics/reporters/trade/CoinsGetListeners.h"
#include "services/analytics/reporters/trade/PurchaseMonitors.h"
#include "services/analytics/reporters/trade/RaidAnalytics.h"
#include "services/analytics/reporters/trade/TradeReporters.h"

namespace Registries {

// The order here is alphabetical by class, and no entry uses the result of another. A new reporter
// needs its header included above and a line of its own with a name not yet used in this list.
void RegisterTradeAnalytics(Composition::Registry& registry) {
    registry.Add<Ecs::Analytics::BurglarLootboxAnalytics>("BurglarLootboxAnalytics");
    registry.Add<Ecs::Analytics::BuyResourcesAnalytics>("BuyResourcesAnalytics");
    registry.Add<Ecs::Analytics::CohortAnalytics>("CohortAnalytics");
    // The name is not always the class name: this class goes in as "CoinsAnalytics", so a search
    // for one will not find the other.
    registry.Add<Ecs::Analytics::CoinsGetEachAnalytics>("CoinsAnalytics");
    registry.Add<Ecs::Analytics::CoinsGetFullAnalytics>("FullCoinsAnalytics");
    registry.Add<Ecs::Analytics::NewBurglarLootboxAnalyticsSystem>("NewBurglarLootboxAnalyticsSystem");
    registry.Add<Ecs::Analytics::PurchaseAdvertiseAnalyticsMonitor>("PurchaseAdvertiseAnalyticsMonitor");
    registry.Add<Ecs::Analytics::PurchaseAnalyticsMonitor>("PurchaseAnalyticsMonitor");
    // Registered under a name without the word "Analytics" that its class has.
    registry.Add<Ecs::Analytics::PurchaseAnalyticsMonitorProvider>("PurchaseMonitorProvider");
    // The words are swapped against the class name, which keeps this entry apart from the monitor
    // on the next line.
    registry.Add<Ecs::Analytics::PurchaseCurrencyAnalytics>("CurrencyPurchaseAnalytics");
    registry.Add<Ecs::Analytics::PurchaseCurrencyAnalyticsMonitor>("PurchaseCurrencyAnalyticsMonitor");
    registry.Add<Ecs::Analytics::PurchaseDraftAnalyticsMonitor>("PurchaseDraftAnalyticsMonitor");
    registry.Add<Ecs::Analytics::PurchaseDraftFromResourcesAnalyticsMonitor>(
        "PurchaseDraftFromResourcesAnalyticsMonitor");
    registry.Add<Ecs::Analytics::PurchaseDropboxAnalyticsMonitor>("PurchaseDropboxAnalyticsMonitor");
    // Declared with no base class, no kept references and no Injection alias, unlike
    // ReviveAnalytics or StorePurchaseAnalytics.
    registry.Add<Ecs::Analytics::PurchaseGiftAnalytics>("PurchaseGiftAnalytics");
    registry.Add<Ecs::Analytics::PurchaseRepairKitAnalyticsMonitor>("PurchaseRepairKitAnalyticsMonitor");
    registry.Add<Ecs::Analytics::PurchaseResourcesAnalyticsMonitor>("PurchaseResourcesAnalyticsMonitor");
    // Its Injection alias lists the class itself beside its interface, while ReviveAnalytics lists
    // just the interface.
    registry.Add<Ecs::Analytics::RaidAnalytics>("RaidAnalytics");
    registry.Add<Ecs::Analytics::ReviveAnalytics>("ReviveAnalytics");
    registry.Add<Ecs::Analytics::StorePurchaseAnalytics>("StorePurchaseAnalytics");
}

} // namespace Registries
