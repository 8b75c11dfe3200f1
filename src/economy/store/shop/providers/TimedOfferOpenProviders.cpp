/*
 * Lists, sells and refreshes the shop deals backed by offer entities. Methods that need the offer
 * look it up again instead of keeping a pointer, so one that ended since the shelf was drawn comes
 * back as null and is handled on the spot. IsAvailable decides the listing, and TryUpdate returns
 * true when the shop should redraw. Set and pet presses go through one purchase helper, while the
 * backpack press goes to its opener. The clock rules are shared, so a timed deal stops running in
 * the same second it counts as run out.
 */
#include "economy/store/shop/providers/TimedOfferOpenProviders.h"

#include "ai/npc/entities/NpcContextProvider.h"
#include "ai/npc/keys/NpcIdConstant.h"
#include "core/time/Clock.h"
#include "economy/offers/IBackpackOfferOpener.h"
#include "economy/offers/OffersContextExtensions.h"
#include "economy/offers/keys/EBackpackOfferOpenType.h"
#include "economy/offers/keys/EOfferState.h"
#include "economy/offers/keys/EOfferType.h"
#include "economy/store/shop/ShopBuyProcessor.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "services/analytics/IAnalytics.h"
#include "services/logging/D.h"

#include <algorithm>
#include <string>

namespace Ui::Store {

using Ecs::Offers::EOfferType;
namespace Offers = Ecs::Offers::OffersContextExtensions;

namespace TimedOffers {

// Accepts null, so a lookup result can be passed straight in. This is not the exact opposite of
// HasRunOut: an offer without an end time is neither running nor run out.
bool IsRunning(const OffersEntity* current, const Ecs::IClock& clock) {
    if (current == nullptr || !current->hasOfferState() || !current->hasOfferEndTime()) return false;
    // End − now > 0, compared without the subtraction, which could overflow.
    return current->offerState().State == Ecs::Offers::EOfferState::Available &&
           current->offerEndTime().Timestamp > clock.Timestamp();
}

// With an end time of 1000, a clock at 999 gives false and at 1000 gives true, just as IsRunning
// turns false.
bool HasRunOut(const OffersEntity& current, const Ecs::IClock& clock) {
    // Whole seconds: end − now < 1 is end <= now.
    return current.hasOfferEndTime() && current.offerEndTime().Timestamp <= clock.Timestamp();
}

} // namespace TimedOffers

namespace {

// No current offer: the shop must drop the deal; without an end time it never runs out.
bool CurrentOfferChanged(const OffersEntity* current, const Ecs::IClock& clock) {
    // The null test must stay first, because HasRunOut takes the offer by reference.
    return current == nullptr || TimedOffers::HasRunOut(*current, clock);
}

// The discount product of the type's current offer through the shop's purchase flow; none when the
// offer ended in this frame, or when it sells nothing (logged).
bool BuyCurrentOffer(OffersContext& offers, EOfferType type, ShopBuyProcessor& processor) {
    OffersEntity* current = Offers::FindCurrentOffer(offers, type);
    if (current == nullptr) return false;
    if (!current->hasDiscountProductId()) {
        D::Error("[OfferOpenProvider] The current ", Ecs::Offers::ToString(type), " offer has no discount product");
        return false;
    }
    // True means only that the product was handed to the purchase flow, not that the purchase went
    // through.
    processor.OnOfferPressed(current->discountProductId().Value);
    return true;
}

} // namespace

bool SetOfferOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    return TimedOffers::IsRunning(Offers::FindCurrentOffer(_offers.Context(), EOfferType::Set), _clock);
}

void SetOfferOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    // BuyCurrentOffer makes the same test, but only after the analytics values are stored; testing
    // here keeps an ended offer from leaving them behind.
    if (Offers::FindCurrentOffer(_offers.Context(), EOfferType::Set) == nullptr) return;
    _analytics.StoreValue(AnalyticsKey, std::string("Shop"));
    _analytics.StoreValue(AnalyticsValueKey, std::string("Show"));
    BuyCurrentOffer(_offers.Context(), EOfferType::Set, _processor);
}

bool SetOfferOpenProvider::TryUpdate(const ShopShelfEntry&, const Trade::IProduct&) {
    return CurrentOfferChanged(Offers::FindCurrentOffer(_offers.Context(), EOfferType::Set), _clock);
}

bool PetOfferOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    NpcEntity* dog = GetEntityWithNpcId(_npcs.Context(), Ecs::Npc::NpcIdConstant::Dog());
    // The pet offer stays hidden, even while it is running, if the dog's entity or counter is
    // missing or the count is 0; a count of 1 is enough.
    if (dog == nullptr || !dog->hasPetTakeCount() || dog->petTakeCount().Value <= 0) return false;
    return TimedOffers::IsRunning(Offers::FindCurrentOffer(_offers.Context(), EOfferType::Pet), _clock);
}

void PetOfferOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    // The open type is stored only if a product was handed over, so an ended offer records
    // nothing.
    if (!BuyCurrentOffer(_offers.Context(), EOfferType::Pet, _processor)) return;
    _analytics.StoreValue(OpenTypeKey, std::string("Shop"));
}

bool PetOfferOpenProvider::TryUpdate(const ShopShelfEntry&, const Trade::IProduct&) {
    // The redraw depends on the offer alone; the dog's take count matters only in IsAvailable.
    return CurrentOfferChanged(Offers::FindCurrentOffer(_offers.Context(), EOfferType::Pet), _clock);
}

bool BackpackOpenProvider::IsUntimed(const OffersEntity& offer) {
    return offer.hasOfferId() &&
           std::find(UntimedOffers.begin(), UntimedOffers.end(), offer.offerId().Value) != UntimedOffers.end();
}

bool BackpackOpenProvider::AnyUntimedOfferExists() const {
    return std::any_of(UntimedOffers.begin(), UntimedOffers.end(), [&](const TradeImplementation::Assets::OfferId& id) {
        // Looks the offers up by id, so one that exists without being the current backpack offer
        // still counts.
        return GetEntityWithOfferId(_offers.Context(), id) != nullptr;
    });
}

bool BackpackOpenProvider::IsAvailable(const ShopShelfEntry&, const Trade::IProduct&) const {
    if (!_opener.CanOpen()) return false;
    const OffersEntity* current = Offers::FindCurrentOffer(_offers.Context(), EOfferType::Backpack);
    if (current == nullptr) return AnyUntimedOfferExists();
    // Untimed offers are let through first, since IsRunning would reject them for lacking an end
    // time.
    return IsUntimed(*current) || TimedOffers::IsRunning(current, _clock);
}

void BackpackOpenProvider::OnClick(const ShopShelfEntry&, const Trade::IProduct&) {
    _opener.Open(Ui::Offers::EBackpackOfferOpenType::Shop);
}

bool BackpackOpenProvider::TryUpdate(const ShopShelfEntry&, const Trade::IProduct&) {
    const OffersEntity* current = Offers::FindCurrentOffer(_offers.Context(), EOfferType::Backpack);
    // Mirrors IsAvailable: without a current offer the deal stays as long as an untimed one
    // exists.
    if (current == nullptr) return !AnyUntimedOfferExists();
    // Tested before the clock, so an end time on an untimed offer cannot trigger a redraw.
    if (IsUntimed(*current)) return false;
    return TimedOffers::HasRunOut(*current, _clock);
}

} // namespace Ui::Store
