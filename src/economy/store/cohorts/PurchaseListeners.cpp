/*
 * Reacts to bought products by writing state to the shared context or its player entity, and sends
 * the stored purchase source for the VIP and motorcycle products. Each listener first filters on
 * the product id and ignores the rest, so none relies on another having run. ChestVipInitializer
 * instead derives its flag from the inventory at start.
 */
#include "economy/store/cohorts/PurchaseListeners.h"

#include "core/time/Clock.h"
#include "economy/store/cohorts/PurchaseSource.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/IAnalytics.h"

#include <string>

namespace TradeImplementation {

namespace {

void SendStoredSource(Zelk::Analytics::IAnalytics& analytics, const std::string& key, const std::string& subEvent,
                      const std::string* detail) {
    // Without a stored name nothing is sent. For the key "Offer.Vip" the name is read from
    // "Offer.Vip" and the value from "Offer.Vip.Value".
    if (!analytics.HasValue(key)) return;
    std::string name;
    std::string value;
    analytics.RetrieveValue(key, Zelk::Analytics::OutValue{name}, true);
    analytics.RetrieveValue(key + ".Value", Zelk::Analytics::OutValue{value}, true);
    analytics.Create("PurchaseSource").SubEvent(subEvent);
    if (detail != nullptr) analytics.SubEvent(*detail);
    analytics.SetParameter(name, value).Flush();
}

} // namespace

void SendPurchaseSource(Zelk::Analytics::IAnalytics& analytics, const std::string& key, const std::string& subEvent) {
    SendStoredSource(analytics, key, subEvent, nullptr);
}

void SendPurchaseSource(Zelk::Analytics::IAnalytics& analytics, const std::string& key, const std::string& subEvent,
                        const std::string& detail) {
    SendStoredSource(analytics, key, subEvent, &detail);
}

void MotorcycleAnalytics::SendPurchaseAnalytics() { SendPurchaseSource(_analytics, "Offer.Moto", "Moto"); }

void VipHandler::OnProductPurchased(const Trade::ProductId& productId) {
    if (productId.Value() != VipProduct) return;
    if (SharedEntity* player = _shared.playerEntity()) {
        // The component must exist before SetCustomer turns on the Vip bit; starting from None
        // adds no other bit.
        if (!player->hasCustomer()) player->AddCustomer(Ecs::Shared::ECustomerType::None);
        Ecs::Shared::SharedContextExtensions::SetCustomer(*player, true, Ecs::Shared::ECustomerType::Vip);
    }
    // Sent even when there is no player entity to mark.
    SendPurchaseSource(_analytics, "Offer.Vip", "VIP");
}

void MotorcyclePurchaseListener::OnProductPurchased(const Trade::ProductId& productId) {
    if (productId.Value() != MotorcycleProduct) return;
    _shared.ReplaceMotorcycle(true);
    _analytics.SendPurchaseAnalytics();
}

void ChestVipInitializer::Initialize() {
    // Writes the flag both ways, so a missing item clears it.
    _shared.isChestVip(_inventory.Has(Trade::TradeItemId(std::string(ChestItem))));
}

} // namespace TradeImplementation

namespace Ecs::Shared {

void RefreshLatestPurchaseTimestampListener::OnProductPurchased(const Trade::ProductId& productId) {
    if (!_paid.Has(productId)) return;
    SharedEntity* player = _shared.playerEntity();
    if (player == nullptr) return;
    // ResetCohortSystem measures its three days from this timestamp, so each paid purchase
    // restarts that period.
    player->ReplaceLatestPurchase(static_cast<double>(_clock.Timestamp()));
    player->isPaymentCompliant(true);
}

} // namespace Ecs::Shared
