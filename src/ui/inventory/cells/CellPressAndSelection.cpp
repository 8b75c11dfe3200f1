/*
 * Turns components and pointer events of UI elements into their next step: a held press into
 * PointerDown, hint touches into a press or a click time, a selection change into a call on one
 * panel, a drag into interactable cells, and a click into clicks on the objects beneath. Component
 * writes can wake listeners, so entities are checked again wherever one may have changed them
 * meanwhile. The drag listener and the drag surface are called directly and walk member lists that
 * they refill on each pass.
 */
#include "ui/inventory/cells/CellPressAndSelection.h"

#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Dudero/DuderoMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Items/ItemsMatcher.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystem.h"
#include "ui/inventory/keys/ACellDrawerView.h"
#include "world/map/markers/MapBehaviours.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Ui::InventoryUi {

using Ecs::Duderos::EUiType;
using Ui::Hud::ETouchState;

// --- Hold delay ---

SetPointerDownSystem::SetPointerDownSystem(DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::BeforePointerDown())) {}

// The component may be gone again by the time the collector is read, so its presence is tested
// here and once more in React.
bool SetPointerDownSystem::Filter(DuderoEntity* entity) { return entity->hasBeforePointerDown(); }

// Each run stores one frame less and fires once the count it read is below zero. With Frames at 1
// the runs read 1, 0 and -1, so the third sets PointerDown; with Frames at 0 the second does. The
// release checks come first, so a release seen on the firing run still cancels the press.
void SetPointerDownSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        if (!element->isEnabled() || !element->hasBeforePointerDown()) continue;
        if (element->hasPointerUp()) {
            element->RemoveBeforePointerDown();
            continue;
        }
        if (element->hasTouchEvents()) {
            const auto& touches = element->touchEvents().List;
            if (std::any_of(touches.begin(), touches.end(),
                            [](const Ui::Hud::TouchEvent& touch) { return touch.State == ETouchState::Released; })) {
                element->RemoveBeforePointerDown();
                continue;
            }
        }
        // Copied: the replacement gives the element a new component.
        const Ecs::Duderos::PointerEventDataRef data = element->beforePointerDown().Data;
        const int frames = element->beforePointerDown().Frames;
        // Replacing collects the element again, so the count goes down by one each run.
        element->ReplaceBeforePointerDown(data, frames - 1);
        // Tests the count read before the write, and the element again, because the write may have
        // woken a listener. Removing the component ends the count; left in place it would be
        // collected again and fire on later runs too.
        if (frames < 0 && element->isEnabled() && element->hasBeforePointerDown()) {
            element->ReplacePointerDown(data);
            if (element->isEnabled() && element->hasBeforePointerDown()) element->RemoveBeforePointerDown();
        }
    }
}

// --- Hint widgets ---

ResourceInfoDraggableSystem::ResourceInfoDraggableSystem(const ResourceInfoDraggableSystemNeeds& needs,
                                                         DuderoContext& dudero)
    : AReactiveSystem(dudero.CreateCollector(DuderoMatcher::TouchEvents())), Keeps(needs) {}

bool ResourceInfoDraggableSystem::Filter(DuderoEntity* entity) {
    return entity->hasTouchEvents() && entity->hasOnTouchSubscribers() && entity->hasUiType() &&
           entity->uiType().Value == EUiType::Hint;
}

void ResourceInfoDraggableSystem::React(std::vector<DuderoEntity*>& entities) {
    for (DuderoEntity* element : entities) {
        // A listener may take the list, or the element, away while its touches replay.
        for (std::size_t i = 0; element->isEnabled() && element->hasTouchEvents(); ++i) {
            // The list and its size are read afresh on each pass and the touch is copied, because
            // Replay writes components and may thereby change what this reference points to.
            const auto& touches = element->touchEvents().List;
            if (i >= touches.size()) break;
            const Ui::Hud::TouchEvent touch = touches[i];
            Replay(*element, touch);
        }
    }
}

void ResourceInfoDraggableSystem::Replay(DuderoEntity& element, const Ui::Hud::TouchEvent& touch) {
    switch (touch.State) {
    case ETouchState::Pressed:
        // The press carries empty pointer data, so a reaction to it cannot count on an event being
        // there.
        element.ReplacePointerDown({});
        return;
    case ETouchState::Click: {
        const double now = _time.RealtimeSinceStartup();
        const double last = element.hasTimestamp() ? element.timestamp().Value : 0.0;
        // A click within DoubleClickSeconds of the stored time stores 0, so a third click is not
        // paired with the second. If the limit were 0.3, clicks at 10.0 and 10.2 would store 10.0
        // and then 0, and one at 10.4 would store 10.4.
        if (element.isEnabled()) element.ReplaceTimestamp(now - last < Ui::Inventory::DoubleClickSeconds ? 0.0 : now);
        return;
    }
    // Named one by one although they do nothing, so that only a value outside the listed states
    // reaches the assertion.
    case ETouchState::Released:
    case ETouchState::BeginDrag:
    case ETouchState::Drag:
    case ETouchState::EndDrag:
    case ETouchState::Exit:
        return;
    }
    VARNHOLT_ASSERT(false, "State " + std::to_string(static_cast<std::int32_t>(touch.State)) + " does not exits");
}

