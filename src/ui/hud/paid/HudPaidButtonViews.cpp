/*
 * Holds what the store button views do to their scene objects: showing and hiding, text, text
 * style, picture and the offer clock's colour pulse. Parts are reached through references read on
 * every call, so a part that is gone or was never set makes that call do nothing. The column's
 * lookup is the exception and throws when no live slot has the kind.
 */
#include "ui/hud/paid/HudPaidButtonViews.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"

#include <string>

namespace Ui::Hud {

bool HudPaidButtonPanelView::IsActive() const {
    Platform::Engine::SceneObject* visual = Visual.Get();
    return visual != nullptr && visual->ActiveSelf();
}

void HudPaidButtonPanelView::SetActiveVisual(bool active) {
    Platform::Engine::SceneObject* visual = Visual.Get();
    // The early return also keeps the element from being written again each frame when the state
    // has not changed.
    if (visual == nullptr || visual->ActiveSelf() == active) return;
    visual->SetActive(active);
    // The element follows, so guidance and the scripted player see the button come and go.
    if (UiButtonElement* button = Button.Get())
        if (DuderoEntity* element = button->Element()) element->isActive(active);
}

void HudPaidButtonPanelView::SetText(std::string_view text) const {
    if (Platform::Ui::Label* label = Text.Get()) label->SetCharArray(text);
}

void HudPaidButtonPanelView::SetTextStyle(Ui::Styles::ETextType type) const {
    Ui::Styles::UiColoredBehaviour* colored = TextColoredBehaviour.Get();
    if (colored == nullptr) return;
    colored->Type = type;
    // Without the window's style the role is kept for when there is one to colour it by.
    if (colored->Style() != nullptr) colored->Set();
}

void HudPaidButtonPanelView::SetPicture(Platform::Ui::SpriteRef sprite) const {
    if (Platform::Ui::Image* image = Image.Get()) image->SetSprite(std::move(sprite));
}

Platform::Engine::Ref<Platform::Ui::Button> HudPaidButtonPanelView::ClickButton() const {
    UiButtonElement* button = Button.Get();
    if (button == nullptr) return {};
    // The click target is looked up on the object that carries the button element, so both
    // behaviours must sit on the same object.
    Platform::Ui::Button* clickable = button->Owner().GetBehaviour<Platform::Ui::Button>();
    if (clickable == nullptr) return {};
    return clickable->Owner().GetBehaviourRefTo(*clickable);
}

void HudPaidImageButtonPanelView::ColourText(float at) const {
    if (Platform::Ui::Label* label = Text.Get()) label->SetColor(TimerGradient.Evaluate(at));
}

void HudPaidImageButtonPanelView::ActivateAnimation(bool on) {
    if (on == _isActiveAnimation) return;
    _isActiveAnimation = on;
    // The running pulse is ended before the colour is reset, so it cannot write over the colour at
    // 0.
    _timerTween.Kill(false);
    if (!on) {
        ColourText(0.0f);
        return;
    }
    // Runs from 0 to 1 in one second; the endless yoyo then plays it backwards, so 0.5 is passed
    // once each way. The link ties the tween to this view, which its setter captures.
    _timerTween = _tweens.To<float>([] { return 0.0f; }, [this](const float& at) { ColourText(at); }, 1.0f, 1.0f);
    _timerTween.SetLoops(-1, Platform::Tween::ELoopType::Yoyo).SetLink(Owner().GetBehaviourRefTo(*this));
}

HudPaidButtonPanelView& HudPaidButtonsPanelView::GetButton(EHudPaidButton type) const {
    // Empty references are skipped, so a destroyed slot counts as absent.
    for (const auto& group : Groups)
        for (const auto& slot : group)
            if (HudPaidButtonPanelView* view = slot.Get(); view != nullptr && view->Type == type) return *view;
    throw Platform::Exception("No button for [" + ToString(type) + "]!");
}

} // namespace Ui::Hud
