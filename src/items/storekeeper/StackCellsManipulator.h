/*
 * Serves count-based stack operations on whatever cells the caller passes, by forwarding every
 * call to one StackOperations member built from the item table and the item factory. The class
 * itself stores no cell list; each call brings its own. Because that member is shared by all
 * calls, the item factory must not call back into the same manipulator while one is running.
 */
#pragma once

#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemServices.h"
#include "items/storekeeper/StackOperations.h"
#include "platform/di/Injection.h"

namespace Zelk::Storekeeper {

// What StackCellsManipulator keeps.
struct StackCellsManipulatorNeeds {
    // Held by reference, so the item table and the factory must outlive the manipulator.
    IItemsDatabase& _items;
    IItemsFactory& _factory;
};

// The stack operations over a given list of cells, in list order.
class StackCellsManipulator final : public IStackCellsManipulator,
                                    private Platform::Di::Keeps<StackCellsManipulatorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStackCellsManipulator>;

    explicit StackCellsManipulator(const StackCellsManipulatorNeeds& needs)
        : Keeps(needs), _operations(needs._items, needs._factory, "StackCellsManipulator") {}

    [[nodiscard]] bool Put(CellSpan cells, const ItemId& id, std::int32_t quantity) override {
        return _operations.Put(cells, id, quantity);
    }
    // With a stack size of 10 and no additional size, an unbroken cell holding 7 and an empty one
    // take 3 and 10 of a put of 15, so the result is false with 2 left over.
    std::pair<bool, std::int32_t> PutAny(CellSpan cells, const ItemId& id, std::int32_t quantity) override {
        return _operations.PutAny(cells, id, quantity);
    }
    void Remove(CellSpan cells, const ItemId& id, std::int32_t amount) override {
        _operations.Remove(cells, id, amount);
    }
    void RemoveAll(CellSpan cells, const ItemId& id) override { _operations.RemoveAll(cells, id); }
    bool IsEnoughSpace(CellSpan cells, const ItemId& id, std::int32_t amount) override {
        return _operations.IsEnoughSpace(cells, id, amount);
    }
    bool IsEnoughSpace(CellSpan cells, std::span<const ItemAmount> entries) override {
        return _operations.IsEnoughSpace(cells, entries);
    }
    std::int32_t Count(CellSpan cells, const ItemId& id) override { return _operations.Count(cells, id); }
    bool Contains(CellSpan cells, const ItemId& id) override { return _operations.Contains(cells, id); }
    std::pair<bool, ItemId> ContainsAnyOf(CellSpan cells, std::span<const ItemId> ids) override {
        return _operations.ContainsAnyOf(cells, ids);
    }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(CellSpan cells, const ItemId& id) override {
        return _operations.FindAnyInstanceOf(cells, id);
    }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(CellSpan cells, std::span<const ItemId> ids) override {
        return _operations.FindAnyInstanceOf(cells, ids);
    }
    bool FindAllInstancesOf(CellSpan cells, std::span<const ItemId> ids, std::vector<ItemInstanceId>& buffer) override {
        return _operations.FindAllInstancesOf(cells, ids, buffer);
    }

private:
    Detail::StackOperations _operations;
};

} // namespace Zelk::Storekeeper
