#pragma once

// Tapping, double tapping and dragging item cells: the one controller both the drawer cells and the
// inventory cell widgets report to, the replay of a widget's recorded touches, the empty cells that
// catch a drop while a drag is under way, the two drop areas, and the dragged item's icon.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Systems.h"
#include "items/entities/cells/CellHandlers.h"
#include "items/storekeeper/InventorySignals.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/engine/SceneObject.h"
#include "platform/math/Vector2.h"
#include "platform/ui/Image.h"
#include "ui/framework/properties/EventProperty.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/inventory/keys/ACellDrawerView.h"

#include <optional>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Ui::InventoryUi {

// What DraggableCellController keeps.
struct DraggableCellControllerNeeds {
    Zelk::Storekeeper::CellSelectHandler& _selectHandler;
    Zelk::Storekeeper::CellDoubleClickHandler& _doubleClickHandler;
    Zelk::Storekeeper::CellBeginDragHandler& _beginDragHandler;
    Zelk::Storekeeper::CellDragHandler& _dragHandler;
    Zelk::Storekeeper::CellDropHandler& _dropHandler;
};

// Each gesture goes unchanged to the storage's handler of its kind, which calls its listeners.
class DraggableCellController final : public Ui::Inventory::IDraggableCellController,
                                      private Platform::Di::Keeps<DraggableCellControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::Inventory::IDraggableCellController>;

    using Keeps::Keeps;

    void OnSelect(Zelk::Storekeeper::CellId cell) override { _selectHandler.Process(cell); }
    void OnBegin(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) override {
        _beginDragHandler.Process(cell, position);
    }
    void OnDoubleClick(Zelk::Storekeeper::CellId cell) override { _doubleClickHandler.Process(cell); }
    void OnDrag(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) override {
        _dragHandler.Process(cell, position);
    }
    void OnEnd(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
               std::optional<Zelk::Storekeeper::CellId> destination) override {
        _dropHandler.Process(cell, position, destination);
    }
};

// What CellDraggableSystem keeps.
struct CellDraggableSystemNeeds {
    Ui::Inventory::IDraggableCellController& _controller;
    const Platform::Engine::ITime& _time;
};

// Replays the touches a cell widget recorded this frame into the controller. It only reads the
// list; the element's touch subscribers empty it later in the frame.
class CellDraggableSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                  private Platform::Di::Keeps<CellDraggableSystemNeeds> {
public:
    // Frames a press on a widget is held before it counts as a long press.
    static constexpr int LongPressFrames = 3;

    CellDraggableSystem(const CellDraggableSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    void Replay(DuderoEntity& element, const Ui::Hud::TouchEvent& touch);
};

// What CellRaycastTargerEnablerSystem keeps.
struct CellRaycastTargerEnablerSystemNeeds {
    DuderoContext& _dudero;
};

// Empty inventory cells catch the pointer only while a drag is under way: a begin drag or drag
// makes every inventory cell interactable, any other touch of an inventory cell ends that.
class CellRaycastTargerEnablerSystem final : public ::Ecs::AReactiveSystem<DuderoEntity>,
                                             private Platform::Di::Keeps<CellRaycastTargerEnablerSystemNeeds> {
public:
    CellRaycastTargerEnablerSystem(const CellRaycastTargerEnablerSystemNeeds& needs, DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;

private:
    std::vector<DuderoEntity*> _cells;
};

// The drop area that throws the dragged item away.
class TrashBinCellView final : public Platform::Engine::ABehaviour, public Ui::Inventory::ICellDropReceiver {
public:
    Zelk::Storekeeper::CellId CellId() const override { return Zelk::Storekeeper::CellId::Drop(); }
};

// The drop area that halves the dragged stack.
class SplitCellView final : public Platform::Engine::ABehaviour, public Ui::Inventory::ICellDropReceiver {
public:
    Zelk::Storekeeper::CellId CellId() const override { return Zelk::Storekeeper::CellId::Split(); }
};

// The dragged item's icon under the finger.
class DraggablePanelPresenter final : public Platform::Di::IDisposable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    // None until a drag begins.
    Dudero::MutableProperty<Platform::Ui::SpriteRef> Icon;
    Dudero::MutableProperty<bool> Visible;
    Dudero::MutableProperty<Platform::Vector2> Position;
    Dudero::EventProperty<> OnClear;

    void Dispose() override {
        Icon.Dispose();
        Visible.Dispose();
        Position.Dispose();
        OnClear.Dispose();
    }
};

// What DraggablePanelController keeps.
struct DraggablePanelControllerNeeds {
    ItemsContext& _items;
    DraggablePanelPresenter& _presenter;
};

// Shows the dragged item's icon, moves it with the finger and clears it on the drop.
class DraggablePanelController final : public Zelk::Storekeeper::IOnBeginDragListener,
                                       public Zelk::Storekeeper::IOnDragListener,
                                       public Zelk::Storekeeper::IOnDropListener,
                                       private Platform::Di::Keeps<DraggablePanelControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Zelk::Storekeeper::IOnBeginDragListener,
                                               Zelk::Storekeeper::IOnDragListener, Zelk::Storekeeper::IOnDropListener>;

    using Keeps::Keeps;

    // A cell with no item shows nothing.
    void OnBeginDrag(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) override;
    void OnDrag(Zelk::Storekeeper::CellId cell, Platform::Vector2 position) override;
    void OnDrop(Zelk::Storekeeper::CellId cell, Platform::Vector2 position,
                std::optional<Zelk::Storekeeper::CellId> destination) override;
};

} // namespace Ui::InventoryUi
