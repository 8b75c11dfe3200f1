/*
 * Moves the contents of source containers into targets cell by cell, and answers beforehand
 * whether they would fit. Transfer walks the source cells and hands each non-empty one to Move,
 * which offers it to the targets in their given order through TryTarget until one takes the last
 * of it. TryTarget does the moving and records it in the shared change list, which Transfer turns
 * into change marks once the walk ends. CanTransfer moves nothing: it sums the sources per kind
 * and puts the totals against the targets' visible cells.
 */
#include "items/entities/transfer/ItemTransferProcessor.h"

#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/containers/CellEntityModel.h"
#include "items/entities/containers/ContainerCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::CellEntityModel;
using Zelk::Storekeeper::CellPtr;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ICell;
namespace ContainerCells = Zelk::Storekeeper::ContainerCells;

namespace {

// Swapping, removing and destroying go through the concrete cell class, so a cell of another class
// stops the transfer with an exception instead of being skipped.
CellEntityModel& EntityCell(ICell& cell) {
    auto* entityCell = dynamic_cast<CellEntityModel*>(&cell);
    if (entityCell == nullptr) {
        throw Platform::Exception("[ItemTransferProcessor] Cell " + cell.Id().ToString() + " is not an entity cell");
    }
    return *entityCell;
}

} // namespace

ItemTransferProcessor::ItemTransferProcessor(const ItemTransferProcessorNeeds& needs) : Keeps(needs) {
    _totals.reserve(30);
    _cells.reserve(100);
}

// Reduces the targets to ids and lets the other overload do the work; that one never touches
// _targetIds, so the span stays valid through the walk.
IItemTransferProcessor::Touched ItemTransferProcessor::Transfer(Containers containers, Containers otherContainers) {
    _targetIds.clear();
    for (const StorekeeperEntity* target : otherContainers) _targetIds.push_back(target->container().Id);
    return Transfer(containers, _targetIds);
}

IItemTransferProcessor::Touched ItemTransferProcessor::Transfer(Containers containers,
                                                                std::span<const ContainerId> otherContainers) {
    _touched.clear();
    _changed.clear();
    // Marks each changed container once, after the walk or on failure, however many of its cells
    // moved.
    const auto markChanged = [this] {
        for (const ContainerId& id : _changed) StorekeeperContextExtension::SetChanged(_storekeeper, id);
    };
    try {
        for (StorekeeperEntity* source : containers) {
            // Held for the walk: a resize from a reacting system can't take the cells away under it.
            const ContainerCells::CellArray cells = source->hasCells() ? source->cells().Array : nullptr;
            if (!cells) continue;
            for (const CellPtr& cell : *cells) {
                if (cell->IsEmpty()) continue;
                const ContainerId taker = Move(*cell, otherContainers);
                if (taker == ContainerId::None()) continue;
                // Reached just for a cell that was emptied; a pile that moved only in part leaves
                // its mark in _changed, not here.
                Note(_touched, taker);
                Note(_touched, cell->Container());
            }
        }
    } catch (...) {
        // What moved before the failure still shows.
        markChanged();
        throw;
    }
    markChanged();
    return _touched;
}

// Returns the target that took the last units, which need not be the only one that received some:
// earlier targets may have taken part of the pile.
ContainerId ItemTransferProcessor::Move(ICell& cell, std::span<const ContainerId> targets) {
    CellEntityModel& source = EntityCell(cell);
    // The cell's own container: for a compound's cell, the child that really holds it.
    const ContainerId own = source.Container();
    for (const ContainerId& target : targets) {
        // Without this skip a container listed on both sides could take a cell into itself and be
        // reported as its taker.
        if (target == own) continue;
        if (TryTarget(source, target)) return target;
    }
    return ContainerId::None();
}

bool ItemTransferProcessor::TryTarget(CellEntityModel& source, ContainerId target) {
    const ItemsEntity* item = source.Entity();
    if (item == nullptr) return false;
    if (!item->isStackable()) {
        ICell* empty = _containerManipulator.FindEmpty(target);
        if (empty == nullptr) return false;
        // The entity itself moves, keeping its instance id and state.
        source.Swap(*empty);
        Note(_changed, target);
        Note(_changed, source.Container());
        return true;
    }
    const std::int32_t quantity = source.Quantity();
    const auto [placed, leftOver] = _stackManipulator.PutAny(target, source.Item().Target, quantity);
    if (placed) {
        // The units now live in the target's instances.
        source.ClearAndDestroyItem();
        Note(_changed, target);
        Note(_changed, source.Container());
        return true;
    }
    // Partly placed: of 10 units with 4 left over, 6 leave the source, and false makes Move offer
    // the remaining 4 to the next target. When nothing was placed the two are equal and no
    // container is marked.
    if (leftOver != quantity) {
        source.Remove(quantity - leftOver);
        Note(_changed, target);
        Note(_changed, source.Container());
    }
    return false;
}

bool ItemTransferProcessor::CanTransfer(Containers containers, Containers otherContainers) {
    // Also emptied here: a failed look-up of a kind in the last call left them filled.
    _cells.clear();
    _totals.clear();
    for (const StorekeeperEntity* source : containers) {
        for (const CellPtr& cell : ContainerCells::Visible(*source)) {
            if (cell->IsEmpty()) continue;
            const auto& kind = cell->Item().Target;
            auto found =
                std::find_if(_totals.begin(), _totals.end(),
                             [&kind](const Zelk::Storekeeper::ItemAmount& entry) { return entry.first == kind; });
            if (found == _totals.end()) {
                _totals.emplace_back(kind, cell->Quantity());
                continue;
            }
            // Saturates: a total past the largest count can't fit anywhere anyway.
            const std::int64_t sum = static_cast<std::int64_t>(found->second) + cell->Quantity();
            // The sum is taken in 64 bits: 2,000,000,000 plus 200,000,000 is stored as
            // 2,147,483,647 rather than overflowing.
            found->second =
                static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
        }
    }
    for (const StorekeeperEntity* target : otherContainers) {
        const auto cells = ContainerCells::Visible(*target);
        _cells.insert(_cells.end(), cells.begin(), cells.end());
    }
    const bool result = _stackCellsManipulator.IsEnoughSpace(_cells, _totals);
    // Drops the gathered cell pointers between calls while the vectors keep their capacity.
    _cells.clear();
    _totals.clear();
    return result;
}

std::int32_t ItemTransferProcessor::CountNotEmpty(Containers containers) {
    std::int32_t count = 0;
    for (const StorekeeperEntity* container : containers) {
        for (const CellPtr& cell : ContainerCells::Visible(*container)) {
            if (!cell->IsEmpty()) ++count;
        }
    }
    return count;
}

void ItemTransferProcessor::Note(std::vector<ContainerId>& list, ContainerId id) {
    if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
}

} // namespace Ecs::Storekeeper
