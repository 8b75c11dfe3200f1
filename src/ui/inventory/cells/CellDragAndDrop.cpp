/*
 * Turns the touches recorded on cell widgets into gesture calls, and makes inventory cells
 * interactable while a drag runs. CellDraggableSystem and CellRaycastTargerEnablerSystem both
 * react to TouchEvents and only read the list: the first handles touches one by one, the second
 * judges the whole batch. DraggablePanelController sits at the listening end and writes the drag
 * into its presenter's properties. Listeners may disable elements, so isEnabled is tested again
 * after calls that reach them.
 */
#include "ui/inventory/cells/CellDragAndDrop.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"

#include <string>

namespace Ui::InventoryUi {

using Ecs::Duderos::EUiType;
using Ui::Hud::ETouchState;
using Zelk::Storekeeper::CellId;

CellDraggableSystem::CellDraggableSystem(const CellDraggableSystemNeeds& needs, DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::TouchEvents())), Keeps(needs) {}

bool CellDraggableSystem::Filter(DuderoEntity* entity) {
    return entity->hasTouchEvents() && entity->hasOnTouchSubscribers() && entity->hasUiType() &&
           (entity->uiType().Value == EUiType::Cell || entity->uiType().Value == EUiType::InventoryCell);
}

void CellDraggableSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // A listener may take the element's list away, or the element, while its touches replay.
        for (std::size_t i = 0; element->isEnabled() && element->hasTouchEvents(); ++i) {
            const auto& touches = element->touchEvents().List;
            if (i >= touches.size()) break;
            // A copy, because a listener called from Replay may drop the list, which would leave a
            // reference into it dangling.
            const Ui::Hud::TouchEvent touch = touches[i];
            Replay(*element, touch);
        }
    }
}

void CellDraggableSystem::Replay(DuderoEntity& element, const Ui::Hud::TouchEvent& touch) {
    // Read once before any listener runs, so a click reports the same id to OnSelect and
    // OnDoubleClick even if the first call changes the element.
    const CellId cell = element.hasCellId() ? element.cellId().Id : CellId::None();
    switch (touch.State) {
    case ETouchState::Released:
    case ETouchState::Exit:
        element.ReplacePointerUp({});
        return;
    case ETouchState::Pressed:
        element.ReplaceBeforePointerDown({}, LongPressFrames);
        return;
    case ETouchState::Click: {
        _controller.OnSelect(cell);
        double now = _time.RealtimeSinceStartup();
        if (element.isEnabled() && element.hasTimestamp() &&
            now - element.timestamp().Value < Ui::Inventory::DoubleClickSeconds) {
            _controller.OnDoubleClick(cell);
            // Storing zero keeps a third quick click from pairing with the second. With clicks at
            // 10.0, 10.1 and 10.2, all within DoubleClickSeconds, the second is a double click,
            // and the third measures 10.2 seconds and counts as a first one.
            now = 0.0;
        }
        if (element.isEnabled()) element.ReplaceTimestamp(now);
        return;
    }
    case ETouchState::BeginDrag:
        _controller.OnBegin(cell, touch.Position);
        // A drag is no long press.
        if (element.isEnabled()) element.ReplacePointerUp({});
        return;
    case ETouchState::Drag:
        _controller.OnDrag(cell, touch.Position);
        return;
    case ETouchState::EndDrag:
        _controller.OnEnd(cell, touch.Position, Ui::Inventory::DropDestination(touch.Target.Get()));
        return;
    }
    // Every handled state returns, so only a value outside the cases above gets here.
    throw Platform::Exception("State " + std::to_string(static_cast<std::int32_t>(touch.State)) + " does not exits");
}

CellRaycastTargerEnablerSystem::CellRaycastTargerEnablerSystem(const CellRaycastTargerEnablerSystemNeeds& needs,
                                                               DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::TouchEvents())), Keeps(needs) {}

bool CellRaycastTargerEnablerSystem::Filter(DuderoEntity* entity) {
    return entity->hasTouchEvents() && entity->hasUiType() && entity->uiType().Value == EUiType::InventoryCell;
}

void CellRaycastTargerEnablerSystem::React(std::vector<DuderoEntity*>& entities) {
    // The last drag state in the batch decides: BeginDrag then Drag gives true, Drag then EndDrag
    // gives false. Other states leave the flag alone, so a batch with only a Click ends as false.
    bool dragging = false;
    for (DuderoEntity* element : entities) {
        if (!element->hasTouchEvents()) continue;
        for (const Ui::Hud::TouchEvent& touch : element->touchEvents().List) {
            if (touch.State == ETouchState::BeginDrag || touch.State == ETouchState::Drag) dragging = true;
            if (touch.State == ETouchState::EndDrag) dragging = false;
        }
    }
    // Setting the flag wakes the cells' listeners, which may change the group: walk a copy.
    _cells.clear();
    for (DuderoEntity* element : _dudero.GetGroup(DuderoMatcher::UiType()))
        if (element->uiType().Value == EUiType::InventoryCell) _cells.push_back(element);
    for (DuderoEntity* element : _cells)
        if (element->isEnabled()) element->isInteractable(dragging);
}

// Without an item the presenter keeps its earlier values, as the return comes before the first
// write.
void DraggablePanelController::OnBeginDrag(CellId cell, Platform::Vector2 position) {
    const ItemsEntity* item = GetEntityWithCellId(_items, cell);
    if (item == nullptr) return;
    _presenter.Icon.Value(item->hasIconSprite() ? item->iconSprite().Value.lock() : nullptr);
    _presenter.Position.Value(position);
    _presenter.Visible.Value(false);
}

void DraggablePanelController::OnDrag(CellId, Platform::Vector2 position) { _presenter.Position.Value(position); }

void DraggablePanelController::OnDrop(CellId, Platform::Vector2, std::optional<CellId>) { _presenter.OnClear.Fire(); }

} // namespace Ui::InventoryUi
