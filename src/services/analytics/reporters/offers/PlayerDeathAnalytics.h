#pragma once

// The death and revive funnel: what the death panel offered and how the death ended.

#include "platform/di/Injection.h"
#include "ui/elements/keys/Death/IPlayerDeathAnalytics.h"

#include <string>

class SceneContext;

namespace Trade {
class IInventory;
}
namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What PlayerDeathAnalytics keeps.
struct PlayerDeathAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
    SceneContext& _scene;
    const Trade::IInventory& _inventory;
};

// Every report goes out as "PurchaseFunnel" / "Death" / the offer's kind.
class PlayerDeathAnalytics final : public IPlayerDeathAnalytics,
                                   private Platform::Di::Keeps<PlayerDeathAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPlayerDeathAnalytics>;

    using Keeps::Keeps;

    void Select(Death::EDeathPanelAnimation animation, Death::ERevive revive, std::int32_t price) override;
    void OnRevive(const Trade::IProduct& product, Trade::EPurchaseResult result) override;

    void SendAds(Death::EDeathPanelAnimation animation);
    void SendReviveKit(Death::EDeathPanelAnimation animation);
    void SendPaid(Death::EDeathPanelAnimation animation, std::int32_t price);

    void AdsSuccess();
    void AdsClose();
    void ReviveKitSuccess();
    void ReviveKitClose();
    void BuySuccess();
    void BuyNoCoins();
    void CloseNoCoins();
    void CloseHaveCoins();

private:
    void Send(const char* kind, const std::string& parameter, const std::string& value);
    // The current scene's id; empty when no scene is current.
    std::string SceneId();
};

} // namespace Ecs::Analytics
