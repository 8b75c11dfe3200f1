#pragma once

// Least stand-in: the panel object builders serve this view now; the inventory windows complete it.

#include "platform/engine/SceneObject.h"

namespace Ui::Inventory {

class ACellDrawerView;

// Drag and drop between item cells, told by each cell view of what the pointer does on it.
class IDraggableCellController {
public:
    virtual ~IDraggableCellController() = default;

    virtual void OnSelect(ACellDrawerView& cell) = 0;
    virtual void OnBegin(ACellDrawerView& cell) = 0;
    virtual void OnDoubleClick(ACellDrawerView& cell) = 0;
    virtual void OnDrag(ACellDrawerView& cell) = 0;
    virtual void OnEnd(ACellDrawerView& cell) = 0;
};

// The view of one item cell. Its drag controller is a service of the scene, handed over by the
// cell-drawer panel object builder when the panel's view is made.
class ACellDrawerView : public Platform::Engine::ABehaviour {
public:
    IDraggableCellController* Draggable() const { return _draggable; }
    void SetDraggable(IDraggableCellController& draggable) { _draggable = &draggable; }

private:
    // The scene's controller: it outlives the scene's views.
    IDraggableCellController* _draggable = nullptr;
};

} // namespace Ui::Inventory
