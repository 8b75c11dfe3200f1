/*
 * Lets the player buy off a started mutant attack, from the HUD button to the change of the
 * incident's state. The button finds the attack and shows the time left; a tap goes to the helper,
 * whose drawer opens a price popup that leads back to OnBuy. A skip token already held is used at
 * once, otherwise the store is asked and the attack is checked again when it answers. A skip that
 * goes through ends in Apply, which takes the token, marks the incident and opens the closing
 * popup.
 */
#include "ui/hud/paid/buttons/MutantAttackSkip.h"

#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/PurchaseHolds.h"
#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "progression/incidents/IncidentContextExtensions.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/MutantAttack.h"
#include "services/localization/ILocalization.h"
#include "services/logging/D.h"
#include "services/notifications/LocalNotifications.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/paid/HudPaidButtonViews.h"
#include "ui/icons/IIconDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ecs::Incidents {

using namespace Ui::Popup;

// Start 1000 and a march of 600 at time 1450 leave 150; after 1600 the result turns negative, so
// callers clamp or test it. Without a start time the start is taken as now, and the answer stays
// at the full 600.
std::int64_t MutantAttackSecondsLeft(const IncidentEntity& incident, const IncidentsDatabase& database,
                                     std::int64_t now) {
    if (!incident.hasIncidentId()) return 0;
    // The cast gives null both for an unknown id and for settings of another incident type, and
    // either way the time left is 0.
    const auto attack =
        std::dynamic_pointer_cast<const MutantAttackEntry>(database.FindIncidentSettings(incident.incidentId().Id));
    if (attack == nullptr) return 0;
    const std::int64_t start = incident.hasStartTime() ? incident.startTime().Timestamp : now;
    return start + attack->MoveToBaseDuration - now;
}

// Starts the popup and returns it unflushed: the caller adds its own blocks and then calls Flush.
// The two text keys matter only when their flag is set.
IPopupBuilder& MutantAttackPopupBuilder::BuildBasePopup(const IncidentEntity& incident, bool hasDescription,
                                                        const std::string& stickerKey,
                                                        const std::string& descriptionKey, bool hasSticker,
                                                        bool showCloseButton) {
    // Create comes before any block, because every block below is added to this same popup object.
    _popup.Create();
    IconBackgroundPopupBlockBuilderExtension::AddBackgroundIcon(_popup, EIconBackgroundBlockPosition::TopCenter)
        .SetIcon(incident.hasIconId() ? incident.iconId().Value : std::string())
        .SetColor(Platform::Color{1.0f, 1.0f, 1.0f, 1.0f})
        .SetIconSize(EIconPopupIconSize::x280)
        .SetBackgroundSize(EIconPopupIconSize::x380);
    // The sticker is two blocks, a red picture and its text, so one flag switches both.
    if (hasSticker) {
        IconNonSquarePopupBuilderExtension::AddIconNonSquare(_popup, EIconBlockPosition::TopMiddleCenter)
            .SetIcon(Sticker)
            .SetColor(_style.GetColor(Ui::Styles::ETextType::Red))
            .SetIconSize(EIconPopupNonSquareSize::x320x110);
        LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::TopMiddleCenter)
            .SetString(_localization.Find(stickerKey).Str());
    }
    if (hasDescription)
        LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenterRestricted)
            .SetLabel(descriptionKey);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, showCloseButton, ECloseButtonBlockPosition::TopRight);
    return _popup;
}

