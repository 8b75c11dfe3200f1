/*
 * Keeps an ingredient cell's icon, counts and help mark in step with its UI element.
 * BuildDuderoIngredient assembles the child objects and stores references to them in the
 * behaviour, and BuildHierarchy makes the behaviour a listener of the element and leaves the cell
 * hidden. After that, changes to the element's icon or integer range arrive through the listener
 * methods, which redraw the parts. Presses and releases travel the other way, from the behaviour
 * onto the element.
 */
#include "ui/stations/DuderoIngredient.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/hud/keys/TouchEvent.h"

namespace Ecs::Building::Ui {

namespace RichText = Zelk::Extensions::RichTextExtensions;

namespace {

void Activate(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* live = object.Get()) live->SetActive(active);
}

Platform::Engine::Ref<Platform::Ui::Label> LabelOn(Platform::Engine::SceneObject& object, std::string_view name) {
    Platform::Engine::SceneObject& child = Platform::Ui::TemplateParts::Child(object, name);
    return child.GetBehaviourRefTo(child.AddBehaviour<Platform::Ui::Label>());
}

} // namespace

// Both the element's visible flag and the scene object are switched off at the end, so a freshly
// built cell stays hidden until it is shown from elsewhere.
DuderoEntity* DuderoIngredientBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnIntRangeChangedListener(this);
    element->ReplaceTouchEvents({});
    element->ReplaceOnTouchSubscribers({});
    element->ReplaceTimestamp(0.0);
    element->ReplaceFloat(0.0f);
    element->ReplaceHintType(Ecs::Duderos::EHintType::ResourceInfo);
    element->isVisible(false);
    Owner().SetActive(false);
    return element;
}

void DuderoIngredientBehaviour::OnIconChanged(DuderoEntity& element) {
    if (Platform::Ui::Image* icon = _icon.Get())
        icon->SetSprite(element.hasIcon() ? element.icon().Sprite.lock() : nullptr);
}

// The same comparison drives the colour and the help mark, so they cannot disagree. With 3 held of
// 5 needed the gradient is read at 0 (red) and the mark is shown; with 5 of 5 it is read at 1
// (white) and the mark is hidden.
void DuderoIngredientBehaviour::OnIntRangeChanged(DuderoEntity& element) {
    const std::int32_t have = element.intRange().Minimum;
    const std::int32_t need = element.intRange().Maximum;
    if (Platform::Ui::Label* minimum = _minimum.Get()) {
        RichText::SetInt(*minimum, have);
        minimum->SetColor(_color.Evaluate(have < need ? 0.0f : 1.0f));
    }
    if (Platform::Ui::Label* maximum = _maximum.Get()) RichText::SetInt(*maximum, need);
    Activate(_helpIcon, have < need);
}

// Recorded as a hint widget records them, so the hint input turns a press into the where-to-find
// request of the cell's item.
void DuderoIngredientBehaviour::OnPointerDown(Platform::Ui::PointerEventData& data) {
    // The element receives a weak pointer, so it does not keep the event data alive; a reader has
    // to lock it and cope with it having expired.
    if (DuderoEntity* element = Element()) element->ReplacePointerDown(data.weak_from_this());
}

void DuderoIngredientBehaviour::OnPointerUp(Platform::Ui::PointerEventData& data) {
    if (DuderoEntity* element = Element()) element->ReplacePointerUp(data.weak_from_this());
}

DuderoIngredientBehaviour& BuildDuderoIngredient(Platform::Engine::SceneObject& object) {
    using Platform::Ui::TemplateParts::Child;
    // The default size applies only when the object arrives without a rectangle; an existing one
    // keeps its own size.
    if (object.GetBehaviour<Platform::Ui::RectTransform>() == nullptr)
        object.AddBehaviour<Platform::Ui::RectTransform>().SizeDelta({120.0f, 120.0f});
    auto& cell = object.AddBehaviour<DuderoIngredientBehaviour>();
    Platform::Engine::SceneObject& icon = Child(object, "Icon");
    cell._icon = icon.GetBehaviourRefTo(icon.AddBehaviour<Platform::Ui::Image>());
    cell._minimum = LabelOn(object, "Minimum");
    cell._maximum = LabelOn(object, "Maximum");
    // Red while too few, white once enough.
    cell._color = Platform::Tween::Gradient(
        {{Platform::Color{1.0f, 0.3f, 0.3f, 1.0f}, 0.0f}, {Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}, 1.0f}}, {});
    Platform::Engine::SceneObject& help = Child(object, "HelpIcon");
    help.AddBehaviour<Platform::Ui::Image>();
    help.SetActive(false);
    cell._helpIcon = help.GetRef();
    return cell;
}

} // namespace Ecs::Building::Ui
