/*
 * Chooses which timed offer of a group runs next and makes it current. A request refills the
 * group's queue if it has none, then takes the head, which is either started at once or marked
 * ReadyToStart until StartReadyOffers runs. Queues live in the Offers context and hold ids, not
 * entities, so an id is looked up again when it leaves the queue. On this path the show test runs
 * at refill only, against the cohort and gear score read from the Shared context.
 */
#include "economy/offers/timed/OfferController.h"

#include "core/time/Clock.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"

#include <algorithm>
#include <vector>

namespace Ecs::Offers {

using TradeImplementation::EShopCohortType;
using TradeImplementation::Assets::OfferId;

namespace {

struct PlayerStanding {
    EShopCohortType Cohort = EShopCohortType::Default;
    std::int32_t MaxGearScore = 0;
};

// The cohort and maximum gear score of the Shared player; a player not made yet has the defaults.
PlayerStanding StandingOf(SharedContext& shared) {
    // The two values fall back separately: a player with a cohort but no gear score yet keeps the
    // cohort and counts as score 0.
    PlayerStanding standing;
    if (SharedEntity* player = shared.playerEntity()) {
        if (player->hasShopCohort()) standing.Cohort = player->shopCohort().Type;
        if (player->hasMaxGearScore()) standing.MaxGearScore = player->maxGearScore().Value;
    }
    return standing;
}

} // namespace

bool OfferController::CanShowOffer(const OffersEntity& offer, EShopCohortType cohort, std::int32_t maxGearScore) {
    if (offer.isBlocked() || offer.isCurrentOffer()) return false;
    // An offer without a cohort is open to every cohort, the same as one marked All.
    if (offer.hasShopCohort() && offer.shopCohort().Type != EShopCohortType::All && offer.shopCohort().Type != cohort)
        return false;
    // With a minimum of 100 and a maximum of 200, a score of 100 passes and 200 does not, so bands
    // that share a border never both match. Without a maximum there is no upper limit.
    const float score = static_cast<float>(maxGearScore);
    const float minimum = offer.hasMinimumGearScore() ? offer.minimumGearScore().Value : 0.0f;
    if (score < minimum) return false;
    return !offer.hasMaximumGearScore() || score < offer.maximumGearScore().Value;
}

bool OfferController::CanShowOffer(const OfferId& offerId) {
    OffersEntity* offer = GetEntityWithOfferId(_offers.Context(), offerId);
    if (offer == nullptr) return false;
    const PlayerStanding standing = StandingOf(_shared.Context());
    return CanShowOffer(*offer, standing.Cohort, standing.MaxGearScore);
}

void OfferController::CheckAndUpdateQueue(EOfferGroup group) {
    if (group == EOfferGroup::None) return;
    OffersContext& offers = _offers.Context();
    // A group that still has a queue is left alone, so a change of cohort, score or blocking
    // counts only at the next refill.
    if (offers.hasOfferQueues() && offers.offerQueues().Has(group)) return;
    const PlayerStanding standing = StandingOf(_shared.Context());

    std::vector<OffersEntity*> ordered;
    for (OffersEntity* offer : GetEntitiesWithOfferGroup(offers, group)) ordered.push_back(offer);
    // Equal orders keep the order the factory made the offers in, that of the configuration.
    std::sort(ordered.begin(), ordered.end(), [](const OffersEntity* a, const OffersEntity* b) {
        // A missing order counts as 0: orders 2, none and 1 come out as none, 1, 2.
        const int left = a->hasOrder() ? a->order().Value : 0;
        const int right = b->hasOrder() ? b->order().Value : 0;
        if (left != right) return left < right;
        return a->creationIndex() < b->creationIndex();
    });

    std::vector<OfferId> queued;
    for (const OffersEntity* offer : ordered) {
        if (offer->hasOfferId() && CanShowOffer(*offer, standing.Cohort, standing.MaxGearScore))
            queued.push_back(offer->offerId().Value);
    }
    // An empty result is not stored, so the next request for the group runs the test again.
    if (queued.empty()) return;
    if (!offers.hasOfferQueues()) offers.SetOfferQueues({});
    offers.offerQueues().Dictionary.Set(group, std::move(queued));
}

OffersEntity* OfferController::DequeueNext(EOfferGroup group) {
    OffersContext& offers = _offers.Context();
    // Loops only past ids that name no offer. If all of them are dropped the result is null, and
    // the refill waits for the next request.
    while (offers.hasOfferQueues() && offers.offerQueues().Has(group)) {
        const OfferId id = offers.offerQueues().Dequeue(group);
        if (OffersEntity* offer = GetEntityWithOfferId(offers, id)) return offer;
        D::Error("[OfferController]", "The queue of " + ToString(group) + " holds the offer " + id.ToString() +
                                          ", which the configuration no longer has: it is dropped.");
    }
    return nullptr;
}

OffersEntity* OfferController::StartNextOffer(EOfferGroup group) {
    CheckAndUpdateQueue(group);
    OffersEntity* offer = DequeueNext(group);
    if (offer != nullptr) Start(*offer);
    return offer;
}

// Goes around the queue and the show test: the offer starts even if blocked, and an id also
// waiting in a queue stays there.
OffersEntity* OfferController::StartOffer(const OfferId& offerId) {
    OffersEntity* offer = GetEntityWithOfferId(_offers.Context(), offerId);
    if (offer == nullptr) {
        D::Error("[OfferController]", "There is no offer " + offerId.ToString() + " to start.");
        return nullptr;
    }
    Start(*offer);
    return offer;
}

OffersEntity* OfferController::PreparingToStartNextOffer(EOfferGroup group) {
    CheckAndUpdateQueue(group);
    OffersEntity* offer = DequeueNext(group);
    // The id has already left the queue, so this mark is what keeps the offer due to start.
    if (offer != nullptr) offer->isReadyToStart(true);
    return offer;
}

void OfferController::StartReadyOffers() {
    // The marked offers are gathered first because Start clears the mark that the walk tests.
    std::vector<OffersEntity*> ready;
    for (OffersEntity* offer : _offers.Context().GetEntities())
        if (offer->isReadyToStart()) ready.push_back(offer);
    for (OffersEntity* offer : ready) Start(*offer);
}

void OfferController::Start(OffersEntity& offer) {
    offer.isCurrentOffer(true);
    offer.isReadyToStart(false);
    // An offer without a duration ends at the second it starts. One with 3600 started at 1000 ends
    // at 4600.
    const std::int64_t duration = offer.hasOfferDuration() ? offer.offerDuration().Value : 0;
    offer.ReplaceOfferEndTime(_clock.Timestamp() + duration);
    // Replacing end time and state discards what an earlier run left, such as Refused, so the same
    // offer can run again.
    offer.ReplaceOfferState(EOfferState::Available);
}

} // namespace Ecs::Offers