void MutantAttackSkipPopupDrawer::OpenAttackWindow(IncidentEntity& incident, BuyAction buy) {
    const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductIdKeys::SkipMutantAttack);
    // The fraction is cut and the result held to the range of the counter: 49.9 shows as 49.
    // Without a product the amount is 0.
    const double amount = product != nullptr ? product->Price().Amount() : 0.0;
    const auto price = static_cast<std::int32_t>(
        std::clamp(std::trunc(amount), 0.0, static_cast<double>(std::numeric_limits<std::int32_t>::max())));
    const std::int64_t left = MutantAttackSecondsLeft(incident, _incidents, _clock.Timestamp());

    // The returned popup is ignored and the blocks go to this drawer's own _popup, so drawer and
    // builder must be given the same popup object.
    _builder.BuildBasePopup(incident, false, Header, std::string(), true, true);
    // An overdue attack, say -20 seconds left, starts the timer at 0.
    TimerPopupBlockBuilderExtension::AddTimer(_popup, ETimerBlockPosition::MiddleBottom)
        .SetDescription(OpenDescription, false)
        .SetLabel(OpenTimerDescription, false)
        .SetWrapping(true)
        .SetTime(static_cast<std::int32_t>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<std::int32_t>::max())))
        .SetAutoClose(true);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(OpenHeader);
    // Held by handle: the popup may be answered after the incident is gone.
    auto target = std::make_shared<Platform::Ecs::EntityRef<IncidentEntity>>("MutantAttackSkipPopupDrawer", &incident);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::PriceButton, EButtonBlockPosition::Bottom)
        .SetLabel(Purchase, false)
        .SetCount(price)
        .ColorizeIcon(false)
        .SetAction([buy = std::move(buy), target] {
            // The attack is looked up at the moment of the tap. If it is gone or disabled, or no
            // action was given, the tap buys nothing.
            IncidentEntity* live = target->Get();
            if (live != nullptr && live->isEnabled() && buy) buy(*live);
        });
    _popup.Flush(false, false);
}

void MutantAttackSkipPopupDrawer::OpenCompleteSkip(const IncidentEntity& incident) {
    // No close button here; the popup offers its single button instead.
    _builder.BuildBasePopup(incident, true, Header, CompleteDescription, true, false);
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(CompleteHeader);
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(Good, false);
    _popup.Flush(false, false);
}

void MutantAttackSkipHelper::TrySkip(IncidentEntity& incident) {
    // The popup hands back the attack it found alive at the tap, so the callback keeps no
    // reference to the incident passed in here. It does capture the helper, which must outlive the
    // popup.
    _drawer.OpenAttackWindow(incident, [this](IncidentEntity& attack) { OnBuy(attack); });
}

namespace {

// Only a started attack can still be called off.
bool IsSkippable(const IncidentEntity* incident) {
    // Takes a pointer so that null can stand for an attack that is gone. The same test runs before
    // the purchase and again after the store's answer.
    return incident != nullptr && incident->hasIncidentState() &&
           incident->incidentState().Current == EIncidentState::Started;
}

} // namespace

void MutantAttackSkipHelper::OnBuy(IncidentEntity& incident) {
    // The attack may have left the Started state while the popup was open; stopping here means the
    // store is never asked.
    if (!IsSkippable(&incident)) return;
    // A token in hand bypasses the store, so the player does not pay a second time.
    if (_inventory.Count(Trade::TradeItemIdKeys::MutantAttackSkip) > 0) {
        // Paid for before, by a skip whose attack was gone when the store answered.
        const TradeImplementation::ProductPtr product = _products.Get(Trade::ProductIdKeys::SkipMutantAttack);
        // The product may be null here; Apply then only leaves out the price report.
        Apply(incident, product.get());
        return;
    }
    // Held by handle: the store may answer after the incident is gone.
    auto target = std::make_shared<Platform::Ecs::EntityRef<IncidentEntity>>("MutantAttackSkipHelper", &incident);
    _purchaser.Buy(Trade::ProductIdKeys::SkipMutantAttack,
                   [this, target](const Trade::IProduct& product, Trade::EPurchaseResult result) {
                       // A disabled incident is passed on as null, so OnBuyInternal treats it just
                       // like one that is gone.
                       IncidentEntity* live = target->Get();
                       OnBuyInternal(product, result, live != nullptr && live->isEnabled() ? live : nullptr);
                   });
}

