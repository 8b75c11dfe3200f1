#pragma once

// The small mechanisms around a cell's touches: the hold delay that turns a press into a pointer
// down (which shows the item's hint), the touches of hint widgets, the panel a selected item goes
// to, the empty cells that catch a drop while a drag lasts, and a drag surface that passes its
// clicks on to what lies under it.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Systems.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/PointerEvents.h"
#include "ui/controls/DragBehaviour.h"
#include "ui/hud/keys/TouchEvent.h"
#include "ui/inventory/keys/IOnItemSelect.h"

#include <optional>
#include <vector>

namespace Platform::Engine {
class ITime;
}
namespace Platform::Ui {
class UiSystem;
}

namespace Ui::InventoryUi {

// A press waits BeforePointerDown's frames, one per run, before it becomes a PointerDown; a release
// first (PointerUp, or a Released touch) forgets it. A press of N frames fires on the run N + 2
// after the one that first sees it.
class SetPointerDownSystem final : public ::Ecs::AReactiveSystem<DuderoEntity> {
public:
    explicit SetPointerDownSystem(DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

// What ResourceInfoDraggableSystem keeps.
struct ResourceInfoDraggableSystemNeeds {
    const Platform::Engine::ITime& _time;
};

// A hint widget's touches: a press shows its hint at once, with no hold delay, and a click keeps its
// time as a cell's does (0 after a quick second click).
class ResourceInfoDraggableSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                          private Platform::Di::Keeps<ResourceInfoDraggableSystemNeeds> {
public:
    ResourceInfoDraggableSystem(const ResourceInfoDraggableSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    void Replay(DuderoEntity& element, const Ui::Hud::TouchEvent& touch);
};

// What SelectItemMenusSystem keeps.
struct SelectItemMenusSystemNeeds {
    std::vector<Ui::Inventory::IOnItemSelect*> _panels;
};

// A selected or deselected item goes to the first available item-select panel by order: the scout
// station panel while it is shown, else the item context menu. The order is fixed when the system
// is made; the availability is asked at each run.
class SelectItemMenusSystem final : public ::Ecs::AReactiveSystem<ItemsEntity>,
                                    private Platform::Di::Keeps<SelectItemMenusSystemNeeds> {
public:
    SelectItemMenusSystem(const SelectItemMenusSystemNeeds& needs, ItemsContext& items);

    // The panels in the order they are asked.
    const std::vector<Ui::Inventory::IOnItemSelect*>& Panels() const { return _panels; }

protected:
    bool Filter(ItemsEntity*) override { return true; }
    void React(std::vector<ItemsEntity*>& entities) override;
};

// What OnCellDrag keeps.
struct OnCellDragNeeds {
    DuderoContext& _dudero;
};

// While a drag lasts every inventory cell, an empty one too, can take the drop; after the drop only
// the filled ones stay pointer targets.
class OnCellDrag final : public Zelk::Storekeeper::IOnDragListener,
                         public Zelk::Storekeeper::IOnDropListener,
                         private Platform::Di::Keeps<OnCellDragNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnDragListener, Zelk::Storekeeper::IOnDropListener>;

    using Keeps::Keeps;

    void OnDrag(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) override;
    void OnDrop(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
                std::optional<Zelk::Storekeeper::CellId> destination) override;

private:
    void SetInteractable(bool interactable);

    std::vector<DuderoEntity*> _cells;
};

// A drag surface laid over clickable objects: a click that is no drag's end goes on to every
// clickable object under the pointer, topmost first, up to and including the first one that blocks
// the bubble (BlockClickBubbleBehaviour).
class MultipleDragBehaviour final : public Ui::Controls::DragBehaviour {
public:
    MultipleDragBehaviour(Platform::Engine::FrameLoop& loop, Platform::Ui::UiSystem& ui);

    void OnBeginDrag(Platform::Ui::PointerEventData& data) override;
    void OnPointerClick(Platform::Ui::PointerEventData& data) override;

    bool IsDrag() const { return _isDrag; }

private:
    Platform::Ui::UiSystem& _ui;
    bool _isDrag = false;
    std::vector<Platform::Ui::RaycastResult> _results;
    // The hits by handle: a handler that destroys an object beneath does not leave it to be called.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _targets;
};

} // namespace Ui::InventoryUi
