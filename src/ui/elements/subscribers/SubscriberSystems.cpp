/*
 * Turns input components on elements into calls of the callbacks subscribed there. Each system
 * collects elements when its component is added, narrows them in Filter, and checks again in
 * React, since a callback of an earlier element may have changed a later one. Subscriber lists go
 * through WalkSubscribers, with the system's _walking as the buffer. Clicked and Changed are
 * cleared after the calls, touches are emptied in place, and Vector is left as it is.
 */
#include "ui/elements/subscribers/SubscriberSystems.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ui/elements/subscribers/SubscriberWalk.h"

#include <utility>

namespace Ecs::Duderos {

using Platform::Ecs::GroupEvent;

namespace {

// Calls each callback of an element-callback list with the element.
template <typename TComponent>
void CallEach(std::string_view system, DuderoEntity& element, TComponent& component,
              std::vector<ElementCallback>& walking) {
    // The buffer must come in empty: the walk swaps it into the component, where anything found
    // after a callback counts as a change to the list and throws. The walk leaves it empty again,
    // also on a throw, so one buffer serves element after element.
    Detail::WalkSubscribers(system, element, component, walking,
                            [&element](const ElementCallback& callback) { callback(element); });
}

// A callback may have destroyed its element; a destroyed element has nothing left to clear.
void ClearClicked(DuderoEntity& element) {
    if (element.isEnabled()) element.isClicked(false);
}
void ClearChanged(DuderoEntity& element) {
    if (element.isEnabled()) element.isChanged(false);
}

} // namespace

// Clicks -----------------------------------------------------------------------------------------

OnClickedSubscribersDuderoSystem::OnClickedSubscribersDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Clicked(), GroupEvent::Added)) {}

// Asks for the subscribers only, not for Clicked, so a flag cleared since collection does not keep
// the element out.
bool OnClickedSubscribersDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasOnClickedSubscribers(); }

void OnClickedSubscribersDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasOnClickedSubscribers()) continue; // taken away by an earlier callback
        CallEach("OnClickedSubscribersDuderoSystem", *element, element->onClickedSubscribers(), _walking);
        // Reached only when every callback has returned; a throw skips it and the flag stays set.
        ClearClicked(*element);
    }
}

OnEventPropertyDuderoSystem::OnEventPropertyDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Clicked(), GroupEvent::Added)) {}

bool OnEventPropertyDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasEventProperty(); }

void OnEventPropertyDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasEventProperty()) continue;
        // Held for the call: the event's actions may unbind it from the element.
        const EventPropertyRef property = element->eventProperty().Reference;
        // An empty reference fires nothing, but the click still counts as handled and is cleared
        // below.
        if (property) property->Fire();
        ClearClicked(*element);
    }
}

OnClickListenerDuderoSystem::OnClickListenerDuderoSystem(const OnClickListenerDuderoSystemNeeds& needs,
                                                         DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Clicked(), GroupEvent::Added)), Keeps(needs) {}

// Elements without subscribers or an event property pass too, so the global listeners hear of them
// as well.
bool OnClickListenerDuderoSystem::Filter(DuderoEntity*) { return true; }

void OnClickListenerDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // Listeners are called without a null check, so each bound pointer must be valid. Clicked
        // is not cleared here, which leaves it set for systems that run later.
        for (IOnDuderoClickListener* listener : _listeners) listener->OnClick(*element);
    }
}

// Edits --------------------------------------------------------------------------------------------

OnChangeSubscribersDuderoSystem::OnChangeSubscribersDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Changed(), GroupEvent::Added)) {}

bool OnChangeSubscribersDuderoSystem::Filter(DuderoEntity* entity) {
    // Because of the isChanged test this system has to run before the other two edit systems. If
    // an element has change and boolean subscribers and the boolean system went first, its
    // ClearChanged would make this test fail and the change subscribers would miss the edit.
    return entity->isChanged() && entity->hasOnChangeSubscribers();
}

void OnChangeSubscribersDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasOnChangeSubscribers()) continue;
        CallEach("OnChangeSubscribersDuderoSystem", *element, element->onChangeSubscribers(), _walking);
        ClearChanged(*element);
    }
}

