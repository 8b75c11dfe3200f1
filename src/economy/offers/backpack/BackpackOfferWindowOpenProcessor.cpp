/*
 * Opens the window for a backpack offer choice, coming either from a deferred message or straight
 * from a caller. The primary offer is flagged first, then the ids of the offers that have entities
 * are collected and their end times started, and the number of ids picks the one-backpack or the
 * two-backpacks window. A message travels on with the window arguments, so that hiding the panel
 * can complete it.
 */
#include "economy/offers/backpack/BackpackOfferWindowOpenProcessor.h"

#include "core/time/Clock.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/analytics/IBackpackOfferAnalytics.h"
#include "economy/offers/backpack/BackpackOfferWindow.h"
#include "economy/offers/backpack/TwoBackpacksOfferWindow.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <string>

namespace Ui::Offers {

namespace {
constexpr const char* Tag = "[BackpackOfferWindowOpenProcessor]";
}

void BackpackOfferWindowOpenProcessor::Open(DeferredMessageEntity& message) {
    if (!message.hasBackpackOffer() || message.backpackOffer().Offer == nullptr) {
        D::Error(Tag, "the message " + message.id().Value.ToString() + " holds no backpack offer");
        return;
    }
    const auto& values = message.backpackOffer();
    // The message's own reference keeps the choice alive while the window opens.
    const auto element = values.Offer;
    Open(values.OpenFrom, *element, values.SetActive, values.MaskAsShowed, &message);
}

void BackpackOfferWindowOpenProcessor::Open(EBackpackOfferOpenType openFrom,
                                            const Database::BackpackOfferElement& element, bool setActive,
                                            bool maskAsShowed, DeferredMessageEntity* message) {
    OffersContext& offers = _offers.Context();
    if (OffersEntity* offer =
            Ecs::Offers::OffersContextExtensions::SelectBackpackOffer(offers, element.PrimaryOffer())) {
        // Both flags are set before the offers are counted, so they stay set even when no window
        // opens below.
        if (maskAsShowed) offer->isOfferShowed(true);
        if (setActive) SetActiveOffer(*offer);
    } else {
        D::Error(Tag, "the primary offer of the " + Database::ToString(element.Type) + " choice has no entity");
    }

    _analytics.StoreValue(Ecs::Analytics::IBackpackOfferAnalytics::OpenFromKey, ToString(openFrom));

    _ids.clear();
    for (const Database::BackpackOfferTypeElement& entry : element.Elements) {
        OffersEntity* offer = Ecs::Offers::OffersContextExtensions::SelectBackpackOffer(offers, entry);
        if (offer == nullptr || !offer->hasOfferId()) {
            D::Error(Tag, "an offer of the " + Database::ToString(element.Type) + " choice has no entity");
            continue;
        }
        StartClock(*offer);
        _ids.push_back(offer->offerId().Value);
    }

    using Tarvesk::Windows::EOpenWindowType;
    // What counts is the offers found, not the elements listed: three elements, one of them
    // without an entity, leave two ids and open the two-backpacks window.
    if (_ids.size() != 1 && _ids.size() != 2) {
        // No window would complete a self-sufficient message, and the queue would wait for it for
        // good; left as it is, its handler lets it go.
        D::Error(Tag, "the " + Database::ToString(element.Type) + " choice has " + std::to_string(_ids.size()) +
                          " offers to show; no window opens");
        return;
    }
    // From here a window is sure to be requested, and its panel completes the message on hiding.
    if (message != nullptr) message->isSelfSufficient(true);
    if (_ids.size() == 1) {
        if (message != nullptr)
            _windows.OpenWindow<BackpackOfferWindow>(BackpackOfferMessageArgument{message, _ids[0]},
                                                     EOpenWindowType::Default);
        else
            _windows.OpenWindow<BackpackOfferWindow>(_ids[0], EOpenWindowType::Default);
        return;
    }
    if (message != nullptr)
        _windows.OpenWindow<TwoBackpacksOfferWindow>(TwoBackpacksOfferMessageArgument{message, _ids[0], _ids[1]},
                                                     EOpenWindowType::Default);
    else
        _windows.OpenWindow<TwoBackpacksOfferWindow>(TwoBackpacksOfferIds{_ids[0], _ids[1]}, EOpenWindowType::Default);
}

void BackpackOfferWindowOpenProcessor::SetActiveOffer(OffersEntity& offer) {
    // The former current offer is cleared before the new one is set. If both are the same entity,
    // it is switched off and on again and ends up current; the reverse order would leave it off.
    if (OffersEntity* current = Ecs::Offers::OffersContextExtensions::FindCurrentOffer(
            _offers.Context(), Ecs::Offers::EOfferType::Backpack))
        current->isCurrentOffer(false);
    offer.isCurrentOffer(true);
    StartClock(offer);
}

void BackpackOfferWindowOpenProcessor::StartClock(OffersEntity& offer) {
    // An end time already running is kept, so opening the window again does not prolong the offer,
    // and the second call for an active primary offer changes nothing.
    if (offer.hasOfferEndTime() && offer.offerEndTime().Timestamp != 0) return;
    const std::int64_t duration = offer.hasOfferDuration() ? offer.offerDuration().Value : 0;
    // At timestamp 1000 a duration of 3600 gives an end time of 4600; without a duration the end
    // time is the present moment.
    offer.ReplaceOfferEndTime(_clock.Timestamp() + duration);
}

} // namespace Ui::Offers
