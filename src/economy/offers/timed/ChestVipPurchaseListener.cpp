/*
 * Answers to a single product id and ignores the rest: the chest flag is set first, then the
 * source kept under SourceKey is sent.
 */
#include "economy/offers/timed/ChestVipPurchaseListener.h"

#include "economy/store/cohorts/PurchaseSource.h"
#include "ecs/Shared/SharedContext.h"

#include <string>

namespace Ecs::Offers {

void ChestVipPurchaseListener::OnProductPurchased(const Trade::ProductId& productId) {
    if (productId.Value() != ChestVipProduct) return;
    _shared.isChestVip(true);
    TradeImplementation::SendPurchaseSource(_analytics, std::string(SourceKey), "VIPChest");
}

} // namespace Ecs::Offers
