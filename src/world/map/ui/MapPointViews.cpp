/*
 * Drives the map's points from their world-canvas elements. Link writes the view's type, where it
 * has one, and its listeners to the element and then applies the state already there; later
 * changes arrive through the listener methods. The home point animates its own scale on the frame
 * loop, while the travelling points leave theirs to a tween. Taps run through PointButtonLink,
 * which leans on LinkedPoint to forget an element destroyed before the view.
 */
#include "world/map/ui/MapPointViews.h"

#include "core/text/TimeFormatExtensions.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/tween/Rotation.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

#include <algorithm>
#include <cmath>

namespace Map::Ui {

namespace {

using Ecs::Games::BehaviourListener;
using Ecs::WorldCanvas::EWorldCanvasUiType;

Platform::Vector3 Uniform(float size) { return {size, size, size}; }

// An element without an icon, or whose sprite has expired, clears the picture instead of keeping
// the old one.
void ShowSprite(const Platform::Engine::Ref<Platform::Ui::Image>& image, const WorldCanvasEntity& entity) {
    Platform::Ui::Image* target = image.Get();
    if (target == nullptr) return;
    target->SetSprite(entity.hasIcon() ? entity.icon().Sprite.lock() : nullptr);
}

} // namespace

// ---- LinkedPoint

void LinkedPoint::Watch(WorldCanvasEntity& entity) {
    // Watching the same element again keeps the one subscription; a different element releases the
    // former first.
    if (_entity == &entity) return;
    Release();
    _entity = &entity;
    // Once the element is destroyed the pointer is null, so a later Release returns early and does
    // not touch it.
    _token = entity.OnDestroyEntity().Subscribe([this](Platform::Ecs::Entity*) {
        _entity = nullptr;
        _token = 0;
    });
}

void LinkedPoint::Release() {
    if (_entity == nullptr) return;
    _entity->OnDestroyEntity().Unsubscribe(_token);
    _entity = nullptr;
    _token = 0;
}

// ---- PointButtonLink

void PointButtonLink::Subscribe(const Platform::Engine::Ref<Platform::Ui::Button>& button, WorldCanvasEntity& entity) {
    // The former link goes first, so linking again never leaves two handlers on a button.
    Dispose();
    _point.Watch(entity);
    Platform::Ui::Button* target = button.Get();
    if (target == nullptr) return;
    _button = button;
    _token = target->OnClick().Subscribe([this] {
        // The element is looked up at the tap, not captured: after its destruction this is null
        // and the tap does nothing. A disabled element ignores the tap as well.
        WorldCanvasEntity* point = _point.Entity();
        if (point != nullptr && point->isEnabled()) point->isClicked(true);
    });
}

void PointButtonLink::Dispose() {
    // If the button no longer resolves there is nothing to unsubscribe from, but the rest of the
    // link is cleared all the same.
    if (Platform::Ui::Button* button = _button.Get(); button != nullptr && _token != 0) {
        button->OnClick().Unsubscribe(_token);
    }
    _token = 0;
    _button = {};
    _point.Release();
}

// ---- HomePointBehaviour

HomePointBehaviour::HomePointBehaviour(const Platform::Engine::ITime& time, Platform::Engine::FrameLoop* loop)
    : _time(time), _loop(loop) {}

HomePointBehaviour::~HomePointBehaviour() {
    // The frame handler captures this, so it must not outlive the view, even if OnDisable has not
    // run.
    if (_loop != nullptr && _update != 0) _loop->OnUpdate().Unsubscribe(_update);
}

void HomePointBehaviour::Duration(float seconds) {
    // std::max would return a not-a-number first argument unchanged, hence the separate test.
    // Refresh divides by the result, which is therefore never zero.
    _duration = std::isnan(seconds) ? MinDuration : std::max(seconds, MinDuration);
}

void HomePointBehaviour::Link(WorldCanvasEntity& entity) {
    entity.ReplaceElementType(EWorldCanvasUiType::HousePoint);
    entity.ReplaceOnScreenChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnScreenChangedListener>(*this));
    entity.ReplaceOnIconChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnIconChangedListener>(*this));
    entity.ReplaceOnFloatChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnFloatChangedListener>(*this));
    entity.ReplaceOnColorChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnColorChangedListener>(*this));
    _click.Subscribe(_button, entity);
    // Brings the view to the element's present state, with the listeners already in place.
    OnScreenChanged(entity);
    if (entity.hasIcon()) OnIconChanged(entity);
    if (entity.hasFloat()) OnFloatChanged(entity);
    // The colour-id system turns the id into the style's colour and tells OnColorChanged.
    if (entity.hasColorId()) entity.ReplaceColorId(entity.colorId().Value);
}

void HomePointBehaviour::OnScreenChanged(WorldCanvasEntity& entity) { DoScale(entity.isOnScreen() ? 0.0f : 1.0f); }

void HomePointBehaviour::OnIconChanged(WorldCanvasEntity& entity) { ShowSprite(_icon, entity); }

void HomePointBehaviour::OnFloatChanged(WorldCanvasEntity& entity) {
    Platform::Ui::Image* icon = _icon.Get();
    if (icon == nullptr || !entity.hasFloat()) return;
    icon->Owner().LocalScale(Uniform(entity.float_().Value));
}

