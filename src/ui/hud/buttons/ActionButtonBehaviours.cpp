/*
 * Drives the icon, progress fill and animator of two kinds of action button. SetParts hands over
 * the references, and later calls look each one up again and skip it when it is gone. The hidden
 * flag is remembered in the behaviour and written again by OnEnable, while the active value goes
 * straight to the animator. The tap button passes on clicks through a subscription; the press
 * button holds a single callback for finger down and up.
 */
#include "ui/hud/buttons/ActionButtonBehaviours.h"

#include <utility>

namespace Ui::Hud::Behaviours {

const ActionButtonParameters& ActionButtonParameters::Get() {
    // The hashes are computed on the first call and then shared by both button kinds. Their order
    // here must match the order of the struct's fields.
    static const ActionButtonParameters parameters{Platform::Anim::Animator::StringToHash("Active"),
                                                   Platform::Anim::Animator::StringToHash("Hidden"),
                                                   Platform::Anim::Animator::StringToHash("Tapped")};
    return parameters;
}

void ActionButtonBehaviour::SetParts(Platform::Engine::Ref<Platform::Ui::Button> button,
                                     Platform::Engine::Ref<Platform::Ui::Image> icon,
                                     Platform::Engine::Ref<Platform::Ui::Image> progress,
                                     Platform::Engine::Ref<Platform::Anim::Animator> animator) {
    _button = std::move(button);
    _icon = std::move(icon);
    _progress = std::move(progress);
    _animator = std::move(animator);
}

// With the button gone the caller gets an empty subscription, and the callback is not attached to
// anything.
Zelk::Extensions::ClickSubscription ActionButtonBehaviour::Subscribe(std::function<void()> callback) {
    Platform::Ui::Button* button = _button.Get();
    if (button == nullptr) return {};
    return Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(*button, std::move(callback));
}

Platform::Anim::Animator* ActionButtonBehaviour::RunningAnimator() const {
    Platform::Anim::Animator* animator = _animator.Get();
    return animator != nullptr && animator->IsActiveAndEnabled() && animator->IsEnabled() ? animator : nullptr;
}

// The value is not stored: a call made while the animator is off has no later effect, so the
// caller has to repeat it once the button is enabled.
void ActionButtonBehaviour::SetActive(bool value) {
    if (Platform::Anim::Animator* animator = RunningAnimator())
        animator->SetBool(ActionButtonParameters::Get().Active, value);
}

// The flag is stored before the animator is checked, so SetHidden(true) on a disabled button
// writes nothing now but is applied by the next OnEnable.
void ActionButtonBehaviour::SetHidden(bool value) {
    _isHidden = value;
    if (Platform::Anim::Animator* animator = RunningAnimator())
        animator->SetBool(ActionButtonParameters::Get().Hidden, value);
}

void ActionButtonBehaviour::OnEnable() { SetHidden(_isHidden); }

// Uses the animator reference directly, so unlike the two states the trigger is sent even when the
// animator is not running.
void ActionButtonBehaviour::Tap() {
    if (Platform::Anim::Animator* animator = _animator.Get())
        animator->SetTrigger(ActionButtonParameters::Get().Tapped);
}

void ActionButtonBehaviour::Fill(Platform::Ui::SpriteRef icon, float amount) {
    if (Platform::Ui::Image* image = _icon.Get()) image->SetSprite(std::move(icon));
    SetProgress(amount);
}

// The amount is passed on as given; no range is enforced here.
void ActionButtonBehaviour::SetProgress(float amount) {
    if (Platform::Ui::Image* progress = _progress.Get()) progress->FillAmount(amount);
}

void ActionButtonBehaviour::Restore() {
    SetActive(true);
    SetHidden(false);
}

void ActionPressButtonBehaviour::SetParts(Platform::Engine::Ref<Platform::Ui::Image> icon,
                                          Platform::Engine::Ref<Platform::Ui::Image> progress,
                                          Platform::Engine::Ref<Platform::Anim::Animator> animator) {
    _icon = std::move(icon);
    _progress = std::move(progress);
    _animator = std::move(animator);
}

// No check for a running animator here, in contrast to the tap button; only a missing one is
// skipped.
void ActionPressButtonBehaviour::SetActive(bool value) {
    if (Platform::Anim::Animator* animator = _animator.Get())
        animator->SetBool(ActionButtonParameters::Get().Active, value);
}

void ActionPressButtonBehaviour::SetHidden(bool value) {
    _isHidden = value;
    if (Platform::Anim::Animator* animator = _animator.Get())
        animator->SetBool(ActionButtonParameters::Get().Hidden, value);
}

void ActionPressButtonBehaviour::OnEnable() { SetHidden(_isHidden); }

void ActionPressButtonBehaviour::Tap() {
    if (Platform::Anim::Animator* animator = _animator.Get())
        animator->SetTrigger(ActionButtonParameters::Get().Tapped);
}

void ActionPressButtonBehaviour::Fill(Platform::Ui::SpriteRef icon, float amount) {
    if (Platform::Ui::Image* image = _icon.Get()) image->SetSprite(std::move(icon));
    SetProgress(amount);
}

void ActionPressButtonBehaviour::SetProgress(float amount) {
    if (Platform::Ui::Image* progress = _progress.Get()) progress->FillAmount(amount);
}

void ActionPressButtonBehaviour::Restore() {
    SetActive(true);
    SetHidden(false);
}

// A copy runs: the callback may unsubscribe or replace itself.
void ActionPressButtonBehaviour::OnPointerDown(Platform::Ui::PointerEventData&) {
    if (std::function<void(bool)> onPressed = _onPressed) onPressed(true);
}

// The callback is read afresh on release, so an Unsubscribe or a new Subscribe during the press
// decides who hears the false.
void ActionPressButtonBehaviour::OnPointerUp(Platform::Ui::PointerEventData&) {
    if (std::function<void(bool)> onPressed = _onPressed) onPressed(false);
}

} // namespace Ui::Hud::Behaviours
