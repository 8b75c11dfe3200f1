/*
 * Links hint presses and condition lists to their elements. Each widget builds its element through
 * the base class and keeps a way back to it or listens to it. Hint widgets write pointer events
 * onto the element, while condition rows work the other way and draw what is written there. The
 * container turns one list in GenericObject into writes on its rows' elements, and the rows' own
 * listeners then update text, check mark and picture. Elements and scene parts are looked up again
 * at each use, since either may have gone by then.
 */
#include "ui/elements/widgets/HintWidgets.h"

#include "core/text/RichTextExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "ui/elements/listeners/ListenerSystems.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/framework/popups/keys/ConditionEntry.h"

#include <algorithm>
#include <string>
#include <utility>

namespace Dudero {

// Hints ---------------------------------------------------------------------------------------------

DuderoEntity* AHintWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AUiElementBehaviour::BuildHierarchy(context, parent);
    // The pointer handlers and OnDestroy reach the element only through this handle; until it
    // follows one, presses are dropped.
    _element.Follow(*element);
    element->ReplaceTouchEvents({});
    element->ReplaceOnTouchSubscribers({});
    element->ReplaceTimestamp(0.0);
    element->ReplaceFloat(0.0f);
    // The field is read once, at build, so changing HintType on the widget later does not reach
    // the element.
    element->ReplaceHintType(HintType);
    return element;
}

void AHintWidget::OnPointerDown(Platform::Ui::PointerEventData& data) {
    // The element gets a weak pointer and does not keep the event data alive, so a reader has to
    // lock it and cope with an event that has ended.
    if (DuderoEntity* element = _element.Get()) element->ReplacePointerDown(data.weak_from_this());
}

void AHintWidget::OnPointerUp(Platform::Ui::PointerEventData& data) {
    if (DuderoEntity* element = _element.Get()) element->ReplacePointerUp(data.weak_from_this());
}

// Being the click's handler is what keeps it from the containing objects' handlers.
void AHintWidget::OnPointerClick(Platform::Ui::PointerEventData& /*data*/) {}

void AHintWidget::OnDestroy() {
    // The cast to void gives the address of the complete object. A derived widget may be
    // registered under several listener interfaces whose pointers differ, and this one address
    // identifies them all. It has to run before the handle is reset, which would lose the element.
    if (DuderoEntity* element = _element.Get())
        Ecs::Duderos::RemoveListenersOf(*element, dynamic_cast<const void*>(this));
    _element.Reset();
}

// Condition rows ------------------------------------------------------------------------------------

DuderoEntity* ConditionWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    element->AddOnBooleanChangedListener(this);
    element->AddOnIntRangeChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    return element;
}

void ConditionWidget::OnBooleanChanged(DuderoEntity& element) {
    if (Platform::Engine::SceneObject* check = _check.Get()) check->SetActive(element.boolean().Value);
}

void ConditionWidget::OnIntRangeChanged(DuderoEntity& element) {
    // Minimum is the number before the slash and Maximum the one after it, so 3 and 5 read as 3/5.
    WidgetParts::LabelText text{_progressText};
    Zelk::Extensions::RichTextExtensions::SetIntMax(text, element.intRange().Minimum, element.intRange().Maximum);
}

void ConditionWidget::OnIconChanged(DuderoEntity& element) {
    Platform::Ui::Image* icon = _icon.Get();
    if (icon == nullptr) return;
    // A missing Icon and a sprite that has already been freed both end as null here, and both hide
    // the picture.
    Platform::Ui::SpriteRef sprite = element.hasIcon() ? element.icon().Sprite.lock() : nullptr;
    // Taken before the move below, which leaves the local sprite empty.
    const bool shown = sprite != nullptr;
    icon->SetSprite(std::move(sprite));
    icon->Owner().SetActive(shown);
}

void ConditionWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    WidgetParts::WriteText(_label, element.localizationValue().Value);
}

void ConditionWidget::SetParts(Platform::Ui::Label& label, Platform::Ui::Label& progressText,
                               Platform::Engine::SceneObject& check, Platform::Ui::Image& icon) {
    _label = WidgetParts::RefTo(label);
    _progressText = WidgetParts::RefTo(progressText);
    _check = check.GetRef();
    _icon = WidgetParts::RefTo(icon);
}

// The list --------------------------------------------------------------------------------------------

DuderoEntity* ConditionContainerWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    WidgetParts::BuildChildren(_conditions, _elements, context, element);
    // GenericObject holds a list of the expected type from the start, so a reader never has to
    // deal with a missing one.
    auto empty = std::make_shared<std::vector<ConditionEntry>>();
    empty->reserve(_conditions.size());
    element->AddGenericObject(Ecs::Duderos::AnyObject::Of(std::move(empty)));
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

void ConditionContainerWidget::OnGenericObjectChanged(DuderoEntity& element) {
    // As gives null when the stored object has another type, which is refused below.
    const auto entries = element.genericObject().Value.As<std::vector<ConditionEntry>>();
    if (!entries) {
        WidgetParts::ThrowWrongValue("ConditionContainerWidget", element, "a list of conditions",
                                     "Write a std::vector<Dudero::ConditionEntry> into the element's GenericObject.");
    }
    // Hiding all rows first means a shorter list leaves no old rows behind: with 4 rows and 2
    // entries, rows 2 and 3 stay hidden.
    for (const auto& each : _elements) {
        if (DuderoEntity* row = each->Get()) row->isVisible(false);
    }
    if (entries->empty()) {
        element.isVisible(false);
        return;
    }
    element.isVisible(true);
    const std::size_t filled = std::min(entries->size(), _elements.size());
    for (std::size_t i = 0; i < filled; ++i) {
        DuderoEntity* row = _elements[i]->Get();
        // A row whose element has gone is skipped together with its entry; later entries keep
        // their own index and do not move up.
        if (row == nullptr) continue;
        const ConditionEntry& entry = (*entries)[i];
        row->isVisible(true);
        // The row draws LocalizationValue, not the key, so its text changes once this key has been
        // resolved into a value.
        row->ReplaceLocalizationKey(entry.Label);
        row->ReplaceBoolean(entry.IsComplete);
        row->ReplaceIntRange(entry.ProgressMinimum, entry.ProgressMaximum);
        if (!entry.Icon.empty()) row->ReplaceIconId(entry.Icon);
    }
    // The rows that exist show their entries; the rest have nowhere to go.
    if (entries->size() > _elements.size()) {
        // Indexes count from 0: with 4 rows and 6 entries the message names entry 4 of 6, the
        // first one without a row. Throwing last leaves entries 0 to 3 on screen.
        throw Platform::Exception("[ConditionContainerWidget] '" + element.name().Value + "' has " +
                                      std::to_string(_elements.size()) + " rows, so entry " +
                                      std::to_string(_elements.size()) + " of " + std::to_string(entries->size()) +
                                      " is out of range",
                                  "Give the list at most as many entries as the container has condition widgets.");
    }
}

void ConditionContainerWidget::AddCondition(ConditionWidget& condition) {
    // The order of these calls is the order of the rows, and they must come before BuildHierarchy,
    // which builds the rows gathered so far.
    _conditions.push_back(WidgetParts::RefTo(condition));
}

void ConditionContainerWidget::OnDestroy() {
    _elements.clear();
    AWidget::OnDestroy();
}

} // namespace Dudero