void MutantAttackSkipHelper::OnBuyInternal(const Trade::IProduct& product, Trade::EPurchaseResult result,
                                           IncidentEntity* incident) {
    // Any other result leaves the inventory and the incident untouched.
    if (result != Trade::EPurchaseResult::Success) return;
    // A real-money payment stays open until its goods have found their place.
    Trade::PurchaseHold hold = _holds.Hold();
    // The token is not removed on this path, so the next OnBuy finds it in the inventory and
    // spends it without the store.
    if (!IsSkippable(incident)) {
        D::Warning("[MutantAttackSkipHelper] The attack ",
                   incident != nullptr && incident->hasIncidentId() ? incident->incidentId().Id.Value()
                                                                    : std::string("(gone)"),
                   " ended before its skip was bought; the skip token is kept for the next attack");
        hold.Release();
        return;
    }
    Apply(*incident, &product);
    // Released only once Apply has spent the token and changed the incident. The early return
    // above releases too, since there the goods stay in the inventory.
    hold.Release();
}

void MutantAttackSkipHelper::Apply(IncidentEntity& incident, const Trade::IProduct* product) {
    // A missing token is logged but does not stop the skip, so the attack is still called off.
    if (_inventory.Count(Trade::TradeItemIdKeys::MutantAttackSkip) > 0)
        _inventory.Remove(Trade::TradeItemIdKeys::MutantAttackSkip, 1);
    else
        D::Error("[MutantAttackSkipHelper]", std::string("The skip was bought without leaving a ") +
                                                 Trade::TradeItemIdKeys::MutantAttackSkip.Value());
    // From here on IsSkippable is false for this incident, so a second answer from the store
    // cannot apply another skip to it.
    IncidentContextExtensions::SetIncidentState(incident, EIncidentState::Skipped);
    _notifications.RemoveAll(Zelk::LocalNotification::ENotificationType::MutantsAtBase);
    _analytics.OnCancel();
    // A token kept from an ended attack was not reported when it was bought, because that path
    // returns before Apply. Its price is reported here, when it is used.
    if (product != nullptr) _currency.SendPriceTotal(Zelk::Analytics::ECoinsAnalyticsKeys::AttackCancel, *product);
    _drawer.OpenCompleteSkip(incident);
}

} // namespace Ecs::Incidents

namespace Ui::Hud {

HudMutantAttackButton::HudMutantAttackButton(const HudMutantAttackButtonNeeds& needs, IncidentContext& incidents)
    : AHudPaidButton("Root.OffersHolderPanel"), Keeps(needs), _incidents(incidents) {}

// Hidden from the start; Refresh shows it once it finds a started attack with time left.
void HudMutantAttackButton::OnSetView(HudPaidButtonPanelView& view) { view.SetActiveVisual(false); }

IncidentEntity* HudMutantAttackButton::StartedAttack() const {
    IncidentEntity* incident = Ecs::Incidents::IncidentContextExtensions::FindActiveIncidentByType(
        _incidents, Ecs::Incidents::EIncidentType::MutantAttack);
    // An active incident can be in another state than Started, and the skip applies to that state
    // alone.
    if (incident == nullptr || !incident->hasIncidentState() ||
        incident->incidentState().Current != Ecs::Incidents::EIncidentState::Started)
        return nullptr;
    return incident;
}

void HudMutantAttackButton::Refresh() {
    HudPaidButtonPanelView* view = View();
    if (view == nullptr) return;
    IncidentEntity* incident = StartedAttack();
    if (incident == nullptr) {
        view->SetActiveVisual(false);
        return;
    }
    const std::int64_t left = Ecs::Incidents::MutantAttackSecondsLeft(*incident, _database, _clock.Timestamp());
    // At 0 or below the march is over and the button goes. The IsActive tests here and below
    // switch the visual only when it has to change.
    if (left <= 0) {
        if (view->IsActive()) view->SetActiveVisual(false);
        return;
    }
    if (!view->IsActive()) view->SetActiveVisual(true);
    // When WriteDays returns true, the clock text and the picture are left as they are for this
    // refresh.
    if (_timer.WriteDays(*view, left)) return;
    if (view->Text.Get() != nullptr) _timer.WriteClock(*view, left);
    if (incident->hasIconId()) view->SetPicture(_icons.Find(incident->iconId().Value));
}

void HudMutantAttackButton::OnClick() {
    // The attack is looked up again, since the one seen by the last Refresh may have ended;
    // without one the tap does nothing.
    if (IncidentEntity* incident = StartedAttack()) _skip.TrySkip(*incident);
}

} // namespace Ui::Hud
