#include "commands/selection/CameraSwipeHandler.h"

#include "ecs/Game/GameEntity.h"

#include <algorithm>
#include <cmath>

namespace Ecs::Handlers {

namespace {

template <typename TSignal>
void DeclareOnce(Platform::Di::SignalBus& bus) {
    if (!bus.IsDeclared<TSignal>()) bus.DeclareSignal<TSignal>().OptionalSubscriber();
}

} // namespace

CameraSwipeHandler::CameraSwipeHandler(const CameraSwipeHandlerNeeds& needs) : Keeps(needs) {
    DeclareOnce<Ui::Hud::OnScreenClickSignal>(_bus);
    DeclareOnce<Ui::Hud::OnScreenSwipeSignal>(_bus);
    DeclareOnce<Ui::Hud::OnScreenDragSignal>(_bus);
}

CameraSwipeHandler::~CameraSwipeHandler() { Dispose(); }

void CameraSwipeHandler::Initialize() {
    if (_subscription) return;
    _subscription = _bus.Subscribe<Ui::Hud::OnScreenDragSignal>(
        [this](const Ui::Hud::OnScreenDragSignal& signal) { OnScreenDrag(signal); });
}

void CameraSwipeHandler::Dispose() {
    if (!_subscription) return;
    // A token already gone is as unsubscribed as it needs to be.
    (void)_bus.Unsubscribe<Ui::Hud::OnScreenDragSignal>(*_subscription);
    _subscription.reset();
}

void CameraSwipeHandler::OnScreenDrag(const Ui::Hud::OnScreenDragSignal& signal) {
    GameEntity* camera = _game.cameraEntity();
    if (camera == nullptr) return;
    const double now = _time.RealtimeSinceStartup();
    const Platform::Vector2& position = signal.Event.Position;
    if (now - _lastRotate > DragPause) {
        _lastRotate = now;
        _previous = position;
        return;
    }
    if (camera->isRotationLocked()) return;
    _lastRotate = now;
    const Platform::Vector2 delta{position.x - _previous.x, position.y - _previous.y};
    _previous = position;
    // Only a step that is more across than up or down turns the camera.
    if (std::abs(delta.x) <= std::abs(delta.y)) return;
    // A screen of no width (nothing to draw on) turns nothing rather than give the camera a NaN.
    const int width = _input.ScreenWidth();
    if (width <= 0) return;
    const float k = std::clamp(static_cast<float>(_application.TargetFrameRate()) / BaseFrameRate, 1.0f, 2.0f);
    const float turn = k * _time.DeltaTime() * (delta.x / static_cast<float>(width) * DegreesPerScreenWidth);
    const float current = camera->hasRotation() ? camera->rotation().Angle : 0.0f;
    camera->ReplaceRotation(std::fmod(turn + current, 360.0f));
}

} // namespace Ecs::Handlers
