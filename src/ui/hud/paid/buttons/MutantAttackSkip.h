#pragma once

// Cancelling a mutant attack for a price: the HUD button that offers it while the horde is on its
// way, the two popups of the offer, and the least popup builder and skip helper the popups sit on
// until the mutant-attack screens bring theirs.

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
namespace Ecs::Incidents {
class IncidentsDatabase;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Ui::Popup {
class IPopupBuilder;
}
namespace Ui::Styles {
class StyleConfig;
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
};

// Starts a mutant-attack popup: the incident's icon as a white background icon at the top
// centre; with a sticker, the sticker picture in the red text colour and the sticker's label; with
// a description, its label; the close button at the top right, shown or hidden. A least form until
// the mutant-attack screens land with theirs.
class MutantAttackPopupBuilder final : private Platform::Di::Keeps<MutantAttackPopupBuilderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<>;
    using Keeps::Keeps;

    static constexpr const char* Sticker = "UiIcons.Sticker";

    void BuildBasePopup(const IncidentEntity& incident, bool hasDescription, const std::string& stickerKey,
                        const std::string& descriptionKey, bool hasSticker, bool showCloseButton);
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

// Cancels an attack through its popup. A least form until the mutant-attack screens land with the
// purchase: it only logs what it was asked.
class MutantAttackSkipHelper final {
public:
    using Injection = Platform::Di::Interfaces<>;

    void TrySkip(IncidentEntity& incident);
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
