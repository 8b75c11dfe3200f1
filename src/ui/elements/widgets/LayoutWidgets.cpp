/*
 * Fits elements into the interface layout in three separate ways, each set up by a build that
 * first lets the base widget make the element. One guarantees a rectangle component, one waits and
 * then marks containers for a layout pass, and one moves a list of elements into a container and
 * spaces them evenly. The last two work from listeners and look their containers up only then, so
 * a container may be set after the build as long as it is there when the work runs.
 */
#include "ui/elements/widgets/LayoutWidgets.h"

#include "core/tasks/TaskExtensions.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/Exception.h"
#include "platform/tasks/Scheduler.h"
#include "platform/ui/Layout.h"
#include "platform/ui/RectTransform.h"
#include "ui/elements/widgets/WidgetParts.h"

#include <cstddef>
#include <string>

namespace Dudero {

DuderoEntity* RectTransformWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    if (!element->hasRectTransform()) element->AddRectTransform(RectRef{});
    return element;
}

DuderoEntity* RebuildLayoutWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    // Called by hand, because an element that is already active may bring no change to listen for;
    // later activations come through the listener.
    OnActiveChanged(*element);
    element->AddOnActiveChangedListener(this);
    return element;
}

void RebuildLayoutWidget::OnActiveChanged(DuderoEntity& element) {
    if (!element.isActive()) return;
    // A failure inside the wait or the marking ends that rebuild and is logged.
    Platform::Tasks::Task<> started =
        Zelk::Extensions::TaskExtensions::HandleExceptions(RebuildLater(Owner().GetBehaviourRefTo(*this), _scheduler));
    (void)started;
}

// Static, with the reference taken by value: the coroutine keeps its own copy across the wait and
// never relies on a this pointer that may have gone. The scheduler is held by reference, so it
// must outlive the wait.
Platform::Tasks::Task<> RebuildLayoutWidget::RebuildLater(Platform::Engine::Ref<RebuildLayoutWidget> self,
                                                          Platform::Tasks::MainThreadScheduler& scheduler) {
    co_await scheduler.WaitForFrames(2);
    RebuildLayoutWidget* widget = self.Get();
    if (widget == nullptr) co_return; // its object went meanwhile
    // Read after the wait, so containers added in the meantime are marked too; those that have
    // gone are skipped.
    for (const RectRef& container : widget->Containers) {
        if (Platform::Ui::RectTransform* rect = container.Get())
            Platform::Ui::LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void RebuildLayoutWidget::AddContainer(Platform::Ui::RectTransform& container) {
    Containers.push_back(WidgetParts::RefTo(container));
}

DuderoEntity* ElementEvenPlaceWidget::BuildHierarchy(DuderoContext& context, DuderoEntity* parent) {
    DuderoEntity* element = AWidget::BuildHierarchy(context, parent);
    _entities.clear();
    element->AddOnGenericObjectChangedListener(this);
    return element;
}

void ElementEvenPlaceWidget::OnGenericObjectChanged(DuderoEntity& element) {
    const auto entities = element.genericObject().Value.As<std::vector<DuderoEntity*>>();
    if (!entities) {
        throw Platform::Exception("[ElementEvenPlaceWidget] '" + element.name().Value +
                                      "': invalid cast of its GenericObject to a list of elements",
                                  "Write a std::vector<DuderoEntity*> into the element's GenericObject.");
    }
    _entities = *entities;
    // Leaves before the container is required and before the width is divided by the count.
    if (_entities.empty()) return;
    Platform::Ui::RectTransform& container =
        WidgetParts::Required(_container, "ElementEvenPlaceWidget", element.name().Value, "container");
    const float width = container.GetRect().width;
    // With a width of 300 and three elements the slot is 100, and x becomes -50, 50 and 150, the
    // last on the right edge.
    const float slot = width / static_cast<float>(_entities.size());
    for (std::size_t i = 0; i < _entities.size(); ++i) {
        DuderoEntity* placed = _entities[i];
        Platform::Ui::RectTransform* rect =
            placed != nullptr && placed->hasRectTransform() ? placed->rectTransform().Reference.Get() : nullptr;
        // Checked element by element, so when this throws, the ones before it have already been
        // moved.
        if (rect == nullptr) {
            throw Platform::Exception("[ElementEvenPlaceWidget] '" + element.name().Value + "' was given element " +
                                          std::to_string(i) + " without a rectangle",
                                      "Place only elements that hold their RectTransform.");
        }
        Platform::Engine::SceneObject& object = rect->Owner();
        object.SetParent(&container.Owner());
        // Read after the reparenting, so the depth that is kept is the one relative to the
        // container.
        const float depth = object.LocalPosition().z;
        object.LocalPosition({slot * static_cast<float>(i + 1) - width / 2.0f, 0.0f, depth});
    }
}

void ElementEvenPlaceWidget::SetContainer(Platform::Ui::RectTransform& container) {
    _container = WidgetParts::RefTo(container);
}

} // namespace Dudero
