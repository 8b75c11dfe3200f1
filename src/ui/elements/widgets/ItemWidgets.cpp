#include "ui/elements/widgets/ItemWidgets.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/widgets/IconWidgets.h"
#include "ui/elements/widgets/RecipeLevelStarBehaviour.h"
#include "ui/elements/widgets/WidgetParts.h"

namespace Dudero {

namespace RichText = Zelk::Extensions::RichTextExtensions;
using WidgetParts::LabelText;
using WidgetParts::RefTo;
using WidgetParts::ShowIcon;

// Parameters ---------------------------------------------------------------------------------------------

DuderoEntity* ItemParameterWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnColorChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void ItemParameterWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* value = _value.Get()) value->SetColor(element.color().Value);
}

void ItemParameterWidget::OnStringChanged(DuderoEntity& element) {
    LabelText text{_value};
    text.SetCharArray(element.string().Value);
}

void ItemParameterWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    LabelText text{_parameter};
    text.SetCharArray(element.localizationValue().Value);
}

void ItemParameterWidget::SetParts(Platform::Ui::Label& parameter, Platform::Ui::Label& value) {
    _parameter = RefTo(parameter);
    _value = RefTo(value);
}

// Ingredients --------------------------------------------------------------------------------------------

DuderoEntity* ItemIngredientBehaviour::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    _element.Follow(*element);
    element->AddOnIconChangedListener(this);
    element->AddOnIndexChangedListener(this);
    element->AddOnVisibleChangedListener(this);
    element->isVisible(false);
    Owner().SetActive(false);
    return element;
}

void ItemIngredientBehaviour::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void ItemIngredientBehaviour::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t quantity = element.index().Value;
    LabelText text{_quantity};
    RichText::SetInt(text, quantity);
    if (Platform::Ui::Label* label = _quantity.Get()) label->Owner().SetActive(quantity > 0);
}

void ItemIngredientBehaviour::OnVisibleChanged(DuderoEntity& element) { Owner().SetActive(element.isVisible()); }

void ItemIngredientBehaviour::SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& quantity) {
    _icon = RefTo(icon);
    _quantity = RefTo(quantity);
}

void ItemIngredientBehaviour::OnDestroy() {
    // Its element may outlive it; the listener systems must never call it afterwards.
    if (DuderoEntity* element = _element.Get())
        Ecs::Duderos::RemoveListenersOf(*element, dynamic_cast<const void*>(this));
    _element.Reset();
}

DuderoEntity* BlueprintIngredientCostWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnLevelChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    return element;
}

void BlueprintIngredientCostWidget::OnLevelChanged(DuderoEntity& element) {
    LabelText text{_count};
    RichText::SetInt(text, element.level().Value);
}

void BlueprintIngredientCostWidget::OnBooleanChanged(DuderoEntity& element) {
    for (const auto& each : _elements) {
        if (Platform::Engine::SceneObject* object = each.Get()) object->SetActive(element.boolean().Value);
    }
}

void BlueprintIngredientCostWidget::SetCount(Platform::Ui::Label& count) { _count = RefTo(count); }

void BlueprintIngredientCostWidget::AddElement(Platform::Engine::SceneObject& object) {
    _elements.push_back(object.GetRef());
}

// Offers and stars ---------------------------------------------------------------------------------------

DuderoEntity* OfferElementsWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    for (const auto& widget : _iconWithLocalizationTextWidgets) {
        if (auto* live = widget.Get()) live->BuildHierarchy(context, element);
    }
    return element;
}

void OfferElementsWidget::AddWidget(Ecs::Duderos::IconWithLocalizationTextWidget& widget) {
    _iconWithLocalizationTextWidgets.push_back(RefTo(widget));
}

DuderoEntity* StarsPopupWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = APopupWidget::BuildHierarchy(context, parent);
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnIndexChangedListener(this);
    return element;
}

void StarsPopupWidget::OnLevelChanged(DuderoEntity& element) {
    if (auto* stars = _stars.Get()) stars->SetCount(element.level().Value);
}

void StarsPopupWidget::OnIconChanged(DuderoEntity& element) {
    if (auto* stars = _stars.Get()) stars->SetImage(element.hasIcon() ? element.icon().Sprite.lock() : nullptr);
}

void StarsPopupWidget::OnBooleanChanged(DuderoEntity& element) {
    if (auto* stars = _stars.Get()) stars->Inverted = element.boolean().Value;
}

void StarsPopupWidget::OnIndexChanged(DuderoEntity& element) {
    if (auto* stars = _stars.Get()) stars->SetActiveCount(element.index().Value);
}

void StarsPopupWidget::SetStars(Ui::Blueprints::RecipeLevelStarBehaviour& stars) { _stars = RefTo(stars); }

// Repair choices -----------------------------------------------------------------------------------------

DuderoEntity* RepairButtonWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnSelectedChangedListener(this);
    element->isSelected(true);
    return element;
}

void RepairButtonWidget::OnVisibleChanged(DuderoEntity& element) {
    if (element.isVisible()) Owner().SetAsLastSibling();
    ButtonWidget::OnVisibleChanged(element);
}

void RepairButtonWidget::OnIconChanged(DuderoEntity& element) { ShowIcon(_icon, element); }

void RepairButtonWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    LabelText text{_text};
    text.SetCharArray(element.localizationValue().Value);
}

void RepairButtonWidget::OnSelectedChanged(DuderoEntity& element) {
    if (Platform::Engine::SceneObject* image = _selectImage.Get()) image->SetActive(element.isSelected());
}

void RepairButtonWidget::SetParts(Platform::Ui::Image& icon, Platform::Ui::Label& text,
                                  Platform::Engine::SceneObject& selectImage) {
    _icon = RefTo(icon);
    _text = RefTo(text);
    _selectImage = selectImage.GetRef();
}

} // namespace Dudero
