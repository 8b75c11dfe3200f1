/*
 * Draws one reward row by listening to its own element: a value replaced on the element arrives in
 * the matching handler, which updates a label, an image or a scene object. BuildHierarchy makes
 * the element and registers the handlers, and SetParts supplies what they draw into. A part that
 * was not set is tolerated by the handlers that switch objects on and off.
 */
#include "ui/events/ArenaRewardWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <string>

namespace Ui::Arena {

using Dudero::WidgetParts::RefTo;

// The base class makes the element, so the listeners can be added only after its call returns.
// Values replaced on the element before this point are not heard here.
DuderoEntity* ArenaRewardWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnIndexChangedListener(this);
    element->AddOnLevelChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnFlagChangedListener(this);
    return element;
}

// The position comes from the world corners but the size from the local rectangle, so scaling does
// not alter the reported width and height. Without a RectTransform the result is a default
// rectangle.
Platform::Rect ArenaRewardWidget::ContentRect() const {
    const auto* rect = Owner().GetBehaviour<Platform::Ui::RectTransform>();
    if (rect == nullptr) return {};
    const Platform::Rect local = rect->GetRect();
    const Platform::Vector3 corner = rect->GetWorldCorners()[0];
    return {corner.x, corner.y, local.width, local.height};
}

void ArenaRewardWidget::OnIndexChanged(DuderoEntity& element) {
    const std::int32_t quantity = element.index().Value;
    // A quantity of 1 or less writes an empty text, which also wipes the number a reused row
    // showed before.
    Dudero::WidgetParts::WriteText(_quantityLabel, quantity > 1 ? std::to_string(quantity) : std::string());
}

void ArenaRewardWidget::OnLevelChanged(DuderoEntity& element) {
    // Stored levels count from 0, so level 0 is shown as "1".
    Dudero::WidgetParts::WriteText(_levelLabel, std::to_string(element.level().Value + 1));
}

void ArenaRewardWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_icon, element); }

void ArenaRewardWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_nameLabel, element.localizationValue().Value);
}

void ArenaRewardWidget::OnBooleanChanged(DuderoEntity& element) {
    // Switches the whole object that owns the image, not just the image component.
    if (Platform::Ui::Image* mark = _mark.Get()) SetActive(&mark->Owner(), element.boolean().Value);
}

void ArenaRewardWidget::OnFlagChanged(DuderoEntity& element) {
    const bool available = element.flag().Value;
    SetActive(_background.Get(), available);
    if (Platform::Ui::Label* name = _nameLabel.Get()) SetActive(&name->Owner(), available);
    SetActive(_lockImage.Get(), !available);
    if (Platform::Ui::Button* button = _button.Get()) button->Interactable(available);
}

// A null part leaves the reference set earlier as it was, so a call may supply just some of the
// parts.
void ArenaRewardWidget::SetParts(const Parts& parts) {
    if (parts.BorderImage != nullptr) _borderImage = RefTo(*parts.BorderImage);
    if (parts.Icon != nullptr) _icon = RefTo(*parts.Icon);
    if (parts.Mark != nullptr) _mark = RefTo(*parts.Mark);
    if (parts.Background != nullptr) _background = parts.Background->GetRef();
    if (parts.LockImage != nullptr) _lockImage = parts.LockImage->GetRef();
    if (parts.LevelLabel != nullptr) _levelLabel = RefTo(*parts.LevelLabel);
    if (parts.NameLabel != nullptr) _nameLabel = RefTo(*parts.NameLabel);
    if (parts.QuantityLabel != nullptr) _quantityLabel = RefTo(*parts.QuantityLabel);
}

// Accepts null for a part that is not there, and skips the call when the object already has the
// wanted state.
void ArenaRewardWidget::SetActive(Platform::Engine::SceneObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

} // namespace Ui::Arena
