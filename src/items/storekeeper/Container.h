/*
 * Ties a container id to an ordered list of cells and exposes both read-only; contents change
 * through the cells, not through the list.
 */
#pragma once

#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ICell.h"

#include <memory>
#include <utility>

namespace Zelk::Storekeeper {

// A fixed array of cells in index order.
class IContainer {
public:
    virtual ~IContainer() = default;
    virtual ContainerId Id() const = 0;
    virtual const CellList& Cells() const = 0;
};

using ContainerPtr = std::shared_ptr<IContainer>;

class Container final : public IContainer {
public:
    // The list is moved into place and no method replaces it, so the order given here stays.
    Container(ContainerId id, CellList cells) : _id(id), _cells(std::move(cells)) {}

    ContainerId Id() const override { return _id; }
    const CellList& Cells() const override { return _cells; }

private:
    ContainerId _id;
    CellList _cells;
};

} // namespace Zelk::Storekeeper
