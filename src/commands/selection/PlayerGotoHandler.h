#pragma once

#include "ecs/Command/CommandContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/ecs/Systems.h"
#include "platform/math/Vector3.h"
#include "ui/hud/keys/ScreenSignals.h"

#include <optional>

namespace Behaviours {
class CameraModel;
}
namespace Extensions {
class NavGraphPathExtensions;
}
namespace Platform::Nav {
class ActiveNavigation;
}

namespace Ecs::Handlers {

// What PlayerGotoHandler keeps.
struct PlayerGotoHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    GameContext& _game;
    CommandContext& _commands;
    Behaviours::CameraModel& _camera;
    Extensions::NavGraphPathExtensions& _navigation;
    Platform::Nav::ActiveNavigation& _active;
};

// Tap-to-walk, a development aid no scene binds: a tap on the screen sends the player walking to
// the walkable point under it, at the player's height.
class PlayerGotoHandler final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Di::IInitializable, Platform::Di::IDisposable>,
      private Platform::Di::Keeps<PlayerGotoHandlerNeeds> {
public:
    explicit PlayerGotoHandler(const PlayerGotoHandlerNeeds& needs);
    ~PlayerGotoHandler() override;

    void Initialize() override;
    void Dispose() override;
    // Makes the walk request of the last tap, once.
    void Execute() override;

    void OnScreenClick(const Ui::Hud::OnScreenClickSignal& signal);
    // The walkable mesh (headless: nothing to draw).
    void DrawGizmos() const;

private:
    std::optional<Platform::Di::SignalToken> _subscription;
    bool _isProcessed = true;
    Platform::Vector3 _destination;
};

} // namespace Ecs::Handlers
