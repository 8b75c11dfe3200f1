#pragma once

#include "ecs/Game/GameContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/math/Vector2.h"
#include "ui/hud/keys/ScreenSignals.h"

#include <optional>

namespace Ecs::Handlers {

// What CameraSwipeHandler keeps.
struct CameraSwipeHandlerNeeds {
    Platform::Di::SignalBus& _bus;
    GameContext& _game;
    const Platform::Engine::ITime& _time;
    const Platform::Engine::IApplication& _application;
    const Behaviours::IInput& _input;
};

// Turns the camera by horizontal drags on the free screen area. A drag after a pause of more than
// 0.2 s only marks where it starts; after that each horizontal step turns the camera by its share
// of the screen width (a full width is 7200 degrees a second), faster at higher frame rates, unless
// the camera's rotation is locked. It also declares the screen signals, so that firing one that
// nobody handles is no error.
class CameraSwipeHandler final : public Platform::Di::IInitializable,
                                 public Platform::Di::IDisposable,
                                 private Platform::Di::Keeps<CameraSwipeHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable, Platform::Di::IDisposable>;

    static constexpr double DragPause = 0.2; // real seconds
    static constexpr float DegreesPerScreenWidth = 7200.0f;
    static constexpr float BaseFrameRate = 30.0f;

    explicit CameraSwipeHandler(const CameraSwipeHandlerNeeds& needs);
    ~CameraSwipeHandler() override;

    void Initialize() override;
    void Dispose() override;

    void OnScreenDrag(const Ui::Hud::OnScreenDragSignal& signal);

private:
    std::optional<Platform::Di::SignalToken> _subscription;
    double _lastRotate = 0.0;
    Platform::Vector2 _previous;
};

} // namespace Ecs::Handlers
