#pragma once

// The backpack offer funnel as its windows and its purchase report it. Only the first showing of a
// kind is followed: once a buy or a close of that kind was counted, its later events are silent.

#include "economy/offers/keys/Database/BackpackOfferElement.h"

class OffersEntity;

namespace Ecs::Analytics {

class IBackpackOfferAnalytics {
public:
    // The stored value that says where the offer window was opened from: the opener stores the name
    // of its EBackpackOfferOpenType here before the window opens.
    static constexpr const char* OpenFromKey = "Offer.Backpack.OpenFrom";

    virtual ~IBackpackOfferAnalytics() = default;

    // A backpack offer window opened; the stored source is read and kept for the purchase.
    virtual void OnOpen(Ui::Offers::Database::EBackpackOfferType type) = 0;
    // A backpack offer was bought; the stored source is sent once and removed.
    virtual void OnBuy(const OffersEntity& offer, Ui::Offers::Database::EBackpackOfferType type) = 0;
    // A backpack offer window closed.
    virtual void OnClose(Ui::Offers::Database::EBackpackOfferType type) = 0;
};

} // namespace Ecs::Analytics
