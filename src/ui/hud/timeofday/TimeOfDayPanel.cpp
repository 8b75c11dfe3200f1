/*
 * Builds the time-of-day panel's elements and keeps them in step with the presenter.
 * BuildHierarchy creates the panel's element and its widgets, then Bind subscribes two delegates
 * that find their elements by name at each change. The panel's full name links these steps, and
 * Dispose ends the subscriptions.
 */
#include "ui/hud/timeofday/TimeOfDayPanel.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TemplateParts.h"

namespace Ui::TimeOfDay {

TimeOfDayPanel::~TimeOfDayPanel() { Dispose(); }

DuderoEntity* TimeOfDayPanel::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    if (!_panelName.empty()) {
        // A repeated call returns the element already built. If that element is gone, the panel is
        // built again under a new stored name.
        if (DuderoEntity* built = GetEntityWithName(context, _panelName)) return built;
    }
    auto* view = GetView<TimeOfDayPanelView>();
    if (view == nullptr)
        throw Platform::Exception("[TimeOfDayPanel] The panel's view is not a loaded TimeOfDayPanelView",
                                  "Load the panel first, from an asset whose view is a TimeOfDayPanelView");
    DuderoEntity* element = CreateOwnElement(context, parent, &view->GetTransform());
    _panelName = element->name().Value;
    for (const auto& widget : view->Widgets()) {
        // An empty reference in the view is skipped.
        if (Dudero::AUiElementBehaviour* made = widget.Get()) made->BuildHierarchy(context, element);
    }
    Bind(context);
    return element;
}

// Subscribes once, even if the panel is rebuilt; the delegates read the panel name when called, so
// they follow the new one. The context is captured by reference and must outlive the
// subscriptions.
void TimeOfDayPanel::Bind(DuderoContext& context) {
    if (_bound) return;
    // Found at each change: an element taken away meanwhile is not written.
    _onGameTime = Dudero::Delegate<void(const std::int32_t&)>::Of(this, [this, &context](const std::int32_t& value) {
        if (DuderoEntity* time = GetEntityWithName(context, _panelName + ".GameTime")) time->ReplaceTime(value);
    });
    _onProgress = Dudero::Delegate<void(const float&)>::Of(this, [this, &context](const float& value) {
        if (DuderoEntity* pointer = GetEntityWithName(context, _panelName + ".TimePointer"))
            pointer->ReplaceFloat(value);
    });
    _presenter.GameTime.Subscribe(_onGameTime, false);
    _presenter.Progress.Subscribe(_onProgress, false);
    _bound = true;
}

// The flag lets both the owner and the destructor call this. While bound, the presenter object
// must still exist, even if already disposed.
void TimeOfDayPanel::Dispose() {
    if (!_bound) return;
    _bound = false;
    // The presenter may have let every listener go already, when it was disposed first.
    if (_presenter.GameTime.ListenerCount() > 0) _presenter.GameTime.Unsubscribe(_onGameTime);
    if (_presenter.Progress.ListenerCount() > 0) _presenter.Progress.Unsubscribe(_onProgress);
}

void BuildTimeOfDayPanel(Platform::Engine::SceneObject& object, Platform::Tween::TweenManager& tweens,
                         Platform::Tasks::MainThreadScheduler& scheduler) {
    using Platform::Ui::TemplateParts::Child;
    using Platform::Ui::TemplateParts::RefTo;
    object.AddBehaviour<Platform::Ui::RectTransform>();
    auto& view = object.AddBehaviour<TimeOfDayPanelView>(tweens, scheduler);
    // This name and TimePointer below match the suffixes Bind looks up, so they must change
    // together.
    Platform::Engine::SceneObject& time = Child(object, "GameTime");
    auto& clock = time.AddBehaviour<Dudero::TimeWidget>();
    clock.SetTime(time.AddBehaviour<Platform::Ui::Label>());
    Platform::Engine::SceneObject& pointer = Child(object, "TimePointer");
    auto& hand = pointer.AddBehaviour<Dudero::MoveInCurveWidget>();
    hand.SetTransform(pointer);
    // Along the top of the panel from the day's start to its end.
    hand.InitialPosition = {-100.0f, 0.0f, 0.0f};
    // Halfway between the two ends and 40 above them, which bends the path into a symmetric arc.
    hand.MiddleControlPoint = {0.0f, 40.0f, 0.0f};
    hand.EndPosition = {100.0f, 0.0f, 0.0f};
    view.GameTime = RefTo(clock);
    view.TimePointer = RefTo(hand);
    view.Elements = {RefTo<Dudero::AUiElementBehaviour>(clock), RefTo<Dudero::AUiElementBehaviour>(hand)};
}

} // namespace Ui::TimeOfDay
