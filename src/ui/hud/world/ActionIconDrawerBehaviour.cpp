/*
 * Draws one action's icon and reports clicks on it. Link ties the icon to an action entity,
 * registers it for icon changes and applies the current values; Unlink takes this back. Signals
 * and command results leave a value and a timestamp, from which Step, run by the frame loop while
 * the object is enabled, decides what the progress bar shows. Highlight and timer fades run in the
 * tween manager, each replacing the one before it on the same part.
 */
#include "ui/hud/world/ActionIconDrawerBehaviour.h"

#include "ecs/Actions/ActionsEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/FrameLoop.h"
#include "platform/tween/SceneTweens.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/hud/world/ActionIconAnimatorBehaviour.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace Ui::Hud {

namespace {

constexpr float HighlightFadeSeconds = 0.2f;
constexpr float TimerFadeSeconds = 0.5f;
constexpr float PunchSeconds = 1.0f;
constexpr float PunchStrength = 0.1f;
constexpr int PunchVibrato = 10;
constexpr float PunchElasticity = 1.0f;

// A fill amount from whatever the caller measured: NaN is empty, the rest is held to 0..1.
float Fill(float value) { return std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f); }

void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* target = object.Get()) target->SetActive(shown);
}

void ShowSprite(const Platform::Engine::Ref<Platform::Ui::Image>& image, const Platform::Ui::SpriteRef& sprite) {
    if (Platform::Ui::Image* target = image.Get()) target->SetSprite(sprite);
}

} // namespace

ActionIconDrawerBehaviour::ActionIconDrawerBehaviour(Platform::Tween::TweenManager& tweens,
                                                     Platform::Engine::FrameLoop& loop)
    : _tweens(tweens), _loop(loop) {}

ActionIconDrawerBehaviour::~ActionIconDrawerBehaviour() = default;

void ActionIconDrawerBehaviour::OnEnable() {
    // The step runs only between OnEnable and OnDisable, so a deactivated icon does not update its
    // bar.
    _step.Start(_loop, [this] { Step(); });
}

void ActionIconDrawerBehaviour::OnDisable() { _step.Stop(); }

void ActionIconDrawerBehaviour::OnDestroy() {
    // The fades read their parts through handles, so they outlive the icon harmlessly.
    Unlink();
}

// The stored times _lastValue and _pause are both taken from this clock, so Step can subtract them
// from the current time.
double ActionIconDrawerBehaviour::Now() const { return _loop.Time().RealtimeSinceStartup(); }

// An entity that is still reachable but no longer enabled counts as none, which keeps Unlink and
// OnClick from touching its components.
ActionsEntity* ActionIconDrawerBehaviour::LiveEntity() const {
    ActionsEntity* entity = _entity.Get();
    return entity != nullptr && entity->isEnabled() ? entity : nullptr;
}

InstanceId ActionIconDrawerBehaviour::Linked() const {
    const ActionsEntity* entity = LiveEntity();
    return entity != nullptr && entity->hasId() ? entity->id().Value : InstanceId::None();
}

void ActionIconDrawerBehaviour::Link(ActionsEntity& action) {
    // A second link moves the icon over: the first action no longer calls it.
    if (_entity.Get() != nullptr && _entity.Get() != &action) Unlink();
    // The highlight starts fully transparent and without a fade; SetHighlight brings it in.
    if (Platform::Ui::Image* active = _active.Get()) active->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    _entity.Reset(&action);
    // A _click of 0 means no subscription. The check keeps linking the same action twice from
    // subscribing twice, which would handle each click two times.
    if (Platform::Ui::Button* button = _button.Get(); button != nullptr && _click == 0)
        _click = button->OnClick().Subscribe([this] { OnClick(); });
    // Replace takes the registration over from an icon that held it before, which is why Unlink
    // compares the reference before removing anything.
    action.ReplaceOnIconChangedListener(this);
    action.ReplaceOnHideBackgroundIconChangedListener(this);
    action.ReplaceOnNoBackgroundIconChangedListener(this);
    // An action without a visibility record has no reason to hide.
    const bool noReason =
        !action.hasActionVisibility() || action.actionVisibility().Type == Ecs::Structures::EActionVisibility{};
    OnActive(action.isVisibleActionIcon() && noReason);
    // The listeners report later changes, so the values the action already has are applied here by
    // hand.
    if (action.hasIcon()) OnIconChanged(action);
    if (action.hasNoBackgroundIcon()) OnNoBackgroundIconChanged(action);
    OnHideBackgroundChanged(action);
}

