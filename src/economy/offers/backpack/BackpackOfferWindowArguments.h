#pragma once

// What the backpack offer windows are opened with: the offer ids and, when the deferred queue
// opened them, the message they complete as they close.

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"

#include <tuple>
#include <utility>

class DeferredMessageEntity;

namespace Ui::Offers {

// The message and the one offer of the one-backpack window.
using BackpackOfferMessageArgument = std::pair<DeferredMessageEntity*, TradeImplementation::Assets::OfferId>;
// The two offers of the two-backpacks window.
using TwoBackpacksOfferIds = std::pair<TradeImplementation::Assets::OfferId, TradeImplementation::Assets::OfferId>;
// The message and the two offers of the two-backpacks window.
using TwoBackpacksOfferMessageArgument =
    std::tuple<DeferredMessageEntity*, TradeImplementation::Assets::OfferId, TradeImplementation::Assets::OfferId>;

} // namespace Ui::Offers
