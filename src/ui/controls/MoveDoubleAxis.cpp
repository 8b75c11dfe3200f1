/*
 * Turns stick input into a camera-relative move vector.
 */
#include "ui/controls/MoveDoubleAxis.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"

#include <cmath>
#include <numbers>

namespace Ui::Controls {

namespace {

// Zero gives -1, which vanishes in the product while the curve is 0 at 0.
float Sign(float value) { return value > 0.0f ? 1.0f : -1.0f; }

} // namespace

void MoveDoubleAxis::Set(float x, float y, bool force) {
    GameEntity* camera = _game.cameraEntity();
    // An early return keeps the previous axes.
    if (camera == nullptr) return;
    if (!force) {
        GameEntity* player = _game.playerEntity();
        if (player == nullptr || _game.isNpcPaused() || player->isAttacks()) return;
    }
    const Platform::Tween::AnimationCurve& curve = _settings.Sensitivity;
    const float sx = curve.Evaluate(std::fabs(x)) * Sign(x);
    const float sy = curve.Evaluate(std::fabs(y)) * Sign(y);
    const float angle = camera->hasRotation() ? camera->rotation().Angle : 0.0f;
    // With offset -45 and camera angle 0, a stick at (0, 1) becomes about (0.71, 0.71).
    const float phi = (_settings.CameraAngleOffset - angle) * std::numbers::pi_v<float> / 180.0f;
    const float cos = std::cos(phi);
    const float sin = std::sin(phi);
    _x = sx * cos - sy * sin;
    _y = sy * cos + sx * sin;
    if (_settings.Normalize) {
        const float length = std::sqrt(_x * _x + _y * _y);
        // Shorter vectors keep their length; the 0.01 floor prevents division by zero when the
        // threshold is 0.
        if (length >= 0.01f && length >= _settings.Threshold) {
            _x /= length;
            _y /= length;
        }
    }
}

} // namespace Ui::Controls
