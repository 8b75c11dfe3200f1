#pragma once

// The views of the map's world-canvas points: the home point (a sign shown while its place is off
// the screen), the position points (the traveller and a mutant attack, with their countdown), the
// incident mark and a point's button. The world canvas makes them from the points' templates and
// links them; from then on its listener systems tell them of their element's changes.

#include "ecs/WorldCanvas/IWorldCanvasBehaviour.h"
#include "ecs/WorldCanvas/WorldCanvasListeners.h"
#include "platform/core/Event.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector3.h"
#include "platform/tween/TweenHandle.h"
#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"

#include <cstdint>

class WorldCanvasEntity;

namespace Platform::Engine {
class FrameLoop;
class ITime;
} // namespace Platform::Engine
namespace Platform::Tween {
class TweenManager;
}
namespace Platform::Ui {
class Button;
class Image;
class Label;
} // namespace Platform::Ui

namespace Map::Ui {

// The element a view was linked to, forgotten when the element is destroyed first.
class LinkedPoint {
public:
    LinkedPoint() = default;
    LinkedPoint(const LinkedPoint&) = delete;
    LinkedPoint& operator=(const LinkedPoint&) = delete;
    ~LinkedPoint() { Release(); }

    void Watch(WorldCanvasEntity& entity);
    void Release();
    WorldCanvasEntity* Entity() const { return _entity; }

private:
    WorldCanvasEntity* _entity = nullptr;
    std::uint64_t _token = 0;
};

// A tap on the button flags the linked element Clicked; only this view's own subscription is
// taken back on Dispose, so other listeners of the button (its sound) stay.
class PointButtonLink {
public:
    PointButtonLink() = default;
    PointButtonLink(const PointButtonLink&) = delete;
    PointButtonLink& operator=(const PointButtonLink&) = delete;
    ~PointButtonLink() { Dispose(); }

