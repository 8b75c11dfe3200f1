/*
 * Lets the player rest in a bed and shows the popup that leads there. The bed's timestamp links
 * the two classes: the controller sets it to the end of the rest, the panel compares it with the
 * clock, and purchases lower it. A bed whose time has passed gets an offer with a sleep button,
 * any other a countdown with products that shorten it. Button and purchase callbacks run later, so
 * they carry ids and look the bed up again.
 */
#include "commands/states/interaction/Sleep.h"

#include "character/Character.h"
#include "character/entities/UmpireContextExtension.h"
#include "commands/states/interaction/SleepConfig.h"
#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/analytics/CohortAnalytics.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "persistence/saves/ISaveBridge.h"
#include "services/logging/D.h"
#include "ui/framework/popups/IPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/hud/screens/BlackFade.h"
#include "ui/hud/screens/ScreenWindows.h"

#include <cmath>
#include <string>

namespace Stations {

namespace {

constexpr const char* Tag = "[SleepPanelFiller]";

// The bed's rest in whole seconds; 0 for a bed that never rested.
std::int64_t RestEnd(const StructureEntity& bed) {
    // The cast drops the fraction, so 1000.9 reads as 1000.
    return bed.hasTimestamp() ? static_cast<std::int64_t>(bed.timestamp().Value) : 0;
}

} // namespace

void SleepController::Sleep(StructureEntity& bed) {
    UmpireEntity* player = _umpire.playerEntity();
    // All checks come before the first change, so without a player sheet the bed is neither marked
    // as used nor saved.
    if (player == nullptr || !player->hasCharacter() || player->character().Reference == nullptr) {
        D::Error("[SleepController]", "There is no player to sleep");
        return;
    }
    namespace Extension = Ecs::Umpire::UmpireContextExtension;
    // Copied: the modifications may replace the sheet.
    const Ecs::Umpire::Character sheet = *player->character().Reference;
    // Health and stamina are scaled from their maximum, psyche and immunity from the sheet's plain
    // value. With a health maximum of 200 and a factor of 0.5, 100 is applied.
    Extension::ApplyHealth(*player, sheet.HealthMaximum * _config.Health);
    Extension::ApplyPsyche(*player, sheet.Psyche * _config.Psyche);
    Extension::ApplyStamina(*player, sheet.StaminaMaximum * _config.Stamina);
    Extension::ApplyImmunity(*player, sheet.Immunity * _config.Immunity);

    // The delay is multiplied by 60 for the offset: a Delay of 30 becomes 1800.
    bed.ReplaceTimestamp(static_cast<double>(_clock.GetTimestampWithOffset(_config.Delay * 60.0f)));
    bed.isClock(true);
    // Comes after the player's effects and the bed's timestamp are set, so that both are in place
    // when the save is requested, and before the return below, which would otherwise skip it.
    _save.Save(false);

    SharedEntity* globalTime = _shared.Context().globalTimeEntity();
    // Without an active global time the rest still counts; only the jump to morning and the fade
    // are left out.
    if (globalTime == nullptr || !globalTime->isActive()) return;
    Ecs::Shared::SharedContextExtensions::UpdateGlobalTime(_shared.Context(), MorningSeconds);
    // Not single: every sleep fades on its own.
    ::Ui::EnqueueBlackFade(_deferred, CompleteKey);
}

void SleepPanelFiller::OpenPanel(StructureEntity& bed) {
    using namespace ::Ui::Popup;
    // Kept for the ReduceTime overload that names no bed. The purchase callbacks built in
    // AddWaiting carry their own id instead.
    _currentStation = bed.id().Value;
    _popup.Create();
    IconPopupBlockBuilderExtension::AddIcon(_popup, EIconBlockPosition::TopCenter)
        .SetIcon(SleepData::Key)
        .SetIconSize(EIconPopupIconSize::x380);
    ClosePopupBlockBuilderExtension::AddCloseButton(_popup, true, ECloseButtonBlockPosition::TopRight);
    const std::int64_t timestamp = RestEnd(bed);
    // The comparison is strict: with the clock at 1000, a rest ending at 999 offers sleep, while
    // one ending at 1000 still shows the countdown, with 0 left. A bed that never rested reads 0
    // and gets the offer.
    if (timestamp < _clock.Timestamp())
        AddSleepOffer(bed);
    else
        AddWaiting(bed.id().Value, timestamp);
    // Comes last, once the blocks of either branch have been added.
    _popup.Flush(true, false);
}

void SleepPanelFiller::AddSleepOffer(StructureEntity& bed) {
    using namespace ::Ui::Popup;
    const std::string key = SleepData::Key;
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::MiddleCenterCaption).SetLabel(key + ".Name");
    LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter).SetLabel(key + ".Description");
    const InstanceId id = bed.id().Value;
    ButtonPopupBlockBuilderExtension::AddButton(_popup, EPopupButtonType::Button, EButtonBlockPosition::Bottom)
        .SetLabel(SleepButtonKey, false)
        .SetAction([this, id] {
            // By id: the bed may be gone by the time the button is pressed.
            if (StructureEntity* current = GetEntityWithId(_structures, id)) {
                _controller.OnSleep(*current);
            } else {
                D::Error(Tag, "The bed " + id.ToString() + " is gone; nobody sleeps");
            }
        });
}

