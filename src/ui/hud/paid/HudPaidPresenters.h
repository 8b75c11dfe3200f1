#pragma once

// The view models of the HUD store buttons, one each per scene container.

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "ui/elements/APresenter.h"
#include "ui/framework/properties/MutableProperty.h"

namespace Ui::Hud {

// IsActive (APresenter's): whether the HUD shows the column.
class HudPaidButtonsPanelPresenter final : public Dudero::APresenter, public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    void Dispose() override { APresenter::Dispose(); }

protected:
    void OnDispose() override {}
};

// The offer the HUD offer button shows; None when it shows none.
class HudOfferButtonPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<TradeImplementation::Assets::OfferId> CurrentOffer;

    void Dispose() override { CurrentOffer.Dispose(); }
};

// The play-time rewards' state, kept equal to the Shared one by the play-time reward system.
class HudPlayTimeRewardButtonPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<Ui::PlayTimeReward::EPlayTimeRewardsState> CurrentState;

    void Dispose() override { CurrentState.Dispose(); }
};

class HudBackpackOfferButtonPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    Dudero::MutableProperty<bool> Visible;

    void Dispose() override { Visible.Dispose(); }
};

} // namespace Ui::Hud
