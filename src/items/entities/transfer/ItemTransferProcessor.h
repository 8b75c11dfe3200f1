#pragma once

#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ContainerManipulator.h"
#include "items/storekeeper/ICell.h"
#include "items/storekeeper/IStackManipulators.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Zelk::Storekeeper {
class CellEntityModel;
}

namespace Ecs::Storekeeper {

// Moves everything out of one group of containers into another, cell by cell: take-all and toss.
class IItemTransferProcessor {
public:
    using Containers = std::span<StorekeeperEntity* const>;
    // Each id once, in the order first touched.
    using Touched = std::span<const Zelk::Storekeeper::ContainerId>;

    virtual ~IItemTransferProcessor() = default;
    // The containers between which whole cells moved: for each such cell the target that took its
    // last part and the cell's own container. The processor's own list, valid until the next call.
    virtual Touched Transfer(Containers containers, Containers otherContainers) = 0;
    virtual Touched Transfer(Containers containers,
                             std::span<const Zelk::Storekeeper::ContainerId> otherContainers) = 0;
    // Whether everything of containers would fit into the cells of otherContainers. The answer
    // judges each kind against the cells as they are, so a transfer after true may leave items
    // behind, never lose them.
    virtual bool CanTransfer(Containers containers, Containers otherContainers) = 0;
    // The non-empty visible cells.
    virtual std::int32_t CountNotEmpty(Containers containers) = 0;
};

// What ItemTransferProcessor keeps.
struct ItemTransferProcessorNeeds {
    Zelk::Storekeeper::IContainerManipulator& _containerManipulator;
    Zelk::Storekeeper::IStackManipulator& _stackManipulator;
    Zelk::Storekeeper::IStackCellsManipulator& _stackCellsManipulator;
    StorekeeperContext& _storekeeper;
};

// Non-reentrant: the buffers are shared by every call.
class ItemTransferProcessor final : public IItemTransferProcessor,
                                    private Platform::Di::Keeps<ItemTransferProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemTransferProcessor>;

    explicit ItemTransferProcessor(const ItemTransferProcessorNeeds& needs);

    Touched Transfer(Containers containers, Containers otherContainers) override;
    Touched Transfer(Containers containers, std::span<const Zelk::Storekeeper::ContainerId> otherContainers) override;
    bool CanTransfer(Containers containers, Containers otherContainers) override;
    std::int32_t CountNotEmpty(Containers containers) override;

private:
    // The target that took the whole cell; None when some or all of it stayed.
    Zelk::Storekeeper::ContainerId Move(Zelk::Storekeeper::ICell& cell,
                                        std::span<const Zelk::Storekeeper::ContainerId> targets);
    bool TryTarget(Zelk::Storekeeper::CellEntityModel& source, Zelk::Storekeeper::ContainerId target);
    static void Note(std::vector<Zelk::Storekeeper::ContainerId>& list, Zelk::Storekeeper::ContainerId id);

    // Totals per kind, in the order first met; few kinds per transfer, so a list serves as the map
    // and nothing is allocated once it has grown.
    std::vector<Zelk::Storekeeper::ItemAmount> _totals;
    Zelk::Storekeeper::CellList _cells;
    std::vector<Zelk::Storekeeper::ContainerId> _touched;
    // Every container whose contents changed, also by part of a pile: all of them get Changed.
    std::vector<Zelk::Storekeeper::ContainerId> _changed;
    std::vector<Zelk::Storekeeper::ContainerId> _targetIds;
};

} // namespace Ecs::Storekeeper