void ActionIconDrawerBehaviour::Unlink() {
    if (ActionsEntity* action = LiveEntity()) {
        // Only the registrations that are still this icon's: a newer icon may have taken them.
        if (action->hasOnIconChangedListener() && action->onIconChangedListener().Reference == this)
            action->RemoveOnIconChangedListener();
        if (action->hasOnHideBackgroundIconChangedListener() &&
            action->onHideBackgroundIconChangedListener().Reference == this)
            action->RemoveOnHideBackgroundIconChangedListener();
        if (action->hasOnNoBackgroundIconChangedListener() &&
            action->onNoBackgroundIconChangedListener().Reference == this)
            action->RemoveOnNoBackgroundIconChangedListener();
    }
    // The link and the click subscription are dropped even when the entity is no longer live; only
    // the listener removal needs a live one.
    _entity.Reset();
    if (_click != 0) {
        if (Platform::Ui::Button* button = _button.Get()) button->OnClick().Unsubscribe(_click);
        _click = 0;
    }
}

void ActionIconDrawerBehaviour::OnIconChanged(ActionsEntity& entity) {
    // The component holds its sprite weakly, so lock() yields an empty sprite if the picture has
    // been released.
    if (entity.hasIcon()) ShowSprite(_icon, entity.icon().Sprite.lock());
}

void ActionIconDrawerBehaviour::OnNoBackgroundIconChanged(ActionsEntity& entity) {
    if (entity.hasNoBackgroundIcon()) ShowSprite(_onlyIcon, entity.noBackgroundIcon().Sprite.lock());
}

void ActionIconDrawerBehaviour::OnHideBackgroundChanged(ActionsEntity& entity) {
    const bool hideBackground = entity.isHideBackgroundIcon();
    // Exactly one of the two containers is meant to show: the icon on its background, or the icon
    // alone.
    Show(_backgroundContainer, !hideBackground);
    Show(_onlyIconContainer, hideBackground);
}

void ActionIconDrawerBehaviour::OnActive(bool isVisible) {
    // Repeated calls with the same state stop here, so the show or hide clip does not restart.
    if (isVisible == _isVisible) return;
    _isVisible = isVisible;
    if (ActionIconAnimatorBehaviour* animator = _animator.Get()) animator->SetVisible(isVisible);
}

// Plays the show clip again for an icon already marked visible, which OnActive would skip because
// the flag has not changed.
void ActionIconDrawerBehaviour::UpdateVisibility() {
    if (!_isVisible) return;
    if (ActionIconAnimatorBehaviour* animator = _animator.Get()) animator->SetVisible(true);
}

void ActionIconDrawerBehaviour::OnClick() {
    if (Platform::Ui::Image* icon = _icon.Get()) {
        Platform::Engine::SceneObject& object = icon->Owner();
        // A punch still running is stopped and the scale put back to 1 first. Otherwise a quick
        // second click would start from a half-punched size.
        _tweens.KillTarget(&object);
        object.LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
        Platform::Engine::Ref<Platform::Engine::SceneObject> target = object.GetRef();
        Platform::Tween::PunchScale(_tweens, object, {PunchStrength, PunchStrength, PunchStrength}, PunchSeconds,
                                    PunchVibrato, PunchElasticity)
            .OnComplete([target] {
                if (Platform::Engine::SceneObject* punched = target.Get())
                    punched->LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
            });
    }
    // The click reaches the action even when there is no icon image to punch.
    if (ActionsEntity* action = LiveEntity()) action->isInteracted(true);
}

void ActionIconDrawerBehaviour::OnSignal(double value, bool) {
    // Only stores the signal and its time; Step moves the bar. A steady value must therefore keep
    // being signalled, or it goes stale.
    _lastValue = Now();
    _value = Fill(static_cast<float>(value));
}

void ActionIconDrawerBehaviour::SetCommand(bool success) {
    Platform::Ui::Image* bar = _progressBar.Get();
    // A failure at a fill of 0.4 keeps 0.4, while a success jumps to 1. Without a bar, a failure
    // keeps the last stored value.
    _value = success ? 1.0f : (bar != nullptr ? bar->FillAmount() : _value);
    // Starts the hold during which Step leaves the bar alone.
    _pause = Now();
    // The result shows while it is held: full for a success, frozen where it stood for a failure.
    if (bar != nullptr) bar->FillAmount(_value);
    if (ActionIconAnimatorBehaviour* animator = _animator.Get()) animator->SetSuccess(success);
}

void ActionIconDrawerBehaviour::Step() {
    // Runs down once: on the step that brings the count to 0, the object takes the visibility
    // known by then. Later steps find 0 and skip this.
    if (_startFrames > 0 && --_startFrames == 0) {
        Owner().SetActive(_isVisible);
        if (!_isVisible) return;
    }
    if (!_isVisible) return;
    Platform::Ui::Image* bar = _progressBar.Get();
    if (bar == nullptr) return;
    const double now = Now();
    // Signals arriving during the hold still replace _value, so the bar moves straight to the
    // newest one when the hold ends.
    if (now - _pause < ResultHoldSeconds) return;
    // Without a fresh signal within the timeout the bar empties, though _value itself is kept.
    bar->FillAmount(now - _lastValue > SignalTimeoutSeconds ? 0.0f : _value);
}

