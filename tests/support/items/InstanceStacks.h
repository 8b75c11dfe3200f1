#pragma once

#include "items/storekeeper/IStackManipulators.h"

#include <cstdint>
#include <map>
#include <span>
#include <utility>
#include <vector>

namespace Support::Items {

// The instances each container holds, in cell order; only the look-up the tool finder makes, the
// other operations find and change nothing.
class InstanceStacks final : public Zelk::Storekeeper::IStackManipulator {
public:
    using ContainerId = Zelk::Storekeeper::ContainerId;
    using ItemAmount = Zelk::Storekeeper::ItemAmount;
    using ItemId = Zelk::Storekeeper::ItemId;
    using ItemInstanceId = Zelk::Storekeeper::ItemInstanceId;
    std::map<std::int32_t, std::vector<ItemInstanceId>> cells;

    bool FindAllInstancesOf(ContainerId container, std::span<const ItemId> ids,
                            std::vector<ItemInstanceId>& buffer) override {
        buffer.clear();
        for (const ItemId& id : ids) {
            for (const ItemInstanceId& held : cells[static_cast<std::int32_t>(container)]) {
                if (held.Target == id) buffer.push_back(held);
            }
        }
        return !buffer.empty();
    }
    bool Put(ContainerId, const ItemId&, std::int32_t) override { return false; }
    std::pair<bool, std::int32_t> PutAny(ContainerId, const ItemId&, std::int32_t) override { return {false, 0}; }
    void Remove(ContainerId, const ItemId&, std::int32_t) override {}
    void RemoveAll(ContainerId, const ItemId&) override {}
    bool IsEnoughSpace(ContainerId, const ItemId&, std::int32_t) override { return false; }
    bool IsEnoughSpace(ContainerId, std::span<const ItemAmount>) override { return false; }
    std::int32_t Count(ContainerId, const ItemId&) override { return 0; }
    bool Contains(ContainerId, const ItemId&) override { return false; }
    std::pair<bool, ItemId> ContainsAnyOf(ContainerId, std::span<const ItemId>) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, const ItemId&) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, std::span<const ItemId>) override {
        return {false, {}};
    }
    void PackedItems(ContainerId, std::vector<ItemAmount>&, bool) override {}
    std::int32_t GetAvailableSpace(ContainerId, const ItemId&) override { return 0; }
};

} // namespace Support::Items
