/*
 * Draws a creature's bar from its entity. Link registers the behaviour as listener and draws the
 * values already present; later changes arrive through the listener methods, which set texts,
 * sprites and colours directly or play a tween. Step then advances the tweens while the object is
 * active. The two halves meet in _enlarge: ApplyNumbers decides which of the two images moves, and
 * Step writes the damage tween into that same image. The tweens need Start before they play, so
 * Link and Step both call it first.
 */
#include "ui/hud/worldcanvas/bars/HealthBarWorldBehaviour.h"

#include "ecs/Game/GameListeners.h"
#include "ecs/WorldCanvas/WorldCanvasEntity.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "ui/hud/keys/WorldCanvas/EHealthBarFlag.h"

#include <cmath>
#include <string>

namespace Ecs::WorldCanvas {

namespace {

template <class T>
void Show(const Platform::Engine::Ref<T>& part, bool shown) {
    // Switches the part's whole object, not just its drawing; a reference with no live part is
    // skipped.
    if (T* live = part.Get()) live->Owner().SetActive(shown);
}

void Fill(const Platform::Engine::Ref<Platform::Ui::Image>& image, float amount) {
    if (Platform::Ui::Image* live = image.Get()) live->FillAmount(amount);
}

float FillOf(const Platform::Engine::Ref<Platform::Ui::Image>& image) {
    const Platform::Ui::Image* live = image.Get();
    // Without an image the bar counts as empty, so any health above 0 then reads as a gain.
    return live != nullptr ? live->FillAmount() : 0.0f;
}

// Current over maximum health, as the bar fills. A maximum of 0 or less (a sheet not evaluated
// yet) fills nothing rather than dividing by it.
float Share(const WorldCanvasEntity& entity) {
    // Entry 0 is the current health and entry 1 the maximum: 30 of 120 gives 0.25, and 150 of 120
    // is held at 1.
    const auto& values = entity.numbers().Values;
    if (!values || values->size() < 2) return 0.0f;
    const double maximum = (*values)[1];
    // Written as a negated comparison so that a not-a-number maximum is turned away too; maximum
    // <= 0.0 would let it through.
    if (!(maximum > 0.0)) return 0.0f;
    const double share = (*values)[0] / maximum;
    if (!std::isfinite(share) || share < 0.0) return 0.0f;
    return share > 1.0 ? 1.0f : static_cast<float>(share);
}

template <class TListener, class TBehaviour>
::Ecs::Games::ListenerRef<TListener> Listener(TBehaviour& behaviour) {
    return ::Ecs::Games::BehaviourListener<TListener>(behaviour);
}

} // namespace

HealthBarWorldBehaviour::HealthBarWorldBehaviour(Platform::Engine::FrameLoop& loop)
    : _loop(loop), _damage(loop.Time()), _fade(loop.Time()), _instantKillTween(loop.Time()) {}

bool HealthBarWorldBehaviour::IsVisible(const WorldCanvasEntity& element) {
    if (!element.isVisible() || !element.isOnScreen() || !element.hasFlags()) return false;
    const auto& flags = element.flags();
    if (flags.IsSet(EHealthBarFlag::Dead)) return false;
    // A reason alone is not enough: a Hostile creature whose Visible bit is clear, as
    // HealthVisibleProcessor leaves it on another floor, stays hidden.
    const bool reason = flags.IsSet(EHealthBarFlag::NearPlayer) || flags.IsSet(EHealthBarFlag::Hostile) ||
                        flags.IsSet(EHealthBarFlag::HostileToPlayer) || flags.IsSet(EHealthBarFlag::TackingDamage) ||
                        flags.IsSet(EHealthBarFlag::ForceVisible);
    return reason && flags.IsSet(EHealthBarFlag::Visible);
}

void HealthBarWorldBehaviour::Reaction(float seconds) {
    _reaction = seconds >= MinReaction ? seconds : MinReaction;
    // Before Start the value is only stored and Start hands it to the tweens; afterwards it has to
    // be passed on here.
    if (_started) {
        _damage.Duration(_reaction);
        _fade.Duration(_reaction);
    }
}

void HealthBarWorldBehaviour::Start() {
    if (_started) return;
    _started = true;
    _damage.Curve = _curve;
    _damage.Duration(_reaction);
    _fade.Curve = _curve;
    _fade.Duration(_reaction);
    _instantKillTween.Curve = _curve;
    _instantKillTween.Duration(_instantKillDuration);
    // With Loops at -1 each Update after an end restarts the tween, so the marker's colour cycles
    // for as long as it is shown. Play takes effect here because a new tween counts as complete.
    _instantKillTween.Loops = -1;
    _instantKillTween.Play();
}

void HealthBarWorldBehaviour::Link(WorldCanvasEntity& entity) {
    // ApplyNumbers and ApplyVisibility below may play tweens, which would otherwise still have
    // MiniTween's own curve and its 0.02 s duration.
    Start();
    entity.ReplaceOnIconChangedListener(Listener<IOnIconChangedListener>(*this));
    entity.ReplaceOnScreenChangedListener(Listener<IOnScreenChangedListener>(*this));
    entity.ReplaceOnVisibleChangedListener(Listener<IOnVisibleChangedListener>(*this));
    entity.ReplaceOnNumbersChangedListener(Listener<IOnNumbersChangedListener>(*this));
    entity.ReplaceOnLevelChangedListener(Listener<IOnLevelChangedListener>(*this));
    entity.ReplaceOnFlagsChangedListener(Listener<IOnFlagsChangedListener>(*this));
    entity.ReplaceOnLabelChangedListener(Listener<IOnLabelChangedListener>(*this));
    entity.ReplaceOnBooleanChangedListener(Listener<IOnBooleanChangedListener>(*this));
    entity.ReplaceOnColorChangedListener(Listener<IOnColorChangedListener>(*this));
    // Values set before the object existed reached no listener: draw them now.
    if (entity.hasNumbers()) ApplyNumbers(entity);
    if (entity.hasBoolean()) ApplyBoolean(entity);
    if (entity.hasLabel()) OnLabelChanged(entity);
    if (entity.hasLevel()) OnLevelChanged(entity);
    if (entity.hasColor()) OnColorChanged(entity);
    // The colour converter turns the id into Color for the colour listener added above.
    if (entity.hasColorId()) entity.ReplaceColorId(entity.colorId().Value);
    if (entity.hasFlags()) ApplyMarks(entity);
    ApplyVisibility(entity);
}

void HealthBarWorldBehaviour::OnIconChanged(WorldCanvasEntity& entity) {
    Platform::Ui::Image* icon = _icon.Get();
    if (icon == nullptr) return;
    // The sprite is held weakly: once it is gone, lock gives null and the icon is switched off.
    // ApplyMarks drives the same image, so the later of the two changes decides what shows.
    const Platform::Ui::SpriteRef sprite = entity.icon().Sprite.lock();
    if (sprite) icon->SetSprite(sprite);
    icon->Owner().SetActive(sprite != nullptr);
}

void HealthBarWorldBehaviour::OnScreenChanged(WorldCanvasEntity& entity) { ApplyVisibility(entity); }

void HealthBarWorldBehaviour::OnVisibleChanged(WorldCanvasEntity& entity) { ApplyVisibility(entity); }

void HealthBarWorldBehaviour::OnNumbersChanged(WorldCanvasEntity& entity) { ApplyNumbers(entity); }

void HealthBarWorldBehaviour::OnLevelChanged(WorldCanvasEntity& entity) {
    if (Platform::Ui::Label* level = _level.Get()) level->Text(std::to_string(entity.level().Value));
}

void HealthBarWorldBehaviour::OnFlagsChanged(WorldCanvasEntity& entity) {
    ApplyVisibility(entity);
    ApplyMarks(entity);
}

void HealthBarWorldBehaviour::OnLabelChanged(WorldCanvasEntity& entity) {
    if (Platform::Ui::Label* text = _text.Get()) text->Text(entity.label().Value);
}

void HealthBarWorldBehaviour::OnBooleanChanged(WorldCanvasEntity& entity) { ApplyBoolean(entity); }

void HealthBarWorldBehaviour::OnColorChanged(WorldCanvasEntity& entity) {
    if (Platform::Ui::Image* bar = _bar.Get()) bar->SetColor(entity.color().Value);
}

void HealthBarWorldBehaviour::ApplyNumbers(const WorldCanvasEntity& entity) {
    const float target = Share(entity);
    // A hidden bar has nobody to animate for, so it jumps to its value and is right when it next
    // appears.
    if (!IsVisible(entity)) {
        Fill(_bar, target);
        Fill(_barAdditional, 0.0f);
        // An animation still running would draw over the jump: it holds the jumped value instead.
        _damage.From = _damage.To = _enlarge ? target : 0.0f;
        return;
    }
    // Starts from what is drawn now, not from the previous target, so a change during a gain goes
    // on from the partly grown bar.
    const float start = FillOf(_bar);
    _enlarge = start < target;
    // A gain grows the bar towards the part already shown behind it; a loss drops the bar at once
    // and lets the part behind it shrink.
    Fill(_enlarge ? _bar : _barAdditional, start);
    // A loss from 0.8 to 0.5 puts the back part at 0.8 and the bar at 0.5, then the back part
    // shrinks to 0.5. A gain from 0.5 to 0.8 keeps the bar at 0.5, puts the back part at 0.8 and
    // lets the bar grow.
    Fill(_enlarge ? _barAdditional : _bar, target);
    _damage.From = start;
    _damage.To = target;
    // Play leaves the start time of a running tween alone, so a second change midway gets new ends
    // but only the time that is left.
    _damage.Play();
}

void HealthBarWorldBehaviour::ApplyVisibility(const WorldCanvasEntity& entity) {
    const bool wanted = IsVisible(entity);
    Platform::Engine::SceneObject& object = Owner();
    if (object.ActiveSelf() == wanted) return;
    const Platform::Ui::CanvasGroup* group = _group.Get();
    // Fades from the alpha now drawn, so nothing jumps; without a group the opposite end is
    // assumed.
    _fade.From = group != nullptr ? group->Alpha() : (wanted ? 0.0f : 1.0f);
    _fade.To = wanted ? 1.0f : 0.0f;
    _fade.Play();
    // Hiding from alpha 1 keeps the object on, since Step runs only while it is active and
    // switches it off after the fade. Hiding from 0.05 leaves no visible fade, so the object goes
    // off at once.
    object.SetActive(std::fabs(_fade.To - _fade.From) > 0.1f);
}

void HealthBarWorldBehaviour::ApplyMarks(const WorldCanvasEntity& entity) {
    const auto& flags = entity.flags();
    Show(_instantKill, flags.IsSet(EHealthBarFlag::InstantKill));
    Platform::Ui::Image* icon = _icon.Get();
    if (icon == nullptr) return;
    const bool vigilant = flags.IsSet(EHealthBarFlag::Vigilant);
    // With no template icons the image keeps the sprite it has.
    if (vigilant && !_icons.empty()) icon->SetSprite(_icons.front());
    icon->Owner().SetActive(vigilant);
}

void HealthBarWorldBehaviour::ApplyBoolean(const WorldCanvasEntity& entity) {
    // The name and level texts take turns: true shows the name, false the level.
    const bool named = entity.boolean().Value;
    Show(_text, named);
    Show(_level, !named);
}

void HealthBarWorldBehaviour::OnEnable() {
    // The template sets the parts after the behaviour is added (and enabled): the tweens take them
    // at the first link or frame.
    _step.Start(_loop, [this] { Step(); });
}

// Only the stepping stops. The tweens measure against real time, so time spent switched off still
// counts towards a running play.
void HealthBarWorldBehaviour::OnDisable() { _step.Stop(); }

void HealthBarWorldBehaviour::Step() {
    Start();
    // The Update that completes the play also returns its last value, so a finished tween needs no
    // further writes.
    if (!_damage.IsComplete()) Fill(_enlarge ? _bar : _barAdditional, _damage.Update());
    if (Platform::Ui::Image* marker = _instantKill.Get(); marker != nullptr && marker->Owner().ActiveSelf()) {
        marker->SetColor(_instantKillGradient.Evaluate(_instantKillTween.Update()));
    }
    Platform::Ui::CanvasGroup* group = _group.Get();
    if (group == nullptr) return;
    // The alpha is written before the check below, so the frame that ends a fade is judged by its
    // final value: 0 is under 0.5 and switches the object off, 1 keeps it on.
    if (!_fade.IsComplete()) group->Alpha(_fade.Update());
    // Faded out: the object goes off until the rule wants the bar again.
    if (_fade.IsComplete() && group->Alpha() < 0.5f) Owner().SetActive(false);
}

} // namespace Ecs::WorldCanvas