void ActionIconDrawerBehaviour::SetHighlight(bool value) {
    Platform::Ui::Image* active = _active.Get();
    if (active == nullptr) return;
    // The fade below is tagged with this image as its target, which is how this call finds it.
    // Without the kill, a fade in and a fade out could write the same alpha in turn.
    _tweens.KillTarget(active);
    const Platform::Engine::Ref<Platform::Ui::Image> image = _active;
    _tweens
        .ToAlpha(
            [image] {
                const Platform::Ui::Image* target = image.Get();
                return target != nullptr ? target->GetColor() : Platform::Color{};
            },
            [image](const Platform::Color& color) {
                if (Platform::Ui::Image* target = image.Get()) target->SetColor(color);
            },
            value ? 1.0f : 0.0f, HighlightFadeSeconds)
        .SetTarget(active);
}

void ActionIconDrawerBehaviour::SetCraftProgress(float value, const Platform::Ui::SpriteRef& icon) {
    const float fill = Fill(value);
    ShowSprite(_icon, icon);
    if (Platform::Ui::Image* background = _background.Get()) background->SetColor(_gradient.Evaluate(fill));
    // The bar shows only while work is under way: 0.5 shows it, while exactly 0 and exactly 1 hide
    // it. NaN counts as 0 and hides it as well.
    Show(_craftProgressBarParent, fill > 0.0f && fill < 1.0f);
    if (Platform::Ui::Image* bar = _craftProgressBar.Get()) bar->FillAmount(fill);
}

void ActionIconDrawerBehaviour::HideProgress(const Platform::Ui::SpriteRef& defaultIcon) {
    Show(_craftProgressBarParent, false);
    if (Platform::Ui::Image* bar = _craftProgressBar.Get()) bar->FillAmount(0.0f);
    // The background returns to the gradient's start, the same colour that a craft progress of 0
    // gives.
    if (Platform::Ui::Image* background = _background.Get()) background->SetColor(_gradient.Evaluate(0.0f));
    ShowSprite(_icon, defaultIcon);
}

// NaN is handled before the clamp, which would let it through. The clamp comes before the cast
// because converting a double beyond the float range is undefined.
void ActionIconDrawerBehaviour::SetTime(double time, Zelk::Extensions::ETimeFormat format) {
    Platform::Ui::Label* timer = _timer.Get();
    if (timer == nullptr) return;
    // Past the float range the seconds saturate rather than wrap.
    const float seconds =
        std::isnan(time)
            ? 0.0f
            : static_cast<float>(std::clamp(time, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
    Zelk::Extensions::TimeFormatExtensions::SetTime(*timer, seconds, format);
}

void ActionIconDrawerBehaviour::SetTimerVisibility(bool visible) {
    if (visible == _timerIsVisible) return;
    // The state is recorded even without a group to fade.
    _timerIsVisible = visible;
    Platform::Ui::CanvasGroup* group = _timerGroup.Get();
    if (group == nullptr) return;
    // A reversal stops the running fade and starts from the alpha reached so far: hiding at 0.6
    // goes from 0.6 to 0 over the full 0.5 s.
    _tweens.KillTarget(group);
    const Platform::Engine::Ref<Platform::Ui::CanvasGroup> fading = _timerGroup;
    _tweens
        .To<float>(
            [fading] {
                const Platform::Ui::CanvasGroup* target = fading.Get();
                return target != nullptr ? target->Alpha() : 0.0f;
            },
            [fading](const float& alpha) {
                if (Platform::Ui::CanvasGroup* target = fading.Get()) target->Alpha(alpha);
            },
            visible ? 1.0f : 0.0f, TimerFadeSeconds)
        .SetTarget(group);
}

DuderoEntity* ActionIconDrawerBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (parent == nullptr)
        throw Platform::Exception("[ActionIconDrawerBehaviour] '" + Owner().Name() +
                                  "' has no parent element to build under");
    // Read from the handle directly rather than through LiveEntity, so a disabled action still
    // gives the element its name. With no action, the object's own name is used.
    const ActionsEntity* action = _entity.Get();
    const std::string name = action != nullptr ? action->ToString() : Owner().Name();
    return Ecs::Duderos::DuderoContextExtensions::Create(
        context, *parent, name, Ecs::Duderos::EUiType::ActionIcon,
        Dudero::UiElementRef(Platform::Engine::Ref<Dudero::IUiElement>(Owner().GetBehaviourRefTo(*this))),
        Owner().GetBehaviour<Platform::Ui::RectTransform>());
}

} // namespace Ui::Hud
