/*
 * Turns taps into element data and that data back into looks. A free toggle marks its element
 * Clicked and recolours its graphics when Boolean changes. In a group, a member's tap replaces
 * Index on the group's element; the group's listener then selects the member at that position,
 * unselects the others and uses Level to tell a new choice from a repeated one. Members reach the
 * group only through a handle to its element, and get their positions once that element is built.
 */
#include "ui/elements/widgets/ToggleWidgets.h"

#include "core/ui/UiReactiveExtension.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/styles/ColorExtensions.h"

#include <cstddef>
#include <string>

namespace Dudero {

using WidgetParts::RefTo;

// The free toggle ---------------------------------------------------------------------------------

DuderoEntity* ToggleButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    Platform::Ui::Button& button = WidgetParts::Required(_button, "ToggleButtonWidget", Name(), "_button");
    Platform::CompositeDisposable& disposables = WidgetParts::ParentDisposables("ToggleButtonWidget", Name(), parent);
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnClickedSubscribers({});
    element->AddOnBooleanChangedListener(this);
    WidgetParts::SetClickedOnClick(button, *this, disposables);
    return element;
}

void ToggleButtonWidget::OnBooleanChanged(DuderoEntity& element) {
    // Boolean is read without asking whether it exists, so the element must have it when this
    // runs. Graphics that are gone are skipped.
    const Platform::Color color = _colors.Evaluate(element.boolean().Value ? 1.0f : 0.0f);
    for (const Platform::Engine::Ref<Platform::Ui::AGraphic>& image : _images) {
        if (Platform::Ui::AGraphic* live = image.Get()) live->SetColor(color);
    }
}

void ToggleButtonWidget::SetButton(Platform::Ui::Button& button) { _button = RefTo(button); }

void ToggleButtonWidget::AddImage(Platform::Ui::AGraphic& graphic) { _images.push_back(RefTo(graphic)); }

// The static group and its members --------------------------------------------------------------------

DuderoEntity* StaticToggleButtonWidget::BuildEntity(DuderoEntity& element) {
    Platform::Ui::Button& button =
        WidgetParts::Required(_button, "StaticToggleButtonWidget", Owner().Name(), "_button");
    Platform::CompositeDisposable& disposables =
        WidgetParts::ParentDisposables("StaticToggleButtonWidget", Owner().Name(), &element);
    _parent.Follow(element);
    // The click handler holds a reference that it resolves at each click, not a raw this, so a
    // click after the member is gone does nothing.
    const Platform::Engine::Ref<StaticToggleButtonWidget> self = RefTo(*this);
    Zelk::Extensions::UiReactiveExtension::OnClickSubscribeDisposable(button, [self] {
        if (StaticToggleButtonWidget* live = self.Get()) live->OnClick();
    }).AddTo(disposables);
    return nullptr;
}

void StaticToggleButtonWidget::SetIndex(std::int32_t index) {
    _index = index;
    // The call is virtual, so a fading member sets its image's alpha to 0 at once here.
    SetSelected(false, false);
}

void StaticToggleButtonWidget::SetSelected(bool, bool) {}

void StaticToggleButtonWidget::OnClick() {
    // A replace even for the chosen index, so the group's listener runs again.
    if (DuderoEntity* group = _parent.Get()) group->ReplaceIndex(_index);
}

void StaticToggleButtonWidget::SetButton(Platform::Ui::Button& button) { _button = RefTo(button); }

DuderoEntity* StaticToggleGroupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // Checked before the element exists, so a refused build leaves no element holding the name.
    for (const Platform::Engine::Ref<AWidgetPart>& part : _parts) {
        AWidgetPart* live = part.Get();
        if (live != nullptr && dynamic_cast<StaticToggleButtonWidget*>(live) == nullptr) {
            throw Platform::Exception("[StaticToggleGroupWidget] '" + Name() + "' has a part on '" +
                                          live->Owner().Name() + "' that is not a StaticToggleButtonWidget",
                                      "Give the group only toggle buttons as parts");
        }
    }
    // The members end their click subscriptions with the group element's disposables.
    _addCompositeDisposable = true;
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddIndex(-1);
    // Index and Level start equal, so a listener run with the initial -1 does not set Changed.
    element->AddLevel(-1);
    element->AddOnChangeSubscribers({});
    element->AddOnIndexChangedListener(this);
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        // The position is the slot in _parts, and a part that is gone keeps its slot: with the
        // second of three gone, the others get 0 and 2. OnIndexChanged compares the same slots, so
        // both loops must count alike.
        if (auto* member = dynamic_cast<StaticToggleButtonWidget*>(_parts[i].Get()))
            member->SetIndex(static_cast<std::int32_t>(i));
    }
    return element;
}

void StaticToggleGroupWidget::OnIndexChanged(DuderoEntity& element) {
    if (!element.hasIndex()) return;
    const std::int32_t index = element.index().Value;
    // -1 passes and unselects all members; a lower value changes nothing, not even Level.
    if (index < -1) return;
    for (std::size_t i = 0; i < _parts.size(); ++i) {
        if (auto* member = dynamic_cast<StaticToggleButtonWidget*>(_parts[i].Get()))
            member->SetSelected(static_cast<std::int32_t>(i) == index, true);
    }
    // With Level 0, a tap on member 2 makes Index 2, so Changed is set and Level becomes 2. A
    // second tap repeats the loop above but reports nothing, as both are 2. An index past the last
    // part unselects all members and is still reported if it differs.
    if (!element.hasLevel() || index != element.level().Value) {
        element.isChanged(true);
        element.ReplaceLevel(index);
    }
}

// The fading member -----------------------------------------------------------------------------------

void OptionsToggleButtonWidget::SetSelected(bool isSelected, bool animate) {
    // Completing the old fade first puts the image at its end colour before that colour is read
    // below, and leaves no tween running that could overwrite an immediate change.
    if (_tween.IsActive()) _tween.Kill(true);
    Platform::Ui::Image* image = _image.Get();
    if (image == nullptr) return;
    const Platform::Color target = Ui::Styles::ColorExtensions::SetAlpha(image->GetColor(), isSelected ? 1.0f : 0.0f);
    if (!animate) {
        image->SetColor(target);
        return;
    }
    const Platform::Engine::Ref<Platform::Ui::Image> ref = _image;
    _tween = _tweens.To<Platform::Color>(
        [ref] {
            const Platform::Ui::Image* live = ref.Get();
            return live != nullptr ? live->GetColor() : Platform::Color{};
        },
        [ref](const Platform::Color& color) {
            if (Platform::Ui::Image* live = ref.Get()) live->SetColor(color);
        },
        target, isSelected ? _fadeInDuration : _fadeOutDuration);
    _tween.SetLink(ref);
}

void OptionsToggleButtonWidget::SetImage(Platform::Ui::Image& image) { _image = RefTo(image); }

// The durations are read when a fade starts, so new values apply from the next animated selection.
void OptionsToggleButtonWidget::FadeDurations(float fadeIn, float fadeOut) {
    _fadeInDuration = fadeIn;
    _fadeOutDuration = fadeOut;
}

} // namespace Dudero
