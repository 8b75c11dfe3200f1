/*
 * Turns PointAt flags into overlay gestures and keeps those flags in step with the elements that
 * carry them. The flags are the shared state: the quest and name reactions set or drop them, and
 * PointAtTutorialSystem picks one flagged element per run. A GestureDispatcher then sets a
 * presenter property for it or fires OnStop. The BlockPointAt mark silences that pick, and a
 * separate reaction handles the mark being raised or lifted. The drag-and-drop demonstration uses
 * neither flags nor presenter and calls the panel directly.
 */
#include "ui/guidance/pointing/PointAtSystems.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/core/Exception.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/elements/GroupSnapshot.h"
#include "ui/framework/windows/keys/IWindow.h"

#include <algorithm>
#include <memory>

namespace Ecs::Duderos {

namespace {

using Platform::Ecs::GroupEvent;

// One collector over several components, each added to, replaced on or removed from an entity.
template <typename TEntity, typename TContext>
std::unique_ptr<Platform::Ecs::Collector<TEntity>> AnyChangeOf(TContext& context,
                                                               std::initializer_list<Platform::Ecs::Matcher> matchers) {
    // The two lists grow in step, so entry i of one belongs to entry i of the other. Three
    // matchers give three groups and three AddedOrRemoved entries.
    std::vector<Platform::Ecs::GroupBase*> groups;
    std::vector<GroupEvent> events;
    for (const Platform::Ecs::Matcher& matcher : matchers) {
        groups.push_back(&context.GetGroup(matcher));
        events.push_back(GroupEvent::AddedOrRemoved);
    }
    return std::make_unique<Platform::Ecs::Collector<TEntity>>(std::move(groups), std::move(events));
}

// Follows another element, or none.
void Follow(Dudero::ElementHandle& handle, DuderoEntity* element) {
    // A handle whose element is gone reads as none, so it differs from a live element and follows
    // the new one. An element that is already followed keeps its hold untouched.
    if (element == nullptr) {
        handle.Reset();
    } else if (handle.Get() != element) {
        handle.Follow(*element);
    }
}

} // namespace

// --- GestureDispatcher ---

void GestureDispatcher::Dispatch(DuderoEntity& element) {
    // Without a PointerType there is no gesture to choose, and reading the component below needs
    // it to exist.
    if (!element.hasPointerType()) {
        Stop();
        return;
    }
    const EPointerType type = element.pointerType().Value;
    Dudero::MutableProperty<HeldElement>* property = nullptr;
    // There is no default case: a number outside the enum leaves the property null and ends in the
    // throw below.
    switch (type) {
    case EPointerType::Finger:
        property = &_presenter.TapAt;
        break;
    case EPointerType::Arrow:
        property = &_presenter.PointAt;
        break;
    case EPointerType::MoveJoystick:
        property = &_presenter.MoveJoystickAt;
        break;
    }
    if (property == nullptr) {
        throw Platform::Exception("[PointAtTutorialSystem] Pointer type " + ToString(type) + " of '" +
                                  (element.hasName() ? element.name().Value : std::string()) + "' is out of range!");
    }
    // The same element is shown again through the property's own hold; another one gets a new hold.
    if (property->Value().Get() == &element) {
        property->Value(property->Value());
    } else {
        property->Value(HeldElement(&element));
    }
}

// --- PointAtTutorialSystem ---

PointAtTutorialSystem::PointAtTutorialSystem(const PointAtTutorialSystemNeeds& needs, TutorialPanelPresenter& presenter)
    : Keeps(needs), _gestures(presenter), _flagged(_dudero.GetGroup(DuderoMatcher::PointAt())) {}

void PointAtTutorialSystem::Execute() {
    // Returning without Stop leaves the overlay as it is; stopping it is the work of
    // BlockPointAtTutorialSystem when the block is raised.
    if (_dudero.isBlockPointAt()) return;
    {
        // A listener of the presenter may move flags, so the walk goes over a copy.
        const GroupSnapshot<DuderoEntity> flagged(_flagged, _buffer);
        for (DuderoEntity* element : flagged) {
            // The name is read on the next line, so an element without one has to be passed over
            // first.
            if (!element->isEnabled() || !element->hasName()) continue;
            // This is a substring test, not a prefix test: window "Inventory" accepts
            // "Root.Inventory.Slot" and rejects "Root.Storage". An empty window name is found at
            // position 0 of any name, so it filters nothing out.
            if (element->name().Value.find(_windowName) == std::string::npos) continue;
            _gestures.Dispatch(*element);
            // Leaving here keeps the Stop after the loop for runs in which no element qualified;
            // falling through would stop the gesture just set.
            return;
        }
    }
    _gestures.Stop();
}

// A null window clears the name, which brings back the state before the first change.
void PointAtTutorialSystem::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    if (window != nullptr) {
        _windowName = window->Name();
    } else {
        _windowName.clear();
    }
}

// --- BlockPointAtTutorialSystem ---

BlockPointAtTutorialSystem::BlockPointAtTutorialSystem(const BlockPointAtTutorialSystemNeeds& needs,
                                                       TutorialPanelPresenter& presenter)
    : AReactiveSystem(needs._dudero.CreateCollector(DuderoMatcher::BlockPointAt(), GroupEvent::AddedOrRemoved)),
      Keeps(needs), _gestures(presenter), _flagged(_dudero.GetGroup(DuderoMatcher::PointAt())) {}

