#pragma once

#include "creatures/IOnCreatePlayerListener.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/keys/TradeImplementation/EShopCohortType.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Ecs {
class IClock;
}
namespace Shared {
class OffersContextProvider;
class SharedContextProvider;
} // namespace Shared

namespace Ecs::Offers {

// What OfferController keeps.
struct OfferControllerNeeds {
    ::Shared::OffersContextProvider& _offers;
    ::Shared::SharedContextProvider& _shared;
    const IClock& _clock;
};

// The one controller of the project's timed offers: it refills a group's queue only when it ran dry,
// with every offer of the group that may show then (by Order, equal orders in configuration order,
// so runs repeat), and starts or prepares the offer at its head.
class OfferController final : public IOfferController, private Platform::Di::Keeps<OfferControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOfferController>;

    using Keeps::Keeps;

    // The dequeued offer starts without a second show test.
    OffersEntity* StartNextOffer(EOfferGroup group) override;
    // An id that names no offer is logged as an error and starts nothing.
    OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId& offerId) override;
    OffersEntity* PreparingToStartNextOffer(EOfferGroup group) override;
    // Only the offers marked when called: starting clears the mark.
    void StartReadyOffers() override;
    // False for an id that names no offer.
    bool CanShowOffer(const TradeImplementation::Assets::OfferId& offerId) override;

    // The show test for one offer and a player's cohort and maximum gear score: neither blocked nor
    // current, meant for the cohort (or for all) and Minimum <= gear score < Maximum.
    static bool CanShowOffer(const OffersEntity& offer, TradeImplementation::EShopCohortType cohort,
                             std::int32_t maxGearScore);

private:
    void CheckAndUpdateQueue(EOfferGroup group);
    // The next queued id that names an offer; ids the configuration no longer has (a restored
    // queue) are dropped, each with one error. None when the queue runs out.
    OffersEntity* DequeueNext(EOfferGroup group);
    void Start(OffersEntity& offer);
};

// What StartOffersSystem keeps.
struct StartOffersSystemNeeds {
    IOfferController& _controller;
};

// Starts the offers prepared to start each time the player's body is created in a location.
class StartOffersSystem final : public Games::IOnCreatePlayerListener,
                                private Platform::Di::Keeps<StartOffersSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Games::IOnCreatePlayerListener>;

    using Keeps::Keeps;

    void OnCreatePlayer() override { _controller.StartReadyOffers(); }
};

} // namespace Ecs::Offers
