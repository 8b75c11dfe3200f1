#pragma once

#include "items/storekeeper/CellStores.h"
#include "platform/di/Injection.h"

#include <cstddef>
#include <vector>

namespace Zelk::Storekeeper {

class IContainerManipulator {
public:
    virtual ~IContainerManipulator() = default;
    // Moves the stacks to the front cells, keeping their order; the number of stacks moved.
    virtual std::int32_t Compact(ContainerId container) = 0;
    // The first empty, unbroken cell in index order; null when there is none.
    virtual ICell* FindEmpty(ContainerId container) = 0;
    // The first cell holding the kind; null when there is none.
    virtual ICell* FindItem(ContainerId container, const ItemId& id) = 0;
    // Also true for a container without cells.
    virtual bool IsEmpty(ContainerId container) = 0;
};

// What ContainerManipulator keeps.
struct ContainerManipulatorNeeds {
    IContainersDatabase& _containers;
};

// The cells it hands out belong to the container; they live as long as their stores.
class ContainerManipulator final : public IContainerManipulator,
                                   private Platform::Di::Keeps<ContainerManipulatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IContainerManipulator>;

    using Keeps::Keeps;

    std::int32_t Compact(ContainerId container) override;
    ICell* FindEmpty(ContainerId container) override;
    ICell* FindItem(ContainerId container, const ItemId& id) override;
    bool IsEmpty(ContainerId container) override;

private:
    // A first-in first-out queue of the empty cells seen so far, reused by every Compact.
    std::vector<ICell*> _queue;
    bool _busy = false;
};

} // namespace Zelk::Storekeeper