// The collected entities are ignored and the present state of the mark decides. A block raised and
// lifted again before this runs is therefore handled as lifted.
void BlockPointAtTutorialSystem::React(std::vector<DuderoEntity*>&) {
    if (_dudero.isBlockPointAt()) {
        _gestures.Stop();
        return;
    }
    const GroupSnapshot<DuderoEntity> flagged(_flagged, _buffer);
    for (DuderoEntity* element : flagged) {
        // The copy was taken before the first Dispatch, whose listeners may drop flags or destroy
        // elements, so both are tested again for each one.
        if (element->isEnabled() && element->isPointAt()) _gestures.Dispatch(*element);
    }
}

// --- DisablePointAtSystem ---

DisablePointAtSystem::DisablePointAtSystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::Name(), GroupEvent::Removed)) {}

// The collector only tells that a name was removed at some time. An element that has been given a
// new name since then keeps its flag.
bool DisablePointAtSystem::Filter(DuderoEntity* entity) {
    return entity->isEnabled() && entity->isPointAt() && !entity->hasName();
}

void DisablePointAtSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) element->isPointAt(false);
}

// --- QuestSelectedItemPointAtSystem ---

QuestSelectedItemPointAtSystem::QuestSelectedItemPointAtSystem(const QuestSelectedItemPointAtSystemNeeds& needs,
                                                               Quests::QuestContextProvider& quests)
    : AReactiveSystem(
          AnyChangeOf<DuderoEntity>(needs._dudero, {DuderoMatcher::Selected(), DuderoMatcher::Name(),
                                                    DuderoMatcher::Active(), DuderoMatcher::RectTransform()})),
      Keeps(needs), _targets(quests.Context().GetGroup(
                        QuestMatcher::AllOf({QuestComponentsLookup::UiTargets, QuestComponentsLookup::Tracked}))) {}

// React reads the name without a check of its own and relies on this filter for it.
bool QuestSelectedItemPointAtSystem::Filter(DuderoEntity* entity) {
    return entity->isEnabled() && entity->hasRectTransform() && entity->hasName();
}

void QuestSelectedItemPointAtSystem::React(std::vector<DuderoEntity*>& entities) {
    // Under this block no flag is touched, not even that of an inactive element.
    if (_dudero.isBlockQuestUiPath()) return;
    for (DuderoEntity* element : entities) {
        // This pass finishes the whole batch before the next one begins, because the next one
        // returns at its first match and would skip the elements after it.
        if (!element->isActive()) element->isPointAt(false);
    }
    for (DuderoEntity* element : entities) {
        const std::string& name = element->name().Value;
        for (const QuestEntity* entry : _targets) {
            // An entry without progress has not started, so it is not done.
            if (entry->hasProgress() && entry->progress().Value >= 1.0) continue;
            const std::vector<std::string>& targets = entry->uiTargets().Value;
            if (std::find(targets.begin(), targets.end(), name) == targets.end()) continue;
            // A selected target loses the flag and an unselected one gains it. The return leaves
            // both loops, so one batch updates one target at most.
            element->isPointAt(!element->isSelected());
            return;
        }
    }
}

// --- Quest refreshers ---

QuestTrackedRefreshPointAtSystem::QuestTrackedRefreshPointAtSystem(const QuestRefreshPointAtSystemNeeds& needs,
                                                                   Quests::QuestContextProvider& quests)
    : AReactiveSystem(quests.Context().CreateCollector(QuestMatcher::OnScreen())), Keeps(needs) {}

// Removals count here as well as additions, so a quest that leaves the screen or loses its
// Progress also refills the path.
QuestConditionRefreshPointAtSystem::QuestConditionRefreshPointAtSystem(const QuestRefreshPointAtSystemNeeds& needs,
                                                                       Quests::QuestContextProvider& quests)
    : AReactiveSystem(AnyChangeOf<QuestEntity>(
          quests.Context(), {QuestMatcher::OnScreen(), QuestMatcher::Progress(), QuestMatcher::Complete()})),
      Keeps(needs) {}

// --- DragAndDropTutorialSystem ---

void DragAndDropTutorialSystem::Execute() {
    DuderoEntity* source = _dudero.dragAndDropSourceEntity();
    DuderoEntity* destination = _dudero.dragAndDropDestinationEntity();
    const bool hasSource = source != nullptr;
    const bool hasDestination = destination != nullptr;
    // The two booleans are needed beside the handles. When a marked element dies, its handle reads
    // as none; once the mark is gone too, null equals null and the pointers alone show no change.
    // The stored true against the present false still lets the stop through.
    if (source == _source.Get() && destination == _destination.Get() && hasSource == _hasSource &&
        hasDestination == _hasDestination) {
        return;
    }
    _hasSource = hasSource;
    _hasDestination = hasDestination;
    Follow(_source, source);
    Follow(_destination, destination);
    // One end alone is not enough: a source without a destination stops the demonstration.
    // Replacing one end while both stay marked calls DragAndDrop with the new pair, with no stop
    // in between.
    if (hasSource && hasDestination) {
        _panel.DragAndDrop(*source, *destination);
    } else {
        _panel.StopDragAndDrop();
    }
}

// Only the holds are let go; the panel is not called from here.
void DragAndDropTutorialSystem::Dispose() {
    _source.Reset();
    _destination.Reset();
}

// --- HintDisableSystem ---

HintDisableSystem::HintDisableSystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::Visible(), GroupEvent::Removed)) {}

// Visibility is tested again because it may have returned since the removal was collected; an
// element hidden and shown again in between keeps its hint.
bool HintDisableSystem::Filter(DuderoEntity* entity) {
    return entity->isEnabled() && entity->isHint() && !entity->isVisible();
}

void HintDisableSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) element->isHint(false);
}

} // namespace Ecs::Duderos
