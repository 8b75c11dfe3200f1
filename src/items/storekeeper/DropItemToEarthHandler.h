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

// What DefaultDropItemToEarthHandler keeps.
struct DefaultDropItemToEarthHandlerNeeds {
    ICellsManipulator& _cells;
};

// Without a world to drop into, the stack just goes: the cell is cleared and drop is ignored.
class DefaultDropItemToEarthHandler final : public IDropItemToEarthHandler,
                                            private Platform::Di::Keeps<DefaultDropItemToEarthHandlerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IDropItemToEarthHandler>;

    using Keeps::Keeps;

    void Drop(CellId cell, bool /*drop*/) override { _cells.ClearCell(cell); }
};

} // namespace Zelk::Storekeeper
