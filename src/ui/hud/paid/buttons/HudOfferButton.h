#pragma once

// The HUD offer button: the current timed offer of a kind the HUD shows (a set, a loot box or a
// situational offer) with its clock, one offer after another; and the system that points it at an
// offer as the offer starts.

#include "ecs/Offers/OffersEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "ui/hud/paid/buttons/HudPaidButtons.h"

#include <cstdint>
#include <vector>

class OffersContext;
namespace Ecs {
class IClock;
}
namespace Shared {
class OffersContextProvider;
}

namespace Ui::Hud {

class HudOfferButtonPresenter;
class HudPaidImageButtonPanelView;

// The kinds of offer the HUD offer button shows.
bool IsHudOfferType(const OffersEntity& offer);

// Writes a button's clock: the days once more than one is left, the full clock otherwise. The
// days text is written only when the count changes.
class HudTimerText {
public:
    static constexpr std::int64_t Day = 86400;

    // True when it wrote the days text or found it unchanged: the caller's step ends there.
    bool WriteDays(HudPaidButtonPanelView& view, std::int64_t left);
    void WriteClock(HudPaidButtonPanelView& view, std::int64_t left);

private:
    std::int64_t _days = -1;
};

// What HudOfferButton keeps.
struct HudOfferButtonNeeds {
    HudOfferButtonPresenter& _presenter;
    Tarvesk::Windows::IWindowOpener& _opener;
    Zelk::Analytics::IAnalytics& _analytics;
    const Ui::IIconDatabase& _icons;
    const Ecs::IClock& _clock;
};

class HudOfferButton final : public AHudPaidButton, private Platform::Di::Keeps<HudOfferButtonNeeds> {
public:
    HudOfferButton(const HudOfferButtonNeeds& needs, ::Shared::OffersContextProvider& offers);

    EHudPaidButton Type() const override { return EHudPaidButton::Offer; }
    // Hidden without an offer; else its picture and clock.
    void Refresh() override;
    // The shown offer's product window, then the next offer. An offer that is gone or no longer
    // current (it ended this frame) opens nothing.
    void OnClick() override;

    // The offer the presenter names while it is still current; the presenter is cleared otherwise.
    OffersEntity* GetCurrentOffer();
    // The offer after the presenter's among the current ones shown here, wrapping; the first
    // when it names none or one not among them; unchanged when there are none.
    void FindNextOffer();

protected:
    void OnSetView(HudPaidButtonPanelView& view) override;

private:
    HudPaidImageButtonPanelView* ImageView() const;
    void TimerStep(HudPaidImageButtonPanelView& view, const OffersEntity& offer);

    OffersContext& _offers;
    // The working list of the next-offer walk, kept so the walk allocates nothing.
    std::vector<OffersEntity*> _kept;
    HudTimerText _timer;
};

// What SetHudOfferOnChangedSystem keeps.
struct SetHudOfferOnChangedSystemNeeds {
    HudOfferButtonPresenter& _presenter;
};

// An offer of a shown kind that becomes current is the one the button shows; of several in a
// frame, the last stays.
class SetHudOfferOnChangedSystem final : public Ecs::AReactiveSystem<OffersEntity>,
                                         private Platform::Di::Keeps<SetHudOfferOnChangedSystemNeeds> {
public:
    SetHudOfferOnChangedSystem(const SetHudOfferOnChangedSystemNeeds& needs, ::Shared::OffersContextProvider& offers);

protected:
    bool Filter(OffersEntity* entity) override;
    void React(std::vector<OffersEntity*>& entities) override;
};

} // namespace Ui::Hud
