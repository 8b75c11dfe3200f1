/*
 * Runs the changing parts of the timed deal views: the timer pulse, the per-frame refresh, and the
 * showing of prices and claim parts. The set offer and the free crate start a frame step in
 * OnEnable, which calls the callback or panel they hold, and stop it on disable and on destroy.
 * ActivateAnimation hands the view's timer and gradient to its TimerPulse, which keeps one tween
 * at a time. The small helpers skip a ref with no live object, so a layout may leave parts out.
 */
#include "economy/store/shop/deals/TimedDealButtonViews.h"

#include "economy/store/shop/deals/FreeDealButton.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/framework/styles/StyleRecords.h"

#include <string>

namespace Ui::Store {

namespace {

void Show(const Platform::Engine::Ref<Platform::Ui::Label>& label, bool shown) {
    if (Platform::Ui::Label* live = label.Get()) live->Owner().SetActive(shown);
}

void Show(const Platform::Engine::Ref<Platform::Ui::Image>& image, bool shown) {
    if (Platform::Ui::Image* live = image.Get()) live->Owner().SetActive(shown);
}

void Show(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool shown) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(shown);
}

void Write(const Platform::Engine::Ref<Platform::Ui::Label>& label, std::string_view text) {
    if (Platform::Ui::Label* live = label.Get()) live->SetCharArray(text);
}

void ColourTimer(const Platform::Engine::Ref<Platform::Ui::Label>& timer, const Platform::Tween::Gradient& gradient,
                 float at) {
    if (Platform::Ui::Label* live = timer.Get()) live->SetColor(gradient.Evaluate(at));
}

} // namespace

// The pulse ------------------------------------------------------------------------------------

void TimerPulse::Activate(bool active, const Platform::Engine::Ref<Platform::Ui::Label>& timer,
                          const Platform::Tween::Gradient& gradient,
                          const Platform::Engine::Ref<Platform::Engine::ABehaviour>& link) {
    // A repeated request leaves the running tween where it is, so asking on every frame does not
    // restart the pulse.
    if (_active == active) return;
    _active = active;
    // The old tween goes before either branch, as it would otherwise paint over the still colour
    // set below.
    _tween.Kill(false);
    if (!active) {
        ColourTimer(timer, gradient, 0.0f);
        return;
    }
    // The view owns the gradient and the pulse, and the link stops the tween once the view goes.
    _tween = _tweens.To<float>([] { return 0.0f; },
                               [timer, &gradient](const float& at) { ColourTimer(timer, gradient, at); }, 1.0f, 1.0f);
    // Minus one loops without end, and Yoyo plays every other loop backwards, so the colour fades
    // back instead of jumping from 1 to 0.
    _tween.SetLoops(-1, Platform::Tween::ELoopType::Yoyo).SetLink(link);
}

// The set offer ---------------------------------------------------------------------------------

void SpecialDealButtonBehaviour::Clear() { ClearItems(); }

void SpecialDealButtonBehaviour::SetPrices(std::string_view price, std::string_view fakePrice) {
    Write(_price, price);
    Write(_fakePrice, fakePrice);
    // The exact text is compared: "0" hides the label, while "0.00" would show it.
    Show(_fakePrice, fakePrice != "0");
}

void SpecialDealButtonBehaviour::ActivateAnimation(bool active) {
    _pulse.Activate(active, Timer, _timerGradient, Owner().GetBehaviourRef(*this));
}

void SpecialDealButtonBehaviour::OnEnable() {
    ADealButtonBehaviour::OnEnable();
    // The step captures this, so it must be stopped before the view goes. The callback is tested
    // on each frame, so Subscribe and Unsubscribe work without restarting the step.
    _step.Start(_loop, [this] {
        if (_callback) _callback();
    });
}

void SpecialDealButtonBehaviour::OnDisable() {
    _step.Stop();
    ADealButtonBehaviour::OnDisable();
}

void SpecialDealButtonBehaviour::OnDestroy() {
    _step.Stop();
    // Clearing the callback also releases whatever it captured.
    _callback = nullptr;
    ADealButtonBehaviour::OnDestroy();
}

// The pet offer ---------------------------------------------------------------------------------

void PetSpecialDealButtonBehaviour::Clear() { ClearItems(); }

void PetSpecialDealButtonBehaviour::SetPrices(std::string_view price, std::string_view fakePrice) {
    // NonDiscountPrice is a label of its own that this call does not write.
    Write(_price, price);
    Write(_fakePrice, fakePrice);
}

void PetSpecialDealButtonBehaviour::SetFakePrice(bool shown) { Show(_fakePrice, shown); }

void PetSpecialDealButtonBehaviour::ActivateAnimation(bool active) {
    _pulse.Activate(active, Timer, _timerGradient, Owner().GetBehaviourRef(*this));
}

// The backpack offer ----------------------------------------------------------------------------

void BackpackDealButtonBehaviour::Clear() { ClearItems(); }

// The free crate --------------------------------------------------------------------------------

void DailyDealButtonBehaviour::SetClaimButton(bool canClaim) {
    Show(ButtonImage, canClaim);
    Show(_timer, !canClaim);
}

void DailyDealButtonBehaviour::SetClaimAvailable(bool advertReady) {
    const Ui::Styles::EUiButtonType type =
        advertReady ? Ui::Styles::EUiButtonType::Orange : Ui::Styles::EUiButtonType::SolidGray;
    // Changes the colour only. Whether the button shows is up to SetClaimButton, so a claimable
    // crate without a ready advert shows a grey button.
    if (Platform::Ui::Image* image = ButtonImage.Get()) image->SetColor(_styles.GetButtonStyle(type).Background);
}

void DailyDealButtonBehaviour::OnEnable() {
    ADealButtonBehaviour::OnEnable();
    _step.Start(_loop, [this] {
        if (_panel != nullptr) _panel->Refresh();
    });
}

void DailyDealButtonBehaviour::OnDisable() {
    _step.Stop();
    ADealButtonBehaviour::OnDisable();
}

void DailyDealButtonBehaviour::OnDestroy() {
    _step.Stop();
    // The panel is not owned here; the pointer is dropped, not deleted.
    _panel = nullptr;
    ADealButtonBehaviour::OnDestroy();
}

} // namespace Ui::Store
