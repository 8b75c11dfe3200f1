/*
 * Runs the HUD's offer button and the system that points it at newly started offers. The
 * presenter's offer id is the shared state: the system writes it when an offer becomes current, a
 * refresh reads it to find the entity, and a click opens that offer and moves the id on. Each
 * refresh resolves the id again and holds no entity between frames, so an ended offer is noticed
 * there, and the timer step then sets visibility, text and pulse.
 */
#include "ui/hud/paid/buttons/HudOfferButton.h"

#include "core/text/TimeFormatExtensions.h"
#include "core/time/Clock.h"
#include "economy/store/ProductPreviewData.h"
#include "economy/store/ProductWindow.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersMatcher.h"
#include "ecs/ProjectContextProviders.h"
#include "services/analytics/IAnalytics.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/hud/paid/HudPaidPresenters.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <string>

namespace Ui::Hud {

using Ecs::Offers::EOfferRefuseCondition;
using Ecs::Offers::EOfferType;
using TradeImplementation::Assets::OfferId;
namespace Time = Zelk::Extensions::TimeFormatExtensions;

// An offer with no type set is not shown.
bool IsHudOfferType(const OffersEntity& offer) {
    if (!offer.hasOfferType()) return false;
    const EOfferType type = offer.offerType().Type;
    return type == EOfferType::Set || type == EOfferType::Lootbox || type == EOfferType::Situational;
}

bool HudTimerText::WriteDays(HudPaidButtonPanelView& view, std::int64_t left) {
    // Exactly one day still goes to the clock: 86400 returns false, 86401 writes 1 and 172800
    // writes 2, since partial days are dropped.
    if (left <= Day) return false;
    const std::int64_t days = left / Day;
    if (days == _days) return true;
    _days = days;
    // An end too far off to count is shown at the 32-bit limit.
    const auto shown = static_cast<std::int32_t>(std::min<std::int64_t>(days, INT32_MAX));
    view.SetText(Time::ToCharArray(shown, " Days"));
    return true;
}

// The view's label must be live, as it is dereferenced without a check; TimerStep tests it first.
void HudTimerText::WriteClock(HudPaidButtonPanelView& view, std::int64_t left) {
    // The days text is gone: a later one of the same count must be written again.
    _days = -1;
    Time::SetTime(*view.Text.Get(), static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, Day)),
                  Zelk::Extensions::ETimeFormat::FullDigital);
}

HudOfferButton::HudOfferButton(const HudOfferButtonNeeds& needs, ::Shared::OffersContextProvider& offers)
    : AHudPaidButton("Root.OffersHolderPanel"), Keeps(needs), _offers(offers.Context()) {}

// Gives null when the view is not the pulsing kind, and Refresh then does nothing.
HudPaidImageButtonPanelView* HudOfferButton::ImageView() const {
    return dynamic_cast<HudPaidImageButtonPanelView*>(View());
}

// Starts hidden, because the template leaves visuals shown and only an offer with time left may
// bring this one up.
void HudOfferButton::OnSetView(HudPaidButtonPanelView& view) { view.SetActiveVisual(false); }

// With A, B and C kept, B leads to C and C wraps to A; a lone offer leads back to itself.
void HudOfferButton::FindNextOffer() {
    _kept.clear();
    for (OffersEntity* offer : _offers.GetGroup(OffersMatcher::CurrentOffer()))
        if (IsHudOfferType(*offer)) _kept.push_back(offer);
    if (_kept.empty()) return;
    const OfferId& current = _presenter.CurrentOffer.Value();
    OffersEntity* taken = _kept.front();
    if (!current.Value().empty()) {
        for (std::size_t i = 0; i < _kept.size(); ++i) {
            if (!_kept[i]->hasOfferId() || _kept[i]->offerId().Value != current) continue;
            taken = _kept[(i + 1) % _kept.size()];
            break;
        }
    }
    // The chosen pointer is already copied out; clearing keeps entity pointers from lingering
    // after the walk.
    _kept.clear();
    _presenter.CurrentOffer.Value(taken->hasOfferId() ? taken->offerId().Value : OfferId::None());
}

