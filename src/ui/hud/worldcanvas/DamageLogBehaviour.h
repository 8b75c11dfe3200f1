#pragma once

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/ui/FrameStep.h"
#include "ui/hud/worldcanvas/LinkedElement.h"

class WorldCanvasEntity;

namespace Platform {
class IRandom;
}
namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class Label;
class RectTransform;
} // namespace Platform::Ui

namespace Ecs::WorldCanvas {

class TweenBehaviour;

// A damage (or heal) number: it jumps up, falls back under a gravity and drifts away from the
// attacker on game time while its tween fades it; when the tween ends the element is free for the
// next number. Its numbers are [1 when critical, direction x, direction z].
class DamageLogBehaviour final : public Platform::Engine::ABehaviour,
                                 public IWorldCanvasBehaviour,
                                 public IOnLabelChangedListener,
                                 public IOnNumbersChangedListener {
public:
    static constexpr float BackgroundPadding = 20.0f;
    static constexpr float GravityFall = 4.5f; // units per second, each second
    static constexpr float LowestGravity = -10.0f;

    // The loop steps the number and gives its game time; both it and the random source live for
    // the whole run.
    DamageLogBehaviour(Platform::Engine::FrameLoop& loop, Platform::IRandom& random);

    void Link(WorldCanvasEntity& entity) override;
    void OnLabelChanged(WorldCanvasEntity& entity) override;
    void OnNumbersChanged(WorldCanvasEntity& entity) override;

    // One frame: the gravity falls, the element's world point moves by drift and gravity. The frame
    // loop calls it while the behaviour is enabled on an active object.
    void Step(float deltaTime);

    const Platform::Vector3& Direction() const { return _direction; }
    const Platform::Vector3& Gravity() const { return _gravity; }
    WorldCanvasEntity* Element() const { return _element.Get(); }

    // The template's parts.
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    Platform::Engine::Ref<Platform::Ui::RectTransform> _background;
    Platform::Engine::Ref<TweenBehaviour> _tween;

protected:
    void OnEnable() override;

private:
    // The label's text on the number, its background sized to it.
    void ShowText(const WorldCanvasEntity& entity);
    // Steps the number on every frame the behaviour is enabled, from now on.
    void StartStepping();
    void Completed();

    Platform::Engine::FrameLoop& _loop;
    Platform::IRandom& _random;
    LinkedElement _element;
    Platform::Vector3 _direction;
    Platform::Vector3 _gravity;
    Platform::Ui::FrameStep _step;
};

} // namespace Ecs::WorldCanvas
