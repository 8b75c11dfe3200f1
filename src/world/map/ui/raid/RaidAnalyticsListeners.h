#pragma once

// The raid location's listeners of its analytics: leaving the game while in a raid, and leaving the
// raid for another location.

#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"

namespace Ecs::Installers {
struct OnApplicationPauseSignal;
}
namespace Ecs::Raids {
class RaidInventoryController;
}
namespace Ui::Hud {
struct OnGotoLocation;
}

namespace Ecs::Analytics {

class RaidAnalytics;

// What RaidMinimizeAnalytics keeps.
struct RaidMinimizeAnalyticsNeeds {
    Platform::Di::SignalBus& _signals;
    RaidAnalytics& _analytics;
    UmpireContext& _umpire;
};

// The game going to the background while the player is in a raid: on the death screen or not.
// Coming back and focus changes say nothing.
class RaidMinimizeAnalytics final : public Platform::Di::IInitializable,
                                    public Platform::Di::IDisposable,
                                    private Platform::Di::Keeps<RaidMinimizeAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;

private:
    void OnPause(const ::Ecs::Installers::OnApplicationPauseSignal& signal);

    bool _subscribed = false;
    Platform::Di::SignalToken _pauseToken = 0;
};

// What RaidExitAnalytics keeps.
struct RaidExitAnalyticsNeeds {
    Platform::Di::SignalBus& _signals;
    ::Ecs::Raids::RaidInventoryController& _inventory;
    RaidAnalytics& _analytics;
};

// Leaving the raid takes the loot collected there; no event reports it.
class RaidExitAnalytics final : public Platform::Di::IInitializable,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<RaidExitAnalyticsNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;
    using Keeps::Keeps;

    void Initialize() override;
    void Dispose() override;

private:
    bool _subscribed = false;
    Platform::Di::SignalToken _exitToken = 0;
};

} // namespace Ecs::Analytics