    void Subscribe(const Platform::Engine::Ref<Platform::Ui::Button>& button, WorldCanvasEntity& entity);
    void Dispose();
    bool IsSubscribed() const { return _token != 0; }

private:
    LinkedPoint _point;
    Platform::Engine::Ref<Platform::Ui::Button> _button;
    Platform::Event<>::Token _token = 0;
};

// The home point: grows in while its place is off the screen and shrinks away while it is on it,
// over _duration seconds of real time (so also while the game is paused). The placement turns the
// element's object towards an off-screen place; the non-rotating child keeps the icon upright.
class HomePointBehaviour final : public Platform::Engine::ABehaviour,
                                 public Ecs::WorldCanvas::IWorldCanvasBehaviour,
                                 public Ecs::WorldCanvas::IOnScreenChangedListener,
                                 public Ecs::WorldCanvas::IOnIconChangedListener,
                                 public Ecs::WorldCanvas::IOnFloatChangedListener,
                                 public Ecs::WorldCanvas::IOnColorChangedListener {
public:
    static constexpr float DefaultDuration = 0.25f;
    // Shorter animations would jump; dividing by nothing is ruled out too.
    static constexpr float MinDuration = 0.05f;

    // Without a frame loop the owner refreshes it (tests step it by hand).
    explicit HomePointBehaviour(const Platform::Engine::ITime& time, Platform::Engine::FrameLoop* loop = nullptr);
    ~HomePointBehaviour() override;
    HomePointBehaviour(const HomePointBehaviour&) = delete;
    HomePointBehaviour& operator=(const HomePointBehaviour&) = delete;

    Platform::Engine::Ref<Platform::Ui::Button> _button;
    // The object that is scaled (and that the placement may turn).
    Platform::Engine::Ref<Platform::Engine::SceneObject> _root;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _nonRotatable;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;
    // The coloured disc.
    Platform::Engine::Ref<Platform::Ui::Image> _point;

    float Duration() const { return _duration; }
    // Anything below MinDuration (not-a-number too) becomes MinDuration.
    void Duration(float seconds);

    void Link(WorldCanvasEntity& entity) override;
    // Scale 0 while the place is on the screen, 1 while it is off it.
    void OnScreenChanged(WorldCanvasEntity& entity) override;
    void OnIconChanged(WorldCanvasEntity& entity) override;
    // The icon's size is the element's Float.
    void OnFloatChanged(WorldCanvasEntity& entity) override;
    void OnColorChanged(WorldCanvasEntity& entity) override;
    void Dispose();

    // One frame at the current real time.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override { Dispose(); }

private:
    // Animates from the scale reached towards size, for the full duration.
    void DoScale(float size);

    const Platform::Engine::ITime& _time;
    Platform::Engine::FrameLoop* _loop;
    std::uint64_t _update = 0;
    float _duration = DefaultDuration;
    double _lastTime = 0.0;
    Platform::Vector3 _source;
    Platform::Vector3 _destination;
    PointButtonLink _click;
};

// A point that travels the map (the player's, a mutant attack's): shown while its element is both
// Visible and on the screen, with the journey's countdown.
class MapPointBehaviour final : public Platform::Engine::ABehaviour,
                                public Ecs::WorldCanvas::IWorldCanvasBehaviour,
                                public Ecs::WorldCanvas::IOnScreenChangedListener,
                                public Ecs::WorldCanvas::IOnVisibleChangedListener,
                                public Ecs::WorldCanvas::IOnFloatChangedListener,
                                public Ecs::WorldCanvas::IOnBooleanChangedListener,
                                public Ecs::WorldCanvas::IOnIconChangedListener {
public:
    static constexpr float ScaleDuration = 0.6f;

    explicit MapPointBehaviour(Platform::Tween::TweenManager& tweens) : _tweens(tweens) {}
    ~MapPointBehaviour() override;
    MapPointBehaviour(const MapPointBehaviour&) = delete;
    MapPointBehaviour& operator=(const MapPointBehaviour&) = delete;

    Ecs::WorldCanvas::EWorldCanvasUiType _type = Ecs::WorldCanvas::EWorldCanvasUiType::PlayerPoint;
    Platform::Engine::Ref<Platform::Ui::Label> _timer;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _timerContainer;
    Platform::Engine::Ref<Platform::Ui::Image> _icon;

    void Link(WorldCanvasEntity& entity) override;
    void OnScreenChanged(WorldCanvasEntity& entity) override { OnChangeVisible(entity); }
    void OnVisibleChanged(WorldCanvasEntity& entity) override { OnChangeVisible(entity); }
    // The seconds left, rounded up, as minutes and seconds.
    void OnFloatChanged(WorldCanvasEntity& entity) override;
    // The countdown shows exactly while Boolean is true.
    void OnBooleanChanged(WorldCanvasEntity& entity) override;
    void OnIconChanged(WorldCanvasEntity& entity) override;
    void Show() { ScaleTo(1.0f); }
    void Hide() { ScaleTo(0.0f); }

protected:
    void OnDestroy() override { _scale.Kill(); }

private:
    void OnChangeVisible(const WorldCanvasEntity& entity);
    // A new tween replaces the running one and starts from the scale reached.
    void ScaleTo(float size);

    Platform::Tween::TweenManager& _tweens;
    Platform::Tween::TweenHandle _scale;
};

// The mark of an incident on the map; the incidents react to its tap.
class EventMarkBehaviour final : public Platform::Engine::ABehaviour, public Ecs::WorldCanvas::IWorldCanvasBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> _button;

    void Link(WorldCanvasEntity& entity) override;
    void Dispose() { _click.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    PointButtonLink _click;
};

// The button of a point whose main view has none (the mutant attack's); told after the main view.
class MapButtonBehaviour final : public Platform::Engine::ABehaviour,
                                 public Ecs::WorldCanvas::IWorldCanvasChildBehaviour {
public:
    Platform::Engine::Ref<Platform::Ui::Button> _button;

    void Link(WorldCanvasEntity& entity) override;
    void Dispose() { _click.Dispose(); }

protected:
    void OnDestroy() override { Dispose(); }

private:
    PointButtonLink _click;
};

} // namespace Map::Ui
