#pragma once

// The regular give-up after a death: the punishment's losses taken from the backpack, then the
// give-up listeners in binding order (the player healed but still dead, the backpack's cells broken,
// the death counted, the give-up commands, the notice for the base, the journey home). The notice
// lives until the next location has loaded.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/Injection.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "ui/revive/IGiveUp.h"

#include <vector>

namespace Ecs {
class GiveUpProcessorStrategy;
}
namespace Ecs::Analytics {
class RaidAnalytics;
}
namespace Ecs::Storekeeper {
class IOnDeathProcessor;
}
namespace Platform::Di {
class SignalBus;
}
namespace Ui::Dead {
class HealProcessor;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Death {

// What GiveUpProcessorProcessor keeps.
struct GiveUpProcessorProcessorNeeds {
    std::vector<Dead::IOnGiveUpListener*> _listeners;
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    Zelk::Storekeeper::IStackManipulator& _stacks;
};

// The death panel's regular give-up: GiveUp with the punishment the panel showed.
class GiveUpProcessorProcessor final : public IGiveUpProcessor,
                                       private Platform::Di::Keeps<GiveUpProcessorProcessorNeeds> {
public:
    static constexpr const char* LogTag = "[GiveUpProcessorProcessor]";

    using Injection = Platform::Di::Interfaces<IGiveUpProcessor>;
    using Keeps::Keeps;

    // The losses leave the Backpack container while a backpack is worn; the listeners run whatever
    // could be taken.
    void GiveUp(const Dead::GiveUpPunishment& punishment) override;

private:
    void TakeLosses(const Dead::GiveUpPunishment& punishment);
};

} // namespace Ui::Death

namespace Ui::Dead {

// What OnGiveUpListener keeps.
struct OnGiveUpListenerNeeds {
    HealProcessor& _heal;
    Zelk::Statistics::IStatistics& _statistics;
    Platform::Di::SignalBus& _signals;
    Ecs::Storekeeper::IOnDeathProcessor& _onDeath;
    Ecs::GiveUpProcessorStrategy& _strategy;
    GameContext& _game;
    ::Shared::SharedContextProvider& _shared;
};

// The player back at full needs (still dead), the bag's cells broken, the death counted, the
// give-up commands run, the notice for the base made, and the journey to the base.
class OnGiveUpListener final : public IOnGiveUpListener, private Platform::Di::Keeps<OnGiveUpListenerNeeds> {
public:
    static constexpr const char* DeathKey = "Player.Dead.Death";
    static constexpr const char* NoticeName = "ReviveOnBaseNotice";
    static constexpr const char* LogTag = "[OnGiveUpListener]";

    using Injection = Platform::Di::Interfaces<IOnGiveUpListener>;
    using Keeps::Keeps;

    void OnGiveUp() override;
};

// What RaidOnGiveUpListener keeps.
struct RaidOnGiveUpListenerNeeds {
    Ecs::Analytics::RaidAnalytics& _analytics;
};

// A give-up in a raid is reported to the raid's analytics.
class RaidOnGiveUpListener final : public IOnGiveUpListener, private Platform::Di::Keeps<RaidOnGiveUpListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IOnGiveUpListener>;
    using Keeps::Keeps;

    void OnGiveUp() override;
};

// What ClearReviveOnBaseNoticeListener keeps.
struct ClearReviveOnBaseNoticeListenerNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// The give-up's notice is destroyed once the next location has loaded.
class ClearReviveOnBaseNoticeListener final : public Ui::IOnLocationLoadedListener,
                                              private Platform::Di::Keeps<ClearReviveOnBaseNoticeListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener>;
    using Keeps::Keeps;

    void OnLocationLoaded() override;
};

} // namespace Ui::Dead
