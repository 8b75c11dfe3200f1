#pragma once

// The HUD store buttons that show a fixed picture or text: the shop, the advert crate, the VIP
// chest, the purchase gift, the play-time reward and the subscription. Each tap opens its own
// window.

#include "economy/offers/keys/PlayTimeReward/EPlayTimeRewardsState.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "ui/hud/paid/AHudPaidButton.h"

#include <string>

namespace Ecs::Analytics {
class ISubscriptionAnalytics;
class PlayTimeRewardAnalytics;
} // namespace Ecs::Analytics
namespace Shared {
class SharedContextProvider;
}
namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace TradeImplementation {
class FreeContainerClaimProcessor;
class IRewardedAdvertiseProvider;
} // namespace TradeImplementation
namespace TradeImplementation::Assets {
class ProductsDatabaseAsset;
}
namespace Ui {
class IIconDatabase;
class IShopOpener;
} // namespace Ui
namespace Ui::PurchaseGift {
class IPurchaseGift;
}
namespace Ui::Subscriptions {
class ISubscriptionProvider;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Localization {
class ILocalization;
}

namespace Ui::Hud {

class HudPlayTimeRewardButtonPresenter;

// What HudShopOpenerButton keeps.
struct HudShopOpenerButtonNeeds {
    Ui::IShopOpener& _shop;
};

// Its refresh does nothing: once the group rule hid it, it stays hidden for the scene.
class HudShopOpenerButton final : public AHudPaidButton, private Platform::Di::Keeps<HudShopOpenerButtonNeeds> {
public:
    explicit HudShopOpenerButton(const HudShopOpenerButtonNeeds& needs) : AHudPaidButton("Root.Shop"), Keeps(needs) {}

    EHudPaidButton Type() const override { return EHudPaidButton::Shop; }
    void OnClick() override;
};

// What HudAdContainerButton keeps.
struct HudAdContainerButtonNeeds {
    TradeImplementation::FreeContainerClaimProcessor& _container;
    TradeImplementation::IRewardedAdvertiseProvider& _advert;
    const TradeImplementation::Assets::ProductsDatabaseAsset& _products;
    Ui::IShopOpener& _shop;
    Tarvesk::Windows::IWindowOpener& _opener;
    const Ui::IIconDatabase& _icons;
};

// Shown while the free crate can be claimed and a rewarded advert is ready.
class HudAdContainerButton final : public AHudPaidButton, private Platform::Di::Keeps<HudAdContainerButtonNeeds> {
public:
    static constexpr const char* Icon = "DailyDrop.Icon";
    static constexpr const char* LootBox = "Advertise.LootBox.1";

    explicit HudAdContainerButton(const HudAdContainerButtonNeeds& needs) : AHudPaidButton("Root.Shop"), Keeps(needs) {}

    EHudPaidButton Type() const override { return EHudPaidButton::AdContainer; }
    void Refresh() override;
    // The shop on its hot tab, then the spinner of the first daily shelf row; nothing without one.
    void OnClick() override;

protected:
    void OnSetView(HudPaidButtonPanelView& view) override;
};

// What HudChestVipButton keeps.
struct HudChestVipButtonNeeds {
    ::Shared::SharedContextProvider& _shared;
    Tarvesk::Windows::IWindowOpener& _opener;
    Zelk::Analytics::IAnalytics& _analytics;
    const Ui::IIconDatabase& _icons;
    const Zelk::Localization::ILocalization& _localization;
};

// Shown until the player owns the VIP chest.
class HudChestVipButton final : public AHudPaidButton, private Platform::Di::Keeps<HudChestVipButtonNeeds> {
public:
    static constexpr const char* Icon = "Station.Chest.Vip";
    static constexpr const char* Caption = "Product.ChestVip.Default";

    explicit HudChestVipButton(const HudChestVipButtonNeeds& needs) : AHudPaidButton("Root.Vip"), Keeps(needs) {}

    EHudPaidButton Type() const override { return EHudPaidButton::ChestVip; }
    void OnShow() override;
    void Refresh() override;
    void OnClick() override;

protected:
    void OnSetView(HudPaidButtonPanelView& view) override;
};

// What HudPurchaseGiftButton keeps.
struct HudPurchaseGiftButtonNeeds {
    Ui::PurchaseGift::IPurchaseGift& _gift;
    ::Shared::SharedContextProvider& _shared;
    Tarvesk::Windows::IWindowOpener& _opener;
};

// Shown while the gift is available, once every play-time reward is received.
class HudPurchaseGiftButton final : public AHudPaidButton, private Platform::Di::Keeps<HudPurchaseGiftButtonNeeds> {
public:
    static constexpr const char* Source = "Hud";

    explicit HudPurchaseGiftButton(const HudPurchaseGiftButtonNeeds& needs)
        : AHudPaidButton("Root.Shop"), Keeps(needs) {}

    EHudPaidButton Type() const override { return EHudPaidButton::PurchaseGift; }
    void Refresh() override;
    void OnClick() override;
};

// What HudPlayTimeRewardButton keeps.
struct HudPlayTimeRewardButtonNeeds {
    HudPlayTimeRewardButtonPresenter& _presenter;
    ::Shared::SharedContextProvider& _shared;
    Tarvesk::Windows::IWindowOpener& _opener;
    Ecs::Analytics::PlayTimeRewardAnalytics& _playTimeAnalytics;
    const Zelk::Localization::ILocalization& _localization;
};

// Shown until every play-time reward is received; "claim" in orange while one waits.
class HudPlayTimeRewardButton final : public AHudPaidButton, private Platform::Di::Keeps<HudPlayTimeRewardButtonNeeds> {
public:
    static constexpr const char* Claim = "Ui.Buttons.Claim";
    static constexpr const char* Bonus = "Ui.PlayTimeReward.Hud.Button.Bonus.Label";

    explicit HudPlayTimeRewardButton(const HudPlayTimeRewardButtonNeeds& needs)
        : AHudPaidButton("Root.Shop"), Keeps(needs) {}
    ~HudPlayTimeRewardButton() override;

    EHudPaidButton Type() const override { return EHudPaidButton::PlayTimeReward; }
    void OnShow() override;
    void Refresh() override;
    // The window with the Shared state, then the opening reported.
    void OnClick() override;

protected:
    void OnSetView(HudPaidButtonPanelView& view) override;

private:
    void ApplyState(const Ui::PlayTimeReward::EPlayTimeRewardsState& state);
    Ui::PlayTimeReward::EPlayTimeRewardsState SharedState() const;

    bool _subscribed = false;
};

// What HudSubscriptionButton keeps.
struct HudSubscriptionButtonNeeds {
    Ui::Subscriptions::ISubscriptionProvider& _subscriptions;
    Ecs::Analytics::ISubscriptionAnalytics& _analytics;
};

// Shown while the player has no subscription.
class HudSubscriptionButton final : public AHudPaidButton, private Platform::Di::Keeps<HudSubscriptionButtonNeeds> {
public:
    static constexpr const char* SubEvent = "HUD";

    explicit HudSubscriptionButton(const HudSubscriptionButtonNeeds& needs)
        : AHudPaidButton("Root.Shop"), Keeps(needs) {}

    EHudPaidButton Type() const override { return EHudPaidButton::Subscription; }
    void Refresh() override;
    void OnClick() override;
};

} // namespace Ui::Hud
