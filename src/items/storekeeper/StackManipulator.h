/*
 * Gives each container-level stack operation the cells it works on and leaves the work itself to
 * one StackOperations object. A public method wraps its call in a lambda, WithCells looks the
 * container up and runs the lambda over a span of its cells, and the lambda's result goes straight
 * back to the caller. No method here keeps anything about a container between calls. The one thing
 * they share is the scratch storage inside _operations.
 */
#pragma once

#include "items/storekeeper/CellStores.h"
#include "items/storekeeper/IStackManipulators.h"
#include "items/storekeeper/ItemServices.h"
#include "items/storekeeper/StackOperations.h"
#include "platform/di/Injection.h"

namespace Zelk::Storekeeper {

// What StackManipulator keeps.
struct StackManipulatorNeeds {
    // All three are references, so the services must outlive the manipulator. _items and _factory
    // are passed on to _operations, and _containers is what WithCells looks containers up in.
    IItemsDatabase& _items;
    IItemsFactory& _factory;
    IContainersDatabase& _containers;
};

// The stack operations over the cells of one container, in index order. Each call fetches the
// container once and holds it for the call, so a store change from inside the call can't pull
// the cells away.
class StackManipulator final : public IStackManipulator, private Platform::Di::Keeps<StackManipulatorNeeds> {
    // Defined ahead of its callers, which deduce their results from it.
    template <typename TOperation>
    decltype(auto) WithCells(ContainerId id, const TOperation& operation) {
        const ContainerPtr container = _containers.Get(id);
        // The span only views the cells, so it must not be kept beyond the lambda. The lambdas
        // return nothing or return by value, so no result refers to the cells once container is
        // released.
        return operation(CellSpan(container->Cells()));
    }

public:
    using Injection = Platform::Di::Interfaces<IStackManipulator>;

    // The name appears in error texts. StackOperations keeps it as a view, which is fine for a
    // literal because it lasts as long as the program.
    explicit StackManipulator(const StackManipulatorNeeds& needs)
        : Keeps(needs), _operations(needs._items, needs._factory, "StackManipulator") {}

    // All or nothing: false means no cell was changed and the caller still has the whole quantity
    // to deal with.
    [[nodiscard]] bool Put(ContainerId container, const ItemId& id, std::int32_t quantity) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.Put(cells, id, quantity); });
    }
    // Places what fits. The second value is the quantity that found no place, 0 when the first is
    // true.
    std::pair<bool, std::int32_t> PutAny(ContainerId container, const ItemId& id, std::int32_t quantity) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.PutAny(cells, id, quantity); });
    }
    // Asking for more than the container holds takes all of it and reports nothing, so a caller
    // that needs the full amount has to Count first.
    void Remove(ContainerId container, const ItemId& id, std::int32_t amount) override {
        WithCells(container, [&](CellSpan cells) { _operations.Remove(cells, id, amount); });
    }
    void RemoveAll(ContainerId container, const ItemId& id) override {
        WithCells(container, [&](CellSpan cells) { _operations.RemoveAll(cells, id); });
    }
    bool IsEnoughSpace(ContainerId container, const ItemId& id, std::int32_t amount) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.IsEnoughSpace(cells, id, amount); });
    }
    bool IsEnoughSpace(ContainerId container, std::span<const ItemAmount> entries) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.IsEnoughSpace(cells, entries); });
    }
    std::int32_t Count(ContainerId container, const ItemId& id) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.Count(cells, id); });
    }
    bool Contains(ContainerId container, const ItemId& id) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.Contains(cells, id); });
    }
    std::pair<bool, ItemId> ContainsAnyOf(ContainerId container, std::span<const ItemId> ids) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.ContainsAnyOf(cells, ids); });
    }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId container, const ItemId& id) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.FindAnyInstanceOf(cells, id); });
    }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId container, std::span<const ItemId> ids) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.FindAnyInstanceOf(cells, ids); });
    }
    bool FindAllInstancesOf(ContainerId container, std::span<const ItemId> ids,
                            std::vector<ItemInstanceId>& buffer) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.FindAllInstancesOf(cells, ids, buffer); });
    }
    void PackedItems(ContainerId container, std::vector<ItemAmount>& buffer, bool sortSmallToLarge) override {
        WithCells(container, [&](CellSpan cells) { _operations.PackedItems(cells, buffer, sortSmallToLarge); });
    }
    std::int32_t GetAvailableSpace(ContainerId container, const ItemId& id) override {
        return WithCells(container, [&](CellSpan cells) { return _operations.GetAvailableSpace(cells, id); });
    }

private:
    // One scratch for all containers: a put started from inside another put is re-entry even when
    // the two containers differ.
    Detail::StackOperations _operations;
};

} // namespace Zelk::Storekeeper
