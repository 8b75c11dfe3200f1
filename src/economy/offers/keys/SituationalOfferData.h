#pragma once

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"

#include <cstdint>
#include <utility>

namespace Ecs::Shared {

// A situational offer that was shown, with the clock timestamp at which its cooldown ends.
struct SituationalOfferData {
    TradeImplementation::Assets::OfferId OfferId;
    std::int64_t ResetTimestamp = 0;

    SituationalOfferData() = default;
    SituationalOfferData(TradeImplementation::Assets::OfferId offerId, std::int64_t resetTimestamp)
        : OfferId(std::move(offerId)), ResetTimestamp(resetTimestamp) {}

    friend bool operator==(const SituationalOfferData&, const SituationalOfferData&) = default;
};

} // namespace Ecs::Shared
