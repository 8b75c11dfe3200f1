#pragma once

// Cancelling a mutant attack for a price: the HUD button that offers it while the horde is on its
// way, the frame every mutant-attack popup starts with, the two popups of the offer and the helper
// that buys the skip and applies it.

#include "ecs/Incident/IncidentFwd.h"
#include "platform/di/Injection.h"
#include "ui/hud/paid/buttons/HudOfferButton.h"

#include <cstdint>
#include <functional>
#include <string>

class IncidentContext;
namespace Ecs {
class IClock;
}
namespace Ecs::Analytics {
class IPurchaseCurrencyAnalytics;
}
namespace Ecs::Analytics {
class MutantAttackAnalytics;
}
namespace Ecs::Incidents {
class IncidentsDatabase;
} // namespace Ecs::Incidents
namespace Trade {
class IInventory;
class IProduct;
class IPurchaseHolds;
enum class EPurchaseResult : std::int32_t;
} // namespace Trade
namespace TradeImplementation {
class IProductDatabase;
class IProductPurchaser;
} // namespace TradeImplementation
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::Styles {
class StyleConfig;
}
namespace Zelk::Localization {
class ILocalization;
}
namespace Zelk::LocalNotification {
class ILocalNotifications;
}

namespace Ecs::Incidents {

// The attack's seconds left before the mutants reach the base: start + the row's
// MoveToBaseDuration − now, 64 bits on the way; 0 without a settings row.
std::int64_t MutantAttackSecondsLeft(const IncidentEntity& incident, const IncidentsDatabase& database,
                                     std::int64_t now);

// What MutantAttackPopupBuilder keeps.
struct MutantAttackPopupBuilderNeeds {
    Ui::Popup::IPopupBuilder& _popup;
    const Ui::Styles::StyleConfig& _style;
    const Zelk::Localization::ILocalization& _localization;
};

// Starts a mutant-attack popup: the incident's icon, white, x280 on an x380 background at the top
// centre; with a sticker, the sticker picture x320x110 in the red label colour with the sticker
// key's text over it (looked up here, shown as it is); with a description, its key at the bottom;
// the close button at the top right, shown or hidden. The caller adds its blocks and flushes.
class MutantAttackPopupBuilder final : private Platform::Di::Keeps<MutantAttackPopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* Sticker = "UiIcons.Sticker";

    Ui::Popup::IPopupBuilder& BuildBasePopup(const IncidentEntity& incident, bool hasDescription,
                                             const std::string& stickerKey, const std::string& descriptionKey,
                                             bool hasSticker, bool showCloseButton);
};

// What MutantAttackSkipPopupDrawer keeps.
struct MutantAttackSkipPopupDrawerNeeds {
    MutantAttackPopupBuilder& _builder;
    Ui::Popup::IPopupBuilder& _popup;
    const TradeImplementation::IProductDatabase& _products;
    const IncidentsDatabase& _incidents;
    const IClock& _clock;
};

class MutantAttackSkipPopupDrawer final : private Platform::Di::Keeps<MutantAttackSkipPopupDrawerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;
    using BuyAction = std::function<void(IncidentEntity&)>;

    static constexpr const char* Header = "Ui.Incident.MutantAttack.Header";
    static constexpr const char* OpenDescription = "Ui.CancelMutantAttack.Open.Description";
    static constexpr const char* OpenTimerDescription = "Ui.CancelMutantAttack.Open.TimerDescription";
    static constexpr const char* OpenHeader = "Ui.CancelMutantAttack.Open.Header";
    static constexpr const char* Purchase = "Ui.CancelMutantAttack.Button.Purchase";
    static constexpr const char* CompleteDescription = "Ui.CancelMutantAttack.Complete.Description";
    static constexpr const char* CompleteHeader = "Ui.CancelMutantAttack.Complete.Header";
    static constexpr const char* Good = "Ui.Buttons.Good";

    // The offer: the time left, which closes the popup when it runs out, and the price button
    // whose press calls the buy action with the incident. Queued until the player is free.
    void OpenAttackWindow(IncidentEntity& incident, BuyAction buy);
    // The attack is cancelled: a caption and one plain button.
    void OpenCompleteSkip(const IncidentEntity& incident);
};

// What MutantAttackSkipHelper keeps.
struct MutantAttackSkipHelperNeeds {
    TradeImplementation::IProductPurchaser& _purchaser;
    Trade::IInventory& _inventory;
    MutantAttackSkipPopupDrawer& _drawer;
    Zelk::LocalNotification::ILocalNotifications& _notifications;
    ::Ecs::Analytics::MutantAttackAnalytics& _analytics;
    Analytics::IPurchaseCurrencyAnalytics& _currency;
    const TradeImplementation::IProductDatabase& _products;
    Trade::IPurchaseHolds& _holds;
};

// Cancels a marching attack for the skip product. The product leaves one skip token in the trade
// inventory, which the skip takes. A paid skip whose attack has gone (destroyed, or no longer Started)
// by the time the store answers keeps its token, and the next attack's skip takes it without a
// second purchase; a real-money payment is finished only once the token is taken or kept.
class MutantAttackSkipHelper final : private Platform::Di::Keeps<MutantAttackSkipHelperNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    // Opens the skip offer, whose price button calls OnBuy.
    void TrySkip(IncidentEntity& incident);
    // Buys the skip product, or, with a token kept from an earlier purchase, applies it at once. An
    // attack no longer Started is left alone.
    void OnBuy(IncidentEntity& incident);
    // A purchase's answer: only Success does anything. The incident is none once it is gone.
    void OnBuyInternal(const Trade::IProduct& product, Trade::EPurchaseResult result, IncidentEntity* incident);

private:
    // Token, Skipped, the arrival notification, the analytics, the coins report, the completion.
    void Apply(IncidentEntity& incident, const Trade::IProduct* product);
};

} // namespace Ecs::Incidents

namespace Ui::Hud {

// What HudMutantAttackButton keeps.
struct HudMutantAttackButtonNeeds {
    Ecs::Incidents::MutantAttackSkipHelper& _skip;
    const Ecs::Incidents::IncidentsDatabase& _database;
    const Ui::IIconDatabase& _icons;
    const Ecs::IClock& _clock;
};

// Shown while a mutant attack has started and the horde is still on its way; a tap offers to
// cancel it. No scene binds it.
class HudMutantAttackButton final : public AHudPaidButton, private Platform::Di::Keeps<HudMutantAttackButtonNeeds> {
public:
    HudMutantAttackButton(const HudMutantAttackButtonNeeds& needs, IncidentContext& incidents);

    EHudPaidButton Type() const override { return EHudPaidButton::MutantAttack; }
    void Refresh() override;
    void OnClick() override;

protected:
    void OnSetView(HudPaidButtonPanelView& view) override;

private:
    IncidentEntity* StartedAttack() const;

    IncidentContext& _incidents;
    HudTimerText _timer;
};

} // namespace Ui::Hud
