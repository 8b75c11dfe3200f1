/*
 * Builds the button elements and carries values between each element and its engine controls.
 * Every derived build runs the ButtonWidget build first, so its checks on the button and the
 * parent come before any extra listener is added. Taps go from the engine button to the element.
 * Written values come back through the change callbacks, which pass them to the button, text,
 * image or style.
 */
#include "ui/elements/widgets/ButtonWidgets.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/anim/AnimationPlayer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/StyledButtonBehaviour.h"

#include <utility>

namespace Dudero {

using WidgetParts::RefTo;

// The base button -------------------------------------------------------------------------------

DuderoEntity* ButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Both checked before the element exists, so a refused build leaves no element behind.
    Platform::Ui::Button& button = LiveButton();
    Platform::CompositeDisposable& disposables = WidgetParts::ParentDisposables("ButtonWidget", Name(), parent);
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnClickedSubscribers({});
    element->AddOnInteractableChangedListener(this);
    // Seeds the flag from the button's own setting, so a callback for this first write puts back
    // the value the button already has.
    element->isInteractable(button.Interactable());
    WidgetParts::SetClickedOnClick(button, *this, disposables);
    return element;
}

void ButtonWidget::OnInteractableChanged(DuderoEntity& element) {
    // The build insisted on a button, but the reference may be empty by the time of a later
    // change; the change is then dropped.
    if (Platform::Ui::Button* button = _button.Get()) button->Interactable(element.isInteractable());
}

Platform::Ui::Button& ButtonWidget::LiveButton() const {
    return WidgetParts::Required(_button, "ButtonWidget", Name(), "_button");
}

// Takes the listener as a parameter because ButtonWidget itself does not listen to Boolean. Call
// it after the base build, which creates the element and checks the button.
void ButtonWidget::AddInteractableBoolean(DuderoEntity& element,
                                          Ecs::Duderos::IOnBooleanChangedListener& listener) const {
    element.AddOnBooleanChangedListener(&listener);
    element.AddBoolean(LiveButton().Interactable());
}

void ButtonWidget::SetButton(Platform::Ui::Button& button) { _button = RefTo(button); }

void ButtonWidget::OnValidate() { WidgetParts::TakeOwn(*this, _button); }

// Buttons with one more value ----------------------------------------------------------------------

DuderoEntity* InteractableButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    AddInteractableBoolean(*element, *this);
    return element;
}

void InteractableButtonWidget::OnBooleanChanged(DuderoEntity& element) {
    // Writes straight to the engine button and leaves the element's Interactable flag as it was,
    // so the two can differ: with the flag true and Boolean false, the button is off until either
    // is written again.
    if (Platform::Ui::Button* button = _button.Get()) button->Interactable(element.boolean().Value);
}

DuderoEntity* LabelButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    // Gives the element a Label from the start, so there is a value to read before a feature
    // writes one.
    element->AddLabel("");
    element->AddOnLabelChangedListener(this);
    return element;
}

void LabelButtonWidget::OnLabelChanged(DuderoEntity& element) { WidgetParts::WriteText(_label, element.label().Value); }

void LabelButtonWidget::SetLabel(Platform::Ui::Label& label) { _label = RefTo(label); }

void LabelButtonWidget::OnValidate() {
    // Run by name because this version hides or replaces the base one; without it an empty button
    // reference would stay empty.
    ButtonWidget::OnValidate();
    WidgetParts::TakeOwn(*this, _label);
}

DuderoEntity* ColoredButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    AddInteractableBoolean(*element, *this);
    return element;
}

void ColoredButtonWidget::OnBooleanChanged(DuderoEntity& element) {
    const bool on = element.boolean().Value;
    // Goes through the flag, not the button: ButtonWidget::OnInteractableChanged does the engine
    // write, and flag and Boolean agree afterwards. Writing the flag alone later does not change
    // the style.
    element.isInteractable(on);
    // The build does not check this reference, so it must be set before the first Boolean change.
    // The flag has already been written when the check runs.
    Ui::Styles::StyledButtonBehaviour& styled =
        WidgetParts::Required(_uiButton, "ColoredButtonWidget", element.name().Value, "_uiButton");
    styled.Set(on ? Ui::Styles::EUiButtonType::Orange : Ui::Styles::EUiButtonType::SolidGray);
}

void ColoredButtonWidget::SetStyledButton(Ui::Styles::StyledButtonBehaviour& button) { _uiButton = RefTo(button); }

DuderoEntity* TextCountButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    // Only listeners are added here, with no starting Level or Icon, unlike the empty Label of
    // LabelButtonWidget.
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    return element;
}

void TextCountButtonWidget::OnLevelChanged(DuderoEntity& element) {
    const std::int32_t level = element.level().Value;
    if (level == 0) {
        WidgetParts::WriteText(_countLabel, "+");
        // Leaves early so that SetInt does not replace the "+" with a number.
        return;
    }
    WidgetParts::LabelText text{_countLabel};
    Zelk::Extensions::RichTextExtensions::SetInt(text, level);
}

void TextCountButtonWidget::OnIconChanged(DuderoEntity& element) { WidgetParts::ShowIcon(_icon, element); }

void TextCountButtonWidget::SetCountLabel(Platform::Ui::Label& label) { _countLabel = RefTo(label); }

void TextCountButtonWidget::SetIcon(Platform::Ui::Image& image) { _icon = RefTo(image); }

// The action button ---------------------------------------------------------------------------------

DuderoEntity* ActionButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnFlagChangedListener(this);
    // No starting Boolean is added, and its callback is empty, so Boolean does not affect whether
    // this button can be tapped.
    element->AddOnBooleanChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnFloatChangedListener(this);
    return element;
}

// Held so no other widget on the element takes these values.
void ActionButtonWidget::OnFlagChanged(DuderoEntity&) {}
void ActionButtonWidget::OnBooleanChanged(DuderoEntity&) {}

void ActionButtonWidget::OnIconChanged(DuderoEntity& element) { WidgetParts::ShowIcon(_icon, element); }

void ActionButtonWidget::OnFloatChanged(DuderoEntity& element) {
    // Passed on with no range check here; 0.25 asks for a quarter fill.
    if (Platform::Ui::Image* progress = _progress.Get()) progress->FillAmount(element.float_().Value);
}

void ActionButtonWidget::StartAnimation(std::string_view name) {
    Platform::Anim::AnimationPlayer* player = _animationPlayer.Get();
    if (player == nullptr) return;
    // Stops before the lookup, so an unknown name still ends the clip that is playing.
    player->Stop();
    if (Platform::Anim::AnimationClipPtr clip = GetAnimation(name)) player->Play(clip);
}

Platform::Anim::AnimationClipPtr ActionButtonWidget::GetAnimation(std::string_view name) const {
    for (const ActionButtonAnimation& animation : _animations) {
        // The first match ends the search even if its clip is null: with "a" listed first without
        // a clip and again with one, "a" gives null and StartAnimation only stops the player.
        if (animation.Name == name) return animation.Clip;
    }
    return nullptr;
}

void ActionButtonWidget::SetIcon(Platform::Ui::Image& image) { _icon = RefTo(image); }

void ActionButtonWidget::SetProgress(Platform::Ui::Image& image) { _progress = RefTo(image); }

void ActionButtonWidget::SetAnimations(Platform::Anim::AnimationPlayer& player,
                                       std::vector<ActionButtonAnimation> animations) {
    _animationPlayer = RefTo(player);
    // Replaces the whole earlier list and does not touch what the player is doing.
    _animations = std::move(animations);
}

} // namespace Dudero
