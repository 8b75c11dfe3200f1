#pragma once

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/tween/Gradient.h"
#include "platform/ui/FrameStep.h"
#include "platform/ui/Image.h"
#include "ui/hud/worldcanvas/tweens/MiniTween.h"

#include <vector>

class WorldCanvasEntity;

namespace Platform::Engine {
class FrameLoop;
}
namespace Platform::Ui {
class CanvasGroup;
class Label;
} // namespace Platform::Ui

namespace Ecs::WorldCanvas {

// The bar over a creature: its health with the lost or gained part animated, its level or name, the
// wariness icon, the instant-kill marker and a colour for hostile or friendly. It fades in and out
// by the drawing rule (IsVisible) and switches its object off once faded out. Everything runs on real
// time, so a paused game still finishes its fades.
class HealthBarWorldBehaviour final : public Platform::Engine::ABehaviour,
                                      public IWorldCanvasBehaviour,
                                      public IOnIconChangedListener,
                                      public IOnScreenChangedListener,
                                      public IOnVisibleChangedListener,
                                      public IOnNumbersChangedListener,
                                      public IOnLevelChangedListener,
                                      public IOnFlagsChangedListener,
                                      public IOnLabelChangedListener,
                                      public IOnBooleanChangedListener,
                                      public IOnColorChangedListener {
public:
    // Shorter damage and fade animations would end within a frame.
    static constexpr float MinReaction = 0.025f;

    // The loop steps the animations and gives their real time; it lives for the whole run.
    explicit HealthBarWorldBehaviour(Platform::Engine::FrameLoop& loop);

    // Whether the element's bar is drawn: the element is visible and on screen, the creature is
    // alive, one reason to show it holds (near the player, hostile, hostile to the player, hit
    // lately, always shown) and its Visible bit is set.
    static bool IsVisible(const WorldCanvasEntity& element);

    void Link(WorldCanvasEntity& entity) override;

    void OnIconChanged(WorldCanvasEntity& entity) override;
    void OnScreenChanged(WorldCanvasEntity& entity) override;
    void OnVisibleChanged(WorldCanvasEntity& entity) override;
    void OnNumbersChanged(WorldCanvasEntity& entity) override;
    void OnLevelChanged(WorldCanvasEntity& entity) override;
    void OnFlagsChanged(WorldCanvasEntity& entity) override;
    void OnLabelChanged(WorldCanvasEntity& entity) override;
    void OnBooleanChanged(WorldCanvasEntity& entity) override;
    void OnColorChanged(WorldCanvasEntity& entity) override;

    // Seconds of the damage and fade animations; raised to MinReaction.
    float Reaction() const { return _reaction; }
    void Reaction(float seconds);
    bool Enlarge() const { return _enlarge; }
    const MiniTween& Damage() const { return _damage; }
    const MiniTween& Fade() const { return _fade; }
    const MiniTween& InstantKillTween() const { return _instantKillTween; }

    // One frame of the animations; the frame loop calls it while the bar's object is active.
    void Step();

    // The template's parts.
    Platform::Engine::Ref<Platform::Ui::CanvasGroup> _group;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    Platform::Engine::Ref<Platform::Ui::Image> _instantKill;
    Platform::Tween::Gradient _instantKillGradient;
    float _instantKillDuration = 1.0f;
    Platform::Engine::Ref<Platform::Ui::Label> _level;
    Platform::Engine::Ref<Platform::Ui::Label> _text;
    // The first is the wariness icon.
    std::vector<Platform::Ui::SpriteRef> _icons;
    Platform::Engine::Ref<Platform::Ui::Image> _bar;
    Platform::Engine::Ref<Platform::Ui::Image> _barAdditional;
    Platform::Tween::AnimationCurve _curve = Platform::Tween::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // The tweens take their curve and durations once, before the first link or frame.
    void Start();
    void ApplyNumbers(const WorldCanvasEntity& entity);
    void ApplyVisibility(const WorldCanvasEntity& entity);
    void ApplyMarks(const WorldCanvasEntity& entity);
    void ApplyBoolean(const WorldCanvasEntity& entity);

    Platform::Engine::FrameLoop& _loop;
    float _reaction = 0.25f;
    bool _enlarge = false;
    bool _started = false;
    MiniTween _damage;
    MiniTween _fade;
    MiniTween _instantKillTween;
    Platform::Ui::FrameStep _step;
};

} // namespace Ecs::WorldCanvas