void SleepPanelFiller::AddWaiting(const InstanceId& bed, std::int64_t timestamp) {
    using namespace ::Ui::Popup;
    // The timer receives what remains, not the end itself: an end of 1600 with the clock at 1000
    // gives 600.
    TimerPopupBlockBuilderExtension::AddTimer(_popup, ETimerBlockPosition::MiddleCenter)
        .SetLabel(TimerKey, false)
        .SetDescription(std::string(), true)
        .SetTime(static_cast<std::int32_t>(timestamp - _clock.Timestamp()));
    // Read once before the loop, so every coin product is priced from the same remaining time.
    const std::int32_t secondsLeft = _clock.GetTimeOffset(timestamp);
    for (const Trade::IProduct* product : _aliases.GetProducts(_productAliasId)) {
        const bool advert = product->Price().PurchaseMethod() == Trade::EPurchaseMethod::Advertise;
        // The count is fixed when the popup is built and captured by the button, so the price
        // shown is also the one passed to Buy, however long the popup stays open. Adverts carry -1
        // in place of a coin count.
        const std::int32_t count = advert ? -1 : CoinCount(secondsLeft);
        const Trade::ProductId id = product->Id();
        ButtonPopupBuilder button = ButtonPopupBlockBuilderExtension::AddButton(
            _popup, advert ? EPopupButtonType::IconButton : EPopupButtonType::PriceButton,
            EButtonBlockPosition::Bottom);
        button.SetIcon(advert ? AdsIcon : CoinIcon)
            .SetLabel(advert ? WatchKey : BuyKey, false)
            .SetCount(count)
            .SetStyle(advert ? ::Ui::Styles::EUiButtonType::Orange : ::Ui::Styles::EUiButtonType::BlackOrange);
        if (!advert) button.SetSoundId(Audio::SoundId(CoinsSound));
        // The reduction is bound to this popup's bed, not to the last one opened: a purchase that
        // ends after another bed's popup opened still shortens the bed it was bought for.
        button.SetAction([this, id, count, bed] {
            // Two callbacks with separate jobs: the first only records the outcome, the second
            // shortens the rest. Both capture this, so the filler has to outlive a purchase still
            // under way.
            _purchaser.Buy(
                id, count,
                [this](const Trade::IProduct& bought, Trade::EPurchaseResult result) { SendAnalytics(bought, result); },
                [this, bed](const Trade::TradeItemId& item, std::int32_t quantity) {
                    ReduceTime(bed, item, quantity);
                });
        });
        LabelPopupBlockBuilderExtension::AddLabel(_popup, ETextBlockPosition::BottomCenter)
            .SetLabel(advert ? ReduceKey : RemoveKey);
    }
}

void SleepPanelFiller::ReduceTime(const Trade::TradeItemId& item, std::int32_t quantity) {
    // Shortens the bed whose panel was opened last, which need not be the one a delayed purchase
    // was made for.
    ReduceTime(_currentStation, item, quantity);
}

void SleepPanelFiller::ReduceTime(const InstanceId& bed, const Trade::TradeItemId& item, std::int32_t quantity) {
    StructureEntity* station = GetEntityWithId(_structures, bed);
    if (station == nullptr) {
        D::Error(Tag, "The bed " + bed.ToString() + " is gone; " + item.Value() + " shortens nothing");
        return;
    }
    const double timestamp = station->hasTimestamp() ? station->timestamp().Value : 0.0;
    // The quantity is subtracted in the timestamp's own unit: 1600 less 600 gives 1000. Nothing
    // stops the result from falling below the present time; OpenPanel then treats the bed as free.
    station->ReplaceTimestamp(timestamp - static_cast<double>(quantity));
}

void SleepPanelFiller::SendAnalytics(const Trade::IProduct& product, Trade::EPurchaseResult result) {
    // Purchases that did not succeed leave no trace in the analytics.
    if (result != Trade::EPurchaseResult::Success) return;
    _cohortAnalytics.Add(product.Id(), product.Price().PurchaseMethod(), product.Price().Amount());
}

} // namespace Stations
