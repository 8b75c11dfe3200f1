#pragma once

#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/core/Exception.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Zelk::Storekeeper {

// Operations on single cells: an exact put, moving stacks between two cells, clearing, splitting.
class ICellsManipulator {
public:
    virtual ~ICellsManipulator() = default;
    // Throws CellsManipulator::InventoryException when the stack does not fit the cell.
    virtual void Put(CellId cell, const ItemId& id, std::int32_t amount) = 0;
    virtual void Swap(CellId moved, CellId destination) = 0;
    virtual void ClearCell(CellId cell) = 0;
    virtual void Split(CellId cell) = 0;
};

// What CellsManipulator keeps.
struct CellsManipulatorNeeds {
    IItemsDatabase& _items;
    IItemsFactory& _factory;
    ICellsDatabase& _cells;
    IContainerManipulator& _containers;
};

class CellsManipulator final : public ICellsManipulator, private Platform::Di::Keeps<CellsManipulatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICellsManipulator>;

    // A stack that does not fit the one cell it was put into.
    class InventoryException : public Platform::Exception {
    public:
        explicit InventoryException(const std::string& message) : Platform::Exception(message) {}
    };

    using Keeps::Keeps;

    // Does not look at IsBroken or IsBlocked; makes an instance only when it fills an empty cell.
    void Put(CellId cell, const ItemId& id, std::int32_t amount) override;
    // Merges, fills or exchanges; a broken destination takes nothing.
    void Swap(CellId moved, CellId destination) override;
    // Destroys the cell's instance and empties it.
    void ClearCell(CellId cell) override;
    // Moves half of the stack, rounded down, into the container's first free cell: at most what
    // that cell takes of the kind, the rest stays.
    void Split(CellId cell) override;
};

} // namespace Zelk::Storekeeper