void HomePointBehaviour::OnColorChanged(WorldCanvasEntity& entity) {
    Platform::Ui::Image* point = _point.Get();
    if (point == nullptr || !entity.hasColor()) return;
    point->SetColor(entity.color().Value);
}

void HomePointBehaviour::Dispose() { _click.Dispose(); }

// Starting from the current scale avoids a jump when the direction flips midway. Shrinking from 1
// for 0.1 of 0.25 seconds reaches 0.6; a flip then grows from 0.6 to 1 over a fresh 0.25 seconds.
void HomePointBehaviour::DoScale(float size) {
    _lastTime = _time.RealtimeSinceStartup();
    if (const Platform::Engine::SceneObject* root = _root.Get()) _source = root->LocalScale();
    _destination = Uniform(size);
}

void HomePointBehaviour::Refresh() {
    Platform::Engine::SceneObject* root = _root.Get();
    if (root == nullptr) return;
    // After 0.1 of 0.25 seconds k is 0.4. Past the duration it stays at 1, so later frames keep
    // writing the destination.
    const double elapsed = std::clamp(_time.RealtimeSinceStartup() - _lastTime, 0.0, static_cast<double>(_duration));
    const float k = std::clamp(static_cast<float>(elapsed / _duration), 0.0f, 1.0f);
    root->LocalScale(_source + (_destination - _source) * k);
    if (Platform::Engine::SceneObject* upright = _nonRotatable.Get()) {
        // The child's local rotation cancels the root's turn about z: a root at 30 degrees gives
        // the child -30.
        const float angle = Platform::Tween::ToEuler(root->LocalRotation()).z;
        upright->LocalRotation(Platform::Tween::FromEuler({0.0f, 0.0f, -angle}));
    }
}

void HomePointBehaviour::OnEnable() {
    // The zero test keeps a repeated enable from subscribing twice; OnDisable resets the token so
    // that the next enable subscribes again.
    if (_loop != nullptr && _update == 0) _update = _loop->OnUpdate().Subscribe([this] { Refresh(); });
}

void HomePointBehaviour::OnDisable() {
    if (_loop != nullptr && _update != 0) {
        _loop->OnUpdate().Unsubscribe(_update);
        _update = 0;
    }
}

// ---- MapPointBehaviour

MapPointBehaviour::~MapPointBehaviour() { _scale.Kill(); }

// One view serves several kinds of point, so the element type comes from the field its template
// set.
void MapPointBehaviour::Link(WorldCanvasEntity& entity) {
    entity.ReplaceElementType(_type);
    entity.ReplaceOnScreenChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnScreenChangedListener>(*this));
    entity.ReplaceOnVisibleChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnVisibleChangedListener>(*this));
    entity.ReplaceOnFloatChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnFloatChangedListener>(*this));
    entity.ReplaceOnBooleanChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnBooleanChangedListener>(*this));
    entity.ReplaceOnIconChangedListener(BehaviourListener<Ecs::WorldCanvas::IOnIconChangedListener>(*this));
    OnChangeVisible(entity);
    if (entity.hasIcon()) OnIconChanged(entity);
}

void MapPointBehaviour::OnFloatChanged(WorldCanvasEntity& entity) {
    Platform::Ui::Label* timer = _timer.Get();
    if (timer == nullptr || !entity.hasFloat()) return;
    const std::int32_t seconds = Zelk::Extensions::TimeFormatExtensions::CeilSeconds(entity.float_().Value);
    timer->SetCharArray(
        Zelk::Extensions::TimeFormatExtensions::AsTime(seconds, Zelk::Extensions::ETimeFormat::DigitalMinutesRequired));
}

void MapPointBehaviour::OnBooleanChanged(WorldCanvasEntity& entity) {
    Platform::Engine::SceneObject* container = _timerContainer.Get();
    if (container == nullptr) return;
    // An element with no Boolean at all hides the countdown, just like a false one.
    container->SetActive(entity.hasBoolean() && entity.boolean().Value);
}

void MapPointBehaviour::OnIconChanged(WorldCanvasEntity& entity) { ShowSprite(_icon, entity); }

void MapPointBehaviour::OnChangeVisible(const WorldCanvasEntity& entity) {
    ScaleTo(entity.isVisible() && entity.isOnScreen() ? 1.0f : 0.0f);
}

void MapPointBehaviour::ScaleTo(float size) {
    // Without this the old tween would go on writing the same scale against the new one.
    _scale.Kill();
    _scale = Platform::Tween::LocalScale(_tweens, Owner(), Uniform(size), ScaleDuration);
}

// ---- EventMarkBehaviour

void EventMarkBehaviour::Link(WorldCanvasEntity& entity) {
    // The mark registers no change listeners: it only passes taps on and names its type.
    _click.Subscribe(_button, entity);
    entity.ReplaceElementType(EWorldCanvasUiType::IncidentPoint);
}

// ---- MapButtonBehaviour

void MapButtonBehaviour::Link(WorldCanvasEntity& entity) { _click.Subscribe(_button, entity); }

} // namespace Map::Ui