// --- Selection routing ---

SelectItemMenusSystem::SelectItemMenusSystem(const SelectItemMenusSystemNeeds& needs, ItemsContext& items)
    : AReactiveSystem(items.CreateCollector(ItemsMatcher::Selected(), Platform::Ecs::GroupEvent::AddedOrRemoved)),
      Keeps(needs) {
    // Stable: panels of one order keep their binding order.
    std::stable_sort(_panels.begin(), _panels.end(),
                     [](const Ui::Inventory::IOnItemSelect* a, const Ui::Inventory::IOnItemSelect* b) {
                         // The lower Order is asked first: of two available panels with orders 1
                         // and 2, the one with 1 gets the item.
                         return a->Order() < b->Order();
                     });
}

// One panel is chosen for the whole batch, so a change of availability midway does not split it.
// The other panels get no call, not even OnDeselect.
void SelectItemMenusSystem::React(std::vector<ItemsEntity*>& entities) {
    const auto panel = std::find_if(_panels.begin(), _panels.end(),
                                    [](const Ui::Inventory::IOnItemSelect* each) { return each->Available(); });
    // An empty panel list ends here as well, before the first item is passed on.
    if (panel == _panels.end()) throw Platform::Exception("No context menu!");
    for (ItemsEntity* item : entities) {
        // An item destroyed meanwhile reads as not selected: the panel lets go of it.
        if (item->isEnabled() && item->isSelected())
            (*panel)->OnSelect(*item);
        else
            (*panel)->OnDeselect();
    }
}

// --- Drop targets during a drag ---

void OnCellDrag::OnDrag(Zelk::Storekeeper::CellId, Platform::Vector2) { SetInteractable(true); }

// The destination plays no part: the flag is cleared whether or not there is one.
void OnCellDrag::OnDrop(Zelk::Storekeeper::CellId, Platform::Vector2, std::optional<Zelk::Storekeeper::CellId>) {
    SetInteractable(false);
}

void OnCellDrag::SetInteractable(bool interactable) {
    // Setting the flag wakes the cells' listeners, which may change the group: walk a copy.
    _cells.clear();
    for (DuderoEntity* element : _dudero.GetGroup(DuderoMatcher::UiType()))
        if (element->uiType().Value == EUiType::InventoryCell) _cells.push_back(element);
    for (DuderoEntity* element : _cells)
        if (element->isEnabled()) element->isInteractable(interactable);
}

// --- Click pass-through ---

MultipleDragBehaviour::MultipleDragBehaviour(Platform::Engine::FrameLoop& loop, Platform::Ui::UiSystem& ui)
    : DragBehaviour(loop), _ui(ui) {}

void MultipleDragBehaviour::OnBeginDrag(Platform::Ui::PointerEventData& data) {
    DragBehaviour::OnBeginDrag(data);
    _isDrag = true;
}

// The base class sees every click first, also the one that ends a drag. The flag set by
// OnBeginDrag stays set until a click clears it here.
void MultipleDragBehaviour::OnPointerClick(Platform::Ui::PointerEventData& data) {
    DragBehaviour::OnPointerClick(data);
    // The click that ends a drag goes nowhere else.
    if (_isDrag) {
        _isDrag = false;
        return;
    }
    const Platform::Ui::EventSystem* events = _ui.Current();
    if (events == nullptr) return;
    _results.clear();
    events->RaycastAll(data, _results);
    _targets.clear();
    for (const Platform::Ui::RaycastResult& hit : _results)
        if (hit.gameObject != nullptr) _targets.push_back(hit.gameObject->GetRef());
    for (const auto& target : _targets) {
        Platform::Engine::SceneObject* object = target.Get();
        // The ray hits this surface too; passing the click to its own object would call this
        // method again without end.
        if (object == nullptr || object == &Owner()) continue;
        // Read first: the handler may destroy its object.
        const bool blocks = object->GetBehaviour<Ecs::Maps::BlockClickBubbleBehaviour>() != nullptr;
        const bool handled = Platform::Ui::ExecuteEvents::Execute<Platform::Ui::IPointerClickHandler>(
            object, [&data](Platform::Ui::IPointerClickHandler& handler) { handler.OnPointerClick(data); });
        // Only an object that took the click can stop it. With hits A (no handler), B (handler), C
        // (handler and blocker) and D, the click reaches B and C but not D; a blocker without a
        // handler lets it through.
        if (handled && blocks) break;
    }
}

} // namespace Ui::InventoryUi
