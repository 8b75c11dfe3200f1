#pragma once

// The HUD backpack-offer button; the inventory's backpack listener asks it to re-evaluate too.

#include "ui/hud/paid/AHudPaidButton.h"

namespace Ui::Offers {
class IBackpackOfferOpener;
}

namespace Ui::Hud {

class HudBackpackOfferButtonPresenter;

// What HudBackpackOfferButton keeps.
struct HudBackpackOfferButtonNeeds {
    HudBackpackOfferButtonPresenter& _presenter;
    Ui::Offers::IBackpackOfferOpener& _offers;
};

// Follows its presenter, which each show sets to whether the backpack offer can open.
class HudBackpackOfferButton final : public AHudPaidButton, private Platform::Di::Keeps<HudBackpackOfferButtonNeeds> {
public:
    explicit HudBackpackOfferButton(const HudBackpackOfferButtonNeeds& needs)
        : AHudPaidButton("Hud.Shop"), Keeps(needs) {}
    ~HudBackpackOfferButton() override;

    EHudPaidButton Type() const override { return EHudPaidButton::BackpackOffer; }
    void OnShow() override;
    void OnClick() override;

protected:
    void OnSetView(HudPaidButtonPanelView& view) override;

private:
    void ApplyVisible(const bool& visible);

    bool _subscribed = false;
};

} // namespace Ui::Hud