// Picks an offer first when the presenter names none. If the named one has ended, this call clears
// the id and returns null, so the button hides for that refresh and the next call picks a
// replacement.
OffersEntity* HudOfferButton::GetCurrentOffer() {
    if (_presenter.CurrentOffer.Value().Value().empty()) FindNextOffer();
    const OfferId& current = _presenter.CurrentOffer.Value();
    OffersEntity* offer = current.Value().empty() ? nullptr : GetEntityWithOfferId(_offers, current);
    if (offer != nullptr && offer->isCurrentOffer()) return offer;
    if (!current.Value().empty()) _presenter.CurrentOffer.Value(OfferId::None());
    return nullptr;
}

void HudOfferButton::Refresh() {
    HudPaidImageButtonPanelView* view = ImageView();
    if (view == nullptr) return;
    OffersEntity* offer = GetCurrentOffer();
    if (offer == nullptr) {
        view->SetActiveVisual(false);
        return;
    }
    // An offer without an icon id leaves the previous picture in place.
    if (offer->hasHudIconId()) view->SetPicture(_icons.Find(offer->hudIconId().Value));
    TimerStep(*view, *offer);
}

void HudOfferButton::TimerStep(HudPaidImageButtonPanelView& view, const OffersEntity& offer) {
    // A missing end time counts as 0, so such an offer is handled as one whose time is up.
    const std::int64_t end = offer.hasOfferEndTime() ? offer.offerEndTime().Timestamp : 0;
    const std::int64_t now = _clock.Timestamp();
    // Both are Unix seconds; a far-off end and a clock gone back must not wrap.
    const std::int64_t left = end > now ? end - now : 0;
    if (left > 0 && !view.IsActive()) view.SetActiveVisual(true);
    if (_timer.WriteDays(view, left)) return;
    if (left > 0) {
        if (view.Text.Get() != nullptr) _timer.WriteClock(view, left);
    } else if (offer.hasRefuseCondition() && offer.refuseCondition().Condition == EOfferRefuseCondition::Time) {
        view.SetActiveVisual(false);
    }
    // Time is counted in whole seconds, so this is true only at zero.
    view.ActivateAnimation(left < 1);
}

void HudOfferButton::OnClick() {
    // Reads the id directly instead of calling GetCurrentOffer, which could pick a different offer
    // from the one pressed.
    const OfferId& current = _presenter.CurrentOffer.Value();
    OffersEntity* offer = current.Value().empty() ? nullptr : GetEntityWithOfferId(_offers, current);
    // A press that comes after the offer ended (this very frame, say) opens nothing.
    if (offer == nullptr || !offer->isCurrentOffer()) return;
    _analytics.StoreValue("Offer.Cloth", std::string("HUD"));
    _analytics.StoreValue("Offer.Cloth.Value", std::string("HUD"));
    Trade::ProductId product = offer->hasProductId() ? offer->productId().Value : Trade::ProductId();
    _opener.OpenWindow<TradeImplementation::Ui::ProductWindow>(
        TradeImplementation::Ui::ProductPreviewData(std::move(product), offer, false),
        Tarvesk::Windows::EOpenWindowType::Default);
    // Moves on only after the window has been given the pressed offer, so the button turns to the
    // next one behind it.
    FindNextOffer();
}

SetHudOfferOnChangedSystem::SetHudOfferOnChangedSystem(const SetHudOfferOnChangedSystemNeeds& needs,
                                                       ::Shared::OffersContextProvider& offers)
    : AReactiveSystem(
          offers.Context().CreateCollector(OffersMatcher::CurrentOffer(), Platform::Ecs::GroupEvent::Added)),
      Keeps(needs) {}

// The flag is checked again because an offer may stop being current between being collected and
// being handled.
bool SetHudOfferOnChangedSystem::Filter(OffersEntity* entity) {
    return entity->isCurrentOffer() && IsHudOfferType(*entity);
}

void SetHudOfferOnChangedSystem::React(std::vector<OffersEntity*>& entities) {
    // An offer without an id is passed over, since the presenter can name an offer only by id.
    for (OffersEntity* offer : entities)
        if (offer->hasOfferId()) _presenter.CurrentOffer.Value(offer->offerId().Value);
}

} // namespace Ui::Hud
