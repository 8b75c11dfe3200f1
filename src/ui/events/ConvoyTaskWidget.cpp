/*
 * Draws one task of the convoy window as a button that can look selected, locked or open.
 * BuildHierarchy makes the widget a listener of its own element, and from then on each change of a
 * component on that element reaches one handler, which writes it into a part of the scene object.
 * The parts are references handed over by SetParts and looked up at each use, so one that is
 * absent or destroyed is skipped. BuildConvoyTaskWidget assembles the object and its parts.
 */
#include "ui/events/ConvoyTaskWidget.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"
#include "ui/elements/widgets/WidgetParts.h"
#include "ui/events/EventTemplateParts.h"

namespace Ui::Convoy {

using Dudero::WidgetParts::RefTo;

namespace {

// Ignores null and leaves an object alone if its own flag already has the wanted value.
void SetActive(Platform::Engine::SceneObject* object, bool active) {
    if (object != nullptr && object->ActiveSelf() != active) object->SetActive(active);
}

// Switches the whole object the part sits on, children included, not just the component.
template <typename T>
void SetActive(const Platform::Engine::Ref<T>& part, bool active) {
    if (T* live = part.Get()) SetActive(&live->Owner(), active);
}

} // namespace

DuderoEntity* ConvoyTaskWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    // The base class creates the element, so it has to run before the listeners can be added.
    DuderoEntity* element = ButtonWidget::BuildHierarchy(context, parent);
    element->AddOnSelectedChangedListener(this);
    element->AddOnLocalizationValueChangedListener(this);
    element->AddOnStringChangedListener(this);
    element->AddOnColorChangedListener(this);
    element->AddOnIconChangedListener(this);
    element->AddOnBooleanChangedListener(this);
    element->AddOnGenericObjectChangedListener(this);
    element->isSelected(false);
    // Called directly so that the unselected look does not depend on whether setting the flag to
    // false raises a change.
    ShowSelected(false);
    return element;
}

// The two borders swap: selected gives full alpha with the main border off and the selected one
// on, unselected the reverse with the reduced alpha.
void ConvoyTaskWidget::ShowSelected(bool selected) {
    if (Platform::Ui::CanvasGroup* group = _canvasGroup.Get()) group->Alpha(selected ? 1.0f : UnselectedAlpha);
    SetActive(_mainBorder, !selected);
    SetActive(_selectedBorder.Get(), selected);
}

void ConvoyTaskWidget::OnSelectedChanged(DuderoEntity& element) { ShowSelected(element.isSelected()); }

void ConvoyTaskWidget::OnLocalizationValueChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_taskText, element.localizationValue().Value);
}

// One element feeds two texts: the localization value goes to the task's text and the plain string
// to the difficulty's.
void ConvoyTaskWidget::OnStringChanged(DuderoEntity& element) {
    Dudero::WidgetParts::WriteText(_difficultyText, element.string().Value);
}

void ConvoyTaskWidget::OnColorChanged(DuderoEntity& element) {
    if (Platform::Ui::Label* text = _taskText.Get()) text->SetColor(element.color().Value);
}

void ConvoyTaskWidget::OnIconChanged(DuderoEntity& element) { Dudero::WidgetParts::ShowIcon(_questIcon, element); }

// True means the task is open: the lock is hidden and the difficulty icon takes its place.
void ConvoyTaskWidget::OnBooleanChanged(DuderoEntity& element) {
    const bool open = element.boolean().Value;
    SetActive(_lockedMark, !open);
    SetActive(_difficultyIcon, open);
}

// The sprite and colour are set even while the icon's object is inactive, so this change and the
// open flag may arrive in either order. A value that yields no mark leaves the icon as it was.
void ConvoyTaskWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const std::shared_ptr<ConvoyTaskMark> mark = element.genericObject().Value.As<ConvoyTaskMark>();
    Platform::Ui::Image* icon = _difficultyIcon.Get();
    if (mark == nullptr || icon == nullptr) return;
    icon->SetSprite(mark->Sprite);
    icon->SetColor(mark->Color);
}

// A null entry keeps the reference set earlier, so a partial set of parts replaces only what it
// names.
void ConvoyTaskWidget::SetParts(const Parts& parts) {
    if (parts.CanvasGroup != nullptr) _canvasGroup = RefTo(*parts.CanvasGroup);
    if (parts.MainBorder != nullptr) _mainBorder = RefTo(*parts.MainBorder);
    if (parts.SelectedBorder != nullptr) _selectedBorder = parts.SelectedBorder->GetRef();
    if (parts.QuestIcon != nullptr) _questIcon = RefTo(*parts.QuestIcon);
    if (parts.DifficultyIcon != nullptr) _difficultyIcon = RefTo(*parts.DifficultyIcon);
    if (parts.LockedMark != nullptr) _lockedMark = RefTo(*parts.LockedMark);
    if (parts.TaskText != nullptr) _taskText = RefTo(*parts.TaskText);
    if (parts.DifficultyText != nullptr) _difficultyText = RefTo(*parts.DifficultyText);
}

// The element is parked before the base class takes it back. The base call must stay qualified, or
// the method would call itself without end.
void ConvoyTaskWidgetPool::Return(DuderoEntity& element) {
    Park(element);
    ACanvasParkedPool::Return(element);
}

void BuildConvoyTaskWidget(Platform::Engine::SceneObject& object) {
    using Platform::Engine::SceneObject;
    using Platform::Ui::TemplateParts::ChildRect;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& widget = object.AddBehaviour<ConvoyTaskWidget>();
    widget.SetName("Task");
    object.AddBehaviour<Platform::Ui::Image>();
    widget.SetButton(object.AddBehaviour<Platform::Ui::Button>());
    // Only the task's own button takes touches.
    const auto picture = [](SceneObject& parent, const char* name) -> Platform::Ui::Image& {
        return Ui::Events::Picture(ChildRect(parent, name).Owner());
    };
    const auto text = [](SceneObject& parent, const char* name) -> Platform::Ui::Label& {
        return Ui::Events::Text(ChildRect(parent, name).Owner());
    };
    ConvoyTaskWidget::Parts parts;
    // On the root object, so its alpha fades the task together with all its children.
    parts.CanvasGroup = &object.AddBehaviour<Platform::Ui::CanvasGroup>();
    parts.MainBorder = &picture(object, "MainBorder");
    // Kept as an object rather than a picture: switching it also switches the frame beneath it.
    parts.SelectedBorder = &ChildRect(object, "SelectedBorder").Owner();
    picture(*parts.SelectedBorder, "Frame");
    parts.QuestIcon = &picture(object, "QuestIcon");
    parts.DifficultyIcon = &picture(object, "DifficultyIcon");
    parts.LockedMark = &picture(object, "LockedMark");
    parts.TaskText = &text(object, "TaskText");
    parts.DifficultyText = &text(object, "DifficultyText");
    // Has to happen before BuildHierarchy runs on the widget, or the first unselected look would
    // find no parts to write to.
    widget.SetParts(parts);
}

} // namespace Ui::Convoy