OnBooleanSubscribersDuderoSystem::OnBooleanSubscribersDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Changed(), GroupEvent::Added)) {}

// Changed is not asked for, as OnChangeSubscribersDuderoSystem may already have cleared it for the
// same edit.
bool OnBooleanSubscribersDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasOnBooleanSubscribers(); }

void OnBooleanSubscribersDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasOnBooleanSubscribers()) continue;
        CallEach("OnBooleanSubscribersDuderoSystem", *element, element->onBooleanSubscribers(), _walking);
        ClearChanged(*element);
    }
}

OnTextInputSubscribersDuderoSystem::OnTextInputSubscribersDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Changed(), GroupEvent::Added)) {}

// Leaves out Changed for the same reason, so one edit can reach all three kinds of subscribers on
// an element.
bool OnTextInputSubscribersDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasOnTextInputSubscribers(); }

void OnTextInputSubscribersDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasOnTextInputSubscribers()) continue;
        CallEach("OnTextInputSubscribersDuderoSystem", *element, element->onTextInputSubscribers(), _walking);
        ClearChanged(*element);
    }
}

// Touches and vectors ------------------------------------------------------------------------------

OnTouchSubscribersDuderoSystem::OnTouchSubscribersDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::TouchEvents(), GroupEvent::Added)) {}

bool OnTouchSubscribersDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasOnTouchSubscribers(); }

void OnTouchSubscribersDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    static constexpr std::string_view System = "OnTouchSubscribersDuderoSystem";
    for (DuderoEntity* element : entities) {
        // The queue is checked here too, because Filter does not ask for it and an earlier
        // callback may have removed it.
        if (!element->hasOnTouchSubscribers() || !element->hasTouchEvents()) continue;
        TouchEventsComponent& queue = element->touchEvents();
        // A callback may remove TouchEvents or destroy the element, yet the queue is still read
        // and emptied after the walk. Hold gives the reference back on every way out, including a
        // throw.
        Platform::Ecs::RetainComponent(&queue);
        struct Hold {
            TouchEventsComponent& queue;
            ~Hold() { Platform::Ecs::ReleaseComponent(&queue); }
        } hold{queue};
        // Fixes the number of events for the whole walk. With 3 events and 2 callbacks, the first
        // callback gets events 0, 1 and 2 before the second gets the same three.
        const std::size_t count = queue.List.size();
        Detail::WalkSubscribers(System, *element, element->onTouchSubscribers(), _walking,
                                [&](const TouchCallback& callback) {
                                    for (std::size_t i = 0; i < count; ++i) {
                                        // Tested before each read, so the index stays within the
                                        // list even if the previous call shortened it.
                                        if (queue.List.size() != count) {
                                            Detail::ThrowListChanged(System, *element, "touch event queue");
                                        }
                                        // The copy keeps the callback's touch independent of the
                                        // queue's storage.
                                        const Ui::Hud::TouchEvent touch = queue.List[i]; // by value
                                        callback(*element, touch);
                                    }
                                });
        // Catches a change made by the very last call, which no check inside the loop follows. It
        // has to come before the clear, which would otherwise silently drop an event added there.
        if (queue.List.size() != count) Detail::ThrowListChanged(System, *element, "touch event queue");
        queue.List.clear(); // the same list: emptying it is no new trigger
    }
}

OnVectorSubscribersDuderoSystem::OnVectorSubscribersDuderoSystem(DuderoContext& context)
    : AReactiveSystem(context.CreateCollector(DuderoMatcher::Vector(), GroupEvent::Added)) {}

bool OnVectorSubscribersDuderoSystem::Filter(DuderoEntity* entity) { return entity->hasOnVectorSubscribers(); }

void OnVectorSubscribersDuderoSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->hasOnVectorSubscribers()) continue;
        // Nothing is cleared afterwards: Vector stays on the element with its value.
        CallEach("OnVectorSubscribersDuderoSystem", *element, element->onVectorSubscribers(), _walking);
    }
}

} // namespace Ecs::Duderos
