/*
 * Decides which kind of backpack offer suits the player and passes it to the open part that
 * accepts the source. GetOfferType weighs the kind for the carried backpack's level against the
 * kind of the current offer, which SelectByOffer reads together with whether it was bought.
 * CanOpen and Open both work the kind out anew, so nothing is remembered between the calls.
 */
#include "economy/offers/backpack/BackpackOfferOpener.h"

#include "core/strings/StringExtensions.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/backpack/BackpackOfferOpenParts.h"
#include "economy/offers/backpack/BackpackSelectProviders.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "services/analytics/statistics/IStatistics.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Ui::Offers {

using Database::EBackpackOfferType;

bool BackpackOfferOpener::CanOpen() {
    const SharedEntity* player = _shared.Context().playerEntity();
    // A missing player or one without customer data counts as not VIP. Open does not repeat this
    // test, so callers ask CanOpen first.
    const bool vip = player != nullptr && player->hasCustomer() &&
                     Ecs::Shared::SharedContextExtensions::ContainsCustomer(*player, Ecs::Shared::ECustomerType::Vip);
    return !vip && GetOfferType() != EBackpackOfferType::None;
}

void BackpackOfferOpener::Open(EBackpackOfferOpenType openFrom) {
    const EBackpackOfferType type = GetOfferType();
    if (type == EBackpackOfferType::None) return;
    for (IBackpackOfferOpenPart* part : _parts) {
        // The first part that accepts the source gets the call and ends the loop; a source nobody
        // accepts does nothing.
        if (!part->Accept(openFrom)) continue;
        part->Open(openFrom, type);
        return;
    }
}

EBackpackOfferType BackpackOfferOpener::GetOfferType() {
    const std::int32_t level = _select.SelectByBackpack();
    // Level 0 and levels above the accepted maximum end the choice before the current offer is
    // looked at.
    if (level == 0 || level > _settings.GetAcceptRange().Max) return EBackpackOfferType::None;
    const Database::BackpackOfferElement* byLevel = _settings.FindBackpackByBackpackLevel(level);
    const EBackpackOfferType levelType = byLevel != nullptr ? byLevel->Type : EBackpackOfferType::None;
    const auto [currentType, bought] = SelectByOffer();
    // The enum's own values are compared, so reordering EBackpackOfferType changes which kind
    // wins.
    const EBackpackOfferType best = std::max(levelType, currentType);
    // A bought current kind blocks itself and lower kinds: if the level suggests a lower or equal
    // kind, the result is None. If the level suggests a higher kind, that one is offered although
    // the current one was bought.
    if (best == currentType && bought) return EBackpackOfferType::None;
    return best;
}

std::pair<EBackpackOfferType, bool> BackpackOfferOpener::SelectByOffer() {
    const OffersEntity* offer =
        Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), Ecs::Offers::EOfferType::Backpack);
    if (offer == nullptr) return {EBackpackOfferType::None, false};
    const Database::BackpackOfferElement* element =
        offer->hasSku() ? _settings.FindBackpackBySku(offer->sku().Value) : nullptr;
    const std::string name = element != nullptr ? Database::ToString(element->Type) : std::string();
    // The kind's name fills the {0} of BoughtKey, so it must match the name the purchase counter
    // was written with.
    const bool bought = _statistics.HasEntry(Zelk::Extensions::StringExtensions::FormatFrom(BoughtKey, name));
    return {element != nullptr ? element->Type : EBackpackOfferType::None, bought};
}

} // namespace Ui::Offers
