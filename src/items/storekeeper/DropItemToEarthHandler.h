#pragma once

#include "items/storekeeper/CellsManipulator.h"
#include "platform/di/Injection.h"

namespace Zelk::Storekeeper {

// Takes the stack of a cell out of the inventory; drop asks for it to land on the ground.
class IDropItemToEarthHandler {
public:
    virtual ~IDropItemToEarthHandler() = default;
    virtual void Drop(CellId cell, bool drop) = 0;
};

// Without a world to drop into, the stack just goes: the cell is cleared and drop is ignored.
class DefaultDropItemToEarthHandler final : public IDropItemToEarthHandler {
public:
    using Injection = Platform::Di::Interfaces<IDropItemToEarthHandler>;

    explicit DefaultDropItemToEarthHandler(ICellsManipulator& cells) : _cells(cells) {}

    void Drop(CellId cell, bool /*drop*/) override { _cells.ClearCell(cell); }

private:
    ICellsManipulator& _cells;
};

} // namespace Zelk::Storekeeper
