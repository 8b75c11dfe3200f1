/*
 * Turns ShowHint requests into shown hints, one at a time for each queue. The base template queues
 * the ids of elements of its kinds and moves the Hint flag from the current element to the next;
 * the derived systems decide in Add when NextHint runs, and HintShowSystem also paces it by time
 * and by the current window. Two further systems stand apart from the queue: one opens the
 * where-to-find window, the other raises ShowHint on active task elements when a quest's OnScreen
 * changes.
 */
#include "ui/guidance/hints/HintShowSystems.h"

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Quest/QuestMatcher.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "progression/quests/QuestContextProvider.h"
#include "ui/framework/windows/keys/IWindow.h"
#include "ui/guidance/hints/HintWindows.h"

#include <algorithm>

namespace Ui::Hints {

using Ecs::Duderos::EUiType;

template <typename... TMore>
AHintShowSystemOf<TMore...>::AHintShowSystemOf(DuderoContext& dudero, std::initializer_list<EUiType> kinds)
    : Ecs::AReactiveSystem<DuderoEntity, TMore...>(dudero.CreateCollector(DuderoMatcher::ShowHint())), _dudero(dudero),
      _kinds(kinds) {}

template <typename... TMore>
bool AHintShowSystemOf<TMore...>::Filter(DuderoEntity* entity) {
    // The flag may have been lowered again since the element was collected, so it is read once
    // more.
    if (!entity->isShowHint() || !entity->hasUiType()) return false;
    return std::find(_kinds.begin(), _kinds.end(), entity->uiType().Value) != _kinds.end();
}

template <typename... TMore>
void AHintShowSystemOf<TMore...>::React(std::vector<DuderoEntity*>& entities) {
    // A new batch replaces the old one: the current hint is cleared and all ids still waiting are
    // dropped before anything is added.
    if (_currentTask != InstanceId::None()) {
        ClearHint(_currentTask);
        _currentTask = InstanceId::None();
    }
    _hints.clear();
    for (DuderoEntity* element : entities) Add(*element);
}

template <typename... TMore>
bool AHintShowSystemOf<TMore...>::IsQueued(InstanceId id) const {
    return std::find(_hints.begin(), _hints.end(), id) != _hints.end();
}

template <typename... TMore>
void AHintShowSystemOf<TMore...>::ClearHint(InstanceId id) {
    // A gone element has no hint to clear.
    if (DuderoEntity* element = GetEntityWithId(_dudero, id)) element->isHint(false);
}

template <typename... TMore>
void AHintShowSystemOf<TMore...>::NextHint() {
    OnNext();
    if (_currentTask != InstanceId::None()) {
        ClearHint(_currentTask);
        const auto at = std::find(_hints.begin(), _hints.end(), _currentTask);
        if (at != _hints.end()) _hints.erase(at);
    }
    // Ids of elements gone while they waited are dropped on the way.
    while (!_hints.empty()) {
        DuderoEntity* next = GetEntityWithId(_dudero, _hints.front());
        if (next != nullptr) {
            // The shown id stays at the front of the queue until the next call erases it, so
            // IsQueued remains true for it and a repeated request in the same batch adds nothing.
            _currentTask = _hints.front();
            OnShown();
            next->isHint(true);
            return;
        }
        _hints.pop_front();
    }
    _currentTask = InstanceId::None();
}

// The template bodies are defined in this source file, so each list of extra interfaces used by a
// derived system has to be instantiated here.
template class AHintShowSystemOf<>;
template class AHintShowSystemOf<Platform::Di::ITickable, Tarvesk::Windows::IOnWindowChangeListener>;

HintShowSystem::HintShowSystem(DuderoContext& dudero, const Platform::Engine::ITime& time)
    : AHintShowSystemOf(dudero, {EUiType::BlueprintTracking}), _time(time) {}

void HintShowSystem::Add(DuderoEntity& element) {
    // Lowered before the checks, also for elements turned away below, so that raising it again
    // counts as a new event for the collector.
    element.isShowHint(false);
    if (!element.hasId()) return;
    const InstanceId id = element.id().Value;
    if (IsQueued(id) || id == _currentTask) return;
    _hints.push_back(id);
    // With the HUD or map current the hint shows at once; otherwise the id waits in the queue and
    // the flag tells Tick to show it later.
    _isShowAfterOpenHud = !_isHud;
    if (_isHud) NextHint();
}

void HintShowSystem::OnNext() { _isShowAfterOpenHud = !_isHud; }

void HintShowSystem::OnShown() { _startTime = _time.RealtimeSinceStartup(); }

// Pushing the start forward holds the elapsed time: a start of 10 with 3 seconds spent under
// another window becomes 13, leaving the same share of the pause to run. After the pause, Tick
// moves on either because a held-back hint can now be shown or because the current one has had its
// time. With no current hint and none held back, it does nothing.
void HintShowSystem::Tick() {
    // Under another window the wait stands still.
    if (!_isHud) _startTime += _time.DeltaTime();
    if (_time.RealtimeSinceStartup() - _startTime <= Pause) return;
    if ((_isShowAfterOpenHud && _isHud) || (!_isShowAfterOpenHud && _currentTask != InstanceId::None())) NextHint();
}

// No window at all counts as neither, so hints are held back then too.
void HintShowSystem::OnWindowChange(Tarvesk::Windows::IWindow* window) {
    _isHud = window != nullptr && (window->Name() == "Hud" || window->Name() == "Map");
}

void AImmediateHintShowSystem::Add(DuderoEntity& element) {
    element.isShowHint(false);
    if (!element.hasId()) return;
    const InstanceId id = element.id().Value;
    if (IsQueued(id)) return;
    _hints.push_back(id);
    // In a batch of A and B, A is shown first; adding B then clears A, takes it off the queue and
    // shows B, so the last element added keeps the hint.
    NextHint();
}

TaskHintShowSystem::TaskHintShowSystem(DuderoContext& dudero) : AImmediateHintShowSystem(dudero, {EUiType::Task}) {}

ItemInfoShowSystem::ItemInfoShowSystem(DuderoContext& dudero)
    : AImmediateHintShowSystem(dudero, {EUiType::Hint, EUiType::InventoryCell, EUiType::Cell}) {}

WhereToFindOpenSystem::WhereToFindOpenSystem(const WhereToFindOpenSystemNeeds& needs)
    : AReactiveSystem(needs._dudero.CreateCollector(DuderoMatcher::ShowHint())), Keeps(needs) {}

bool WhereToFindOpenSystem::Filter(DuderoEntity* entity) {
    return entity->isShowHint() && entity->hasUiType() && entity->uiType().Value == EUiType::WhereToFind;
}

void WhereToFindOpenSystem::React(std::vector<DuderoEntity*>& entities) {
    for (const DuderoEntity* element : entities) {
        // An element that names no item has nothing to look up.
        if (!element->hasItemId()) continue;
        const auto openType = element->isCloseCurrentWindow() ? Tarvesk::Windows::EOpenWindowType::RemoveCurrent
                                                              : Tarvesk::Windows::EOpenWindowType::Default;
        _windows.OpenWindow<WhereToFindWindow, Zelk::Storekeeper::ItemId>(element->itemId().Id, openType);
    }
}

// Added and removed are both collected, so a quest that leaves the screen triggers the pass just
// as one that enters it.
HintUpdatePositionSystem::HintUpdatePositionSystem(const HintUpdatePositionSystemNeeds& needs,
                                                   Ecs::Quests::QuestContextProvider& quests)
    : AReactiveSystem(
          quests.Context().CreateCollector(QuestMatcher::OnScreen(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {}

// Which quests changed does not matter: one change makes every active task element ask again, and
// TaskHintShowSystem, which takes the Task kind, picks the requests up.
void HintUpdatePositionSystem::React(std::vector<QuestEntity*>&) {
    // ShowHint is no part of the type index, so the walk is undisturbed.
    for (DuderoEntity* element : GetEntitiesWithUiType(_dudero, EUiType::Task)) {
        if (element->isActive()) element->isShowHint(true);
    }
}

} // namespace Ui::Hints
