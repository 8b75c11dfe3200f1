/*
 * Carries out swaps and splits between cells. A swap is first checked against blocked cells, then
 * goes to the manipulator as a plain exchange, or to PutMasked when the destination's container
 * has a cells mask. A split tries the cell's own container and then the other half of the player's
 * inventory, moving the stack's part through TrySplit. Quantities are compared in 64 bits and
 * narrowed only once they are known to fit a stack.
 */
#include "items/entities/cells/CellStackProcessors.h"

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/EntityCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/StackMath.h"

#include <cstdint>
#include <utility>

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::CellId;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ICell;

Ui::InventoryUi::TemporaryMessageEntry ImpossibleActionMessage() { return {"Message.Action.Impossible", "", ""}; }

// --- Swap ---

void EntitySwapCellProcessor::OnSwap(CellId selfId, CellId otherId) {
    ICell& self = *_cells.Get(selfId);
    ICell& other = *_cells.Get(otherId);
    if (IsRefused(self, other)) {
        _messages.Entry(ImpossibleActionMessage());
        return;
    }
    // Only the destination's container decides the route; a mask on the source's container plays
    // no part.
    const StorekeeperEntity* container = GetEntityWithContainer(_storekeeper, other.Container());
    if (container == nullptr || !container->hasCellsMask()) {
        _manipulator.Swap(selfId, otherId);
        return;
    }
    PutMasked(self, other, *container);
}

bool EntitySwapCellProcessor::IsRefused(const ICell& self, const ICell& other) const {
    if (other.IsBlocked()) return true;
    // Past this line the source is blocked and the destination holds something, so only a full
    // merge is left to allow.
    if (!self.IsBlocked() || other.IsEmpty()) return false;
    if (self.IsEmpty() || self.Item().Target != other.Item().Target) return true;
    const Zelk::Storekeeper::Item& row = _items.Get(self.Item().Target);
    // The merge must fit whole. With a stack size of 20 and 5 additional, 10 onto 15 makes 25 and
    // passes, while 10 onto 16 is refused. The 64-bit sums can't overflow.
    return std::int64_t{row.StackSize} + other.AdditionalStackSize() < std::int64_t{self.Quantity()} + other.Quantity();
}

void EntitySwapCellProcessor::PutMasked(ICell& self, ICell& other, const StorekeeperEntity& container) {
    if (self.IsEmpty()) return;
    const auto& mask = container.cellsMask().List;
    const std::int32_t index = other.Index();
    // A cell that the mask leaves out, or names with nothing, takes nothing.
    if (!mask || index < 0 || static_cast<std::size_t>(index) >= mask->size()) return;
    const Blueprints::Ingredient& entry = (*mask)[static_cast<std::size_t>(index)];
    if (self.Item().Target != entry.Item || entry.Quantity < 1) return;

    if (other.IsEmpty()) {
        // With a mask quantity of 5, a source of 3 moves over whole by the swap; a source of 8
        // leaves 5 in the cell and keeps 3.
        if (entry.Quantity >= self.Quantity()) {
            self.Swap(other);
            return;
        }
        // Made before the source shrinks, so a failing factory loses nothing.
        const Zelk::Storekeeper::ItemInstanceId instance = _factory.Create(entry.Item);
        self.Remove(entry.Quantity);
        other.Set(instance, entry.Quantity);
        return;
    }

    // Some other item in the cell is left alone: topping it up would turn the stack into its kind.
    if (!other.Contains(entry.Item)) return;
    // With a mask quantity of 5 and 10 in the source, a cell holding 2 needs 3 and the source
    // keeps 7. A cell holding 8 gives -3, so 3 go back and the source ends with 13.
    const std::int64_t need = std::int64_t{entry.Quantity} - other.Quantity();
    if (need == 0) return;
    if (need < self.Quantity()) {
        // The cell ends with exactly the mask's quantity; an excess goes back to the source.
        if (need > 0) {
            self.Remove(static_cast<std::int32_t>(need));
            other.Add(static_cast<std::int32_t>(need));
        } else {
            other.Remove(static_cast<std::int32_t>(-need));
            self.Add(static_cast<std::int32_t>(-need));
        }
        return;
    }
    // Here the need is at least the whole source: 2 in the cell and 3 in the source fill a mask of
    // 5. The quantity is read before the source is cleared.
    other.Add(self.Quantity());
    Cells::EntityCell(self).ClearAndDestroyItem();
}

// --- Split ---

void EntitySplitCellProcessor::OnSplit(CellId cellId) {
    // Without a player both halves stay null: a split inside the cell's own container still works,
    // and otherwise the message is shown.
    std::pair<StorekeeperEntity*, StorekeeperEntity*> inventory{nullptr, nullptr};
    if (const UmpireEntity* player = _umpire.playerEntity()) {
        inventory = StorekeeperContextExtension::GetPlayerInventory(_storekeeper, player->id().Value);
    }
    auto [pockets, backpack] = inventory;

    ICell& cell = *_cells.Get(cellId);
    // A stack of one has nothing to halve.
    if (cell.Quantity() < 2 || _select.IsBlocked(cell)) return;
    if (TrySplit(cell, cell.Container())) {
        StorekeeperContextExtension::SetChanged(_storekeeper, cell.Container());
        return;
    }

    const auto lies = [&cell](const StorekeeperEntity* container) {
        return container != nullptr && container->container().Id == cell.Container();
    };
    const StorekeeperEntity* target = nullptr;
    if (lies(pockets)) {
        target = backpack;
    } else if (lies(backpack)) {
        target = pockets;
    } else {
        _messages.Entry(ImpossibleActionMessage());
        return;
    }
    // Whatever comes of it (no room there does nothing more), both halves are marked.
    if (target != nullptr) TrySplit(cell, target->container().Id);
    if (pockets != nullptr) pockets->isChanged(true);
    if (backpack != nullptr) backpack->isChanged(true);
}

bool EntitySplitCellProcessor::TrySplit(ICell& cell, ContainerId container) {
    ICell* empty = _containers.FindEmpty(container);
    if (empty == nullptr || cell.IsBlocked()) return false;
    const Zelk::Storekeeper::ItemId kind = cell.Item().Target;
    const std::int64_t amount = Zelk::Storekeeper::StackMath::SplitAmount(_items.Get(kind), cell, *empty);
    // Also false when no whole item can be moved, which sends OnSplit on to the other half of the
    // inventory.
    if (amount < 1) return false;
    // The new stack first: should the put fail, the source is still whole.
    _manipulator.Put(empty->Id(), kind, static_cast<std::int32_t>(amount));
    cell.Remove(static_cast<std::int32_t>(amount));
    return true;
}

} // namespace Ecs::Storekeeper
