/*
 * Keeps a locked cell's picture and text in step with its element: building the hierarchy
 * registers the widget as a listener, and the two handlers then copy the element's values into the
 * image and label that were set on it.
 */
#include "ui/inventory/window/UnlockCellWidgets.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/WidgetParts.h"

namespace Ui::Organizers {

DuderoEntity* UnlockCellWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    // Registered on the element the base button built, so the base build has to come first.
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void UnlockCellWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

void UnlockCellWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::LabelText{_text}.SetCharArray(element.localizationValue().Value);
}

void UnlockCellWidget::SetIcon(Platform::Ui::Image& image) { _icon = Platform::Ui::TemplateParts::RefTo(image); }

void UnlockCellWidget::SetText(Platform::Ui::Label& label) { _text = Platform::Ui::TemplateParts::RefTo(label); }

} // namespace Ui::Organizers
