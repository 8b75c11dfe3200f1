/*
 * Shows one suggestion by listening to its element: a changed icon, localized text or label is
 * written straight to the matching image or label. The template builder creates those parts and
 * hands them over through SetParts, and the pool parks an element before taking it back.
 */
#include "ui/combatpower/CombatPowerWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/WidgetParts.h"

namespace Ui::CombatPowerPanel {

using Dudero::WidgetParts::RefTo;

DuderoEntity* CombatPowerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base builds the element first, because the listeners are added to what it returns.
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnLabelChangedListener(this);
    return element;
}

void CombatPowerWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

void CombatPowerWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_description, element.localizationValue().Value);
}

void CombatPowerWidget::OnLabelChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_buttonLabel, element.label().Value);
}

// A null part is skipped and leaves the earlier reference in place, so parts can be set in several
// calls.
void CombatPowerWidget::SetParts(const Parts& parts) {
    if (parts.Icon != nullptr) _icon = RefTo(*parts.Icon);
    if (parts.Description != nullptr) _description = RefTo(*parts.Description);
    if (parts.ButtonLabel != nullptr) _buttonLabel = RefTo(*parts.ButtonLabel);
}

void CombatPowerWidgetPool::Return(DuderoEntity& element) {
    // Parking comes before the base takes the element back, so it is already parked once it is in
    // the pool.
    Park(element);
    ACanvasParkedPool::Return(element);
}

void BuildCombatPowerWidget(Platform::Engine::SceneObject& object) {
    using Platform::Ui::TemplateParts::ChildRect;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<CombatPowerWidget>();
    widget.SetName("CombatElement");
    object.AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    // Only the widget's own button takes touches.
    auto& icon = ChildRect(object, "Icon").Owner().AddBehaviour<Platform::Ui::Image>();
    icon.RaycastTarget(false);
    auto& description = ChildRect(object, "Description").Owner().AddBehaviour<Platform::Ui::Label>();
    description.RaycastTarget(false);
    auto& label = ChildRect(object, "ButtonLabel").Owner().AddBehaviour<Platform::Ui::Label>();
    label.RaycastTarget(false);
    // The order must follow the fields of Parts: both labels have the same type, so swapping them
    // would compile and exchange the texts.
    widget.SetParts({&icon, &description, &label});
}

} // namespace Ui::CombatPowerPanel
