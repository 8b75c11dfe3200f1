/*
 * Builds a filter tab's element and keeps the tab's look in step with it. BuildHierarchy registers
 * the tab as a listener for six kinds of change, and from then on each handler reads the new value
 * from the element and writes it to the scene parts. SetSelected holds the whole selected look:
 * colours are tweened, while sizes change at once.
 */
#include "ui/hud/shared/FilterButtonBehaviour.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/WidgetParts.h"

namespace Ui::Hud {

namespace {

// Sets each axis through the current anchors, and does nothing for an object without a
// RectTransform.
void Size(Platform::Engine::SceneObject& object, const Platform::Vector2& size) {
    if (Platform::Ui::RectTransform* rect = object.GetBehaviour<Platform::Ui::RectTransform>()) {
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Horizontal, size.x);
        rect->SetSizeWithCurrentAnchors(Platform::Ui::EAxis::Vertical, size.y);
    }
}

} // namespace

DuderoEntity* FilterButtonBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base builds the element first, since the index and the listeners are added to it.
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddIndex(0);
    element->AddOnIconChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    element->AddOnStringChangedListener(this);
    // Called directly, so the tab has its unselected look without waiting for a selection change.
    SetSelected(false);
    return element;
}

template <typename TGraphic>
void FilterButtonBehaviour::TweenColour(const Platform::Engine::Ref<TGraphic>& graphic, const Platform::Color& colour) {
    if (graphic.Get() == nullptr) return;
    // The tween goes on after this call returns, so both callbacks hold their own copy of the
    // reference and test it each time: the graphic may be gone before the colour arrives.
    _tweens
        .To<Platform::Color>([graphic] { return graphic ? graphic->GetColor() : Platform::Color{}; },
                             [graphic](const Platform::Color& value) {
                                 if (graphic) graphic->SetColor(value);
                             },
                             colour, ColourDuration)
        .SetLink(graphic);
}

void FilterButtonBehaviour::SetSelected(bool selected) {
    // Selected reads the start of both gradients, unselected the end: 0 and 1.
    const float at = selected ? 0.0f : 1.0f;
    const Platform::Color iconColour = IconGradient.Evaluate(at);
    TweenColour(Icon, iconColour);
    TweenColour(Label, iconColour);
    TweenColour(QuestCount, iconColour);
    TweenColour(Background, BackgroundGradient.Evaluate(at));
    if (Platform::Ui::Image* background = Background.Get())
        Size(background->Owner(), selected ? ActiveSize : InactiveSize);
    if (Platform::Ui::Image* icon = Icon.Get()) {
        // The icon is kept square: 96 by 96 when selected, 86 by 86 otherwise.
        const float side = selected ? ActiveIconSize : InactiveIconSize;
        Size(icon->Owner(), {side, side});
    }
    // Every call also shows the tab, so a tab hidden elsewhere comes back at its next selection
    // change.
    Owner().SetActive(true);
}

void FilterButtonBehaviour::OnSelectedChanged(DuderoEntity& element) { SetSelected(element.isSelected()); }

void FilterButtonBehaviour::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(Icon, element); }

void FilterButtonBehaviour::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(Label, element.localizationValue().Value);
}

void FilterButtonBehaviour::OnBooleanChanged(DuderoEntity& element) {
    if (Platform::Engine::SceneObject* mark = NewMark.Get()) mark->SetActive(element.boolean().Value);
}

void FilterButtonBehaviour::OnFlagChanged(DuderoEntity& element) {
    // Caption and icon exclude each other: true shows the caption and hides the icon, false the
    // reverse. Only the objects are switched, so the text and the picture stay set.
    const bool flag = element.flag().Value;
    if (Platform::Ui::Label* label = Label.Get()) label->Owner().SetActive(flag);
    if (Platform::Ui::Image* icon = Icon.Get()) icon->Owner().SetActive(!flag);
}

void FilterButtonBehaviour::OnStringChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(QuestCount, element.string().Value);
}

} // namespace Ui::Hud
