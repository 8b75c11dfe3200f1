/*
 * Decides at player creation whether the current set offer should open by itself, and if so queues
 * a deferred message that carries its product window. OnCreatePlayer asks IsShowOffer, which
 * rejects a missing or unsuitable offer and then lets the incident check veto it. Show looks the
 * offer up again and relies on none of those checks, so a direct call skips the location and
 * incident rules.
 */
#include "economy/offers/packs/OfferStartupWindow.h"

#include "economy/offers/OffersContextExtensions.h"
#include "economy/store/ProductWindow.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"
#include "startup/scenes/SceneNames.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"

#include <string>

namespace Ui::Offers {

using Ecs::Offers::EOfferType;
namespace Deferred = Ecs::DeferredMessage::DeferredMessageExtensions;

void OfferStartupWindow::OnCreatePlayer() {
    if (IsShowOffer()) Show();
}

void OfferStartupWindow::Show() {
    OffersEntity* offer = Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), EOfferType::Set);
    if (offer == nullptr) return;
    DeferredMessageEntity* message = nullptr;
    // Leaving here comes before the counter and the analytics values, so a message that was not
    // created changes neither.
    if (!Deferred::Create(_deferred, Ecs::DeferredMessage::EDeferredMessageType::Offer, message, true) ||
        message == nullptr)
        return;
    const std::string counter(ShowCountCounter);
    _statistics.IncrementValue(counter, 1.0);
    _analytics.StoreValue(std::string(OpenFromKey), std::string(AutoOpen));
    // Read after the increment, so the stored count takes in this opening.
    _analytics.StoreValue(std::string(OpenFromValueKey), _statistics.GetEntry(counter).Count);
    message->AddOfferType(EOfferType::Set);
    message->isSelfSufficient(true);
    message->AddWindowType(::Ui::WindowTypeKey::Of<TradeImplementation::Ui::ProductWindow>());
    // An offer without a product id is still queued, with its offer type and window type alone.
    if (offer->hasProductId()) message->AddProduct(offer->productId().Value);
    Deferred::Enqueue(_deferred, *message);
}

bool OfferStartupWindow::IsShowOffer() {
    OffersEntity* offer = Ecs::Offers::OffersContextExtensions::FindCurrentOffer(_offers.Context(), EOfferType::Set);
    if (offer == nullptr) return false;
    const bool atBase = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context()).Value() ==
                        Ecs::Databases::LocationName::Base;
    const bool available = offer->hasOfferState() && offer->offerState().State == Ecs::Offers::EOfferState::Available;
    // One of the three is enough: an offer past its first run and no longer Available passes at
    // the base but not elsewhere.
    if (!offer->isFirstRun() && !atBase && !available) return false;
    return !IsIncidentOrMutantAttackFailed();
}

bool OfferStartupWindow::IsIncidentOrMutantAttackFailed() {
    const Plan::LocationId location = Ecs::Shared::SharedContextExtensions::GetPlayerLocation(_shared.Context());
    MapEntity* place = GetEntityWithName(_map.Context(), location.Value());
    // Without a map entity for the location nothing blocks the offer, and the mutant attack test
    // below is not reached.
    if (place == nullptr) return false;
    if (place->hasIncident()) return true;
    // Elsewhere, only an incident on the location itself counts.
    if (location.Value() != Ecs::Databases::LocationName::Base) return false;
    for (IncidentEntity* incident :
         GetEntitiesWithIncidentResultType(_incidents.Context(), Ecs::Incidents::EIncidentResultType::Time)) {
        // Other incident types that ran out of time do not hold the offer back.
        if (incident->hasIncidentType() && incident->incidentType().Type == Ecs::Incidents::EIncidentType::MutantAttack)
            return true;
    }
    return false;
}

} // namespace Ui::Offers
