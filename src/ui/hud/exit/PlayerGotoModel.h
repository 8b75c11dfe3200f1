#pragma once

// The go-to-exit button's logic: the walk to the nearest exit by path, its search's analytics, and
// the button's state going grey when the player dies on the way.

#include "creatures/IOnCreatePlayerListener.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Game/GameListeners.h"
#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/math/Vector3.h"
#include "ui/hud/PlayerGoToExitPresenter.h"

#include <string>

namespace Ecs::Structures {
class OptimalExitFinder;
}
namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ui::Hud {

// What FindExitPathAnalytics keeps.
struct FindExitPathAnalyticsNeeds {
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

// Counts the exit searches; the first four are sent with their count, the fifth as "5+", and
// from the sixth on only the counter grows.
class FindExitPathAnalytics : private Platform::Di::Keeps<FindExitPathAnalyticsNeeds> {
public:
    static constexpr const char* Key = "FindExitPath";
    static constexpr const char* CapText = "5+";
    static constexpr int Cap = 5;

    using Keeps::Keeps;
    virtual ~FindExitPathAnalytics() = default;

    virtual void SendFindAnalytics();
};

// What PlayerGotoModel keeps.
struct PlayerGotoModelNeeds {
    GameContext& _game;
    CommandContext& _commands;
    DuderoContext& _dudero;
    ActionsContext& _actions;
    Ecs::Structures::OptimalExitFinder& _exits;
    FindExitPathAnalytics& _analytics;
    PlayerGoToExitPresenter& _presenter;
};

class PlayerGotoModel : private Platform::Di::Keeps<PlayerGotoModelNeeds> {
public:
    static constexpr const char* MoveToExit = "Messages.Log.MoveToExit";
    static constexpr float MessageDuration = 2.0f;

    PlayerGotoModel(const PlayerGotoModelNeeds& needs, ::Shared::SharedContextProvider& shared);

    // Nothing while the walk is under way. Otherwise the player says so and walks to the nearest
    // exit's point, which is the zero point when no exit can be reached.
    void GoToOptimalExit();
    // The walk to the point (the tutorial's auto-player walks this way).
    void GoToPoint(const Platform::Vector3& point);
    // The walk to the guidance arrow's point or the player's destination; nothing without either.
    void GoToTarget();
    Platform::Vector3 GetPoint() const;

private:
    void CreateCommand(const Platform::Vector3& point);

    SharedContext& _shared;
};

// What PlayerGotoModelDieListener keeps.
struct PlayerGotoModelDieListenerNeeds {
    PlayerGoToExitPresenter& _presenter;
    GameContext& _game;
};

// A player who dies on the way is no longer walking out.
class PlayerGotoModelDieListener final : public Ecs::Games::IOnCreatePlayerListener,
                                         public IOnDeadChangedListener,
                                         public Platform::Di::IDisposable,
                                         private Platform::Di::Keeps<PlayerGotoModelDieListenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Games::IOnCreatePlayerListener, Platform::Di::IDisposable>;

    using Keeps::Keeps;

    void OnCreatePlayer() override;
    void OnDeadChanged(GameEntity& entity) override;
    // The player's registration is taken out while it is still this listener's.
    void Dispose() override;
};

} // namespace Ui::Hud
