/*
 * Answers stack operations as a container that is empty and has no room: puts are refused, counts
 * and space are 0, look-ups fail and removals do nothing. A fake derives from it, overrides just
 * the calls its test needs and can use the id aliases declared here. It holds no state, so no
 * answer depends on the container or on earlier calls.
 */
#pragma once

#include "items/storekeeper/IStackManipulators.h"

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Support::Items {

// Stacks that hold nothing and take nothing: a base for fakes that answer one or two look-ups.
class NullStacks : public Zelk::Storekeeper::IStackManipulator {
public:
    using ContainerId = Zelk::Storekeeper::ContainerId;
    using ItemAmount = Zelk::Storekeeper::ItemAmount;
    using ItemId = Zelk::Storekeeper::ItemId;
    using ItemInstanceId = Zelk::Storekeeper::ItemInstanceId;

    bool Put(ContainerId, const ItemId&, std::int32_t) override { return false; }
    std::pair<bool, std::int32_t> PutAny(ContainerId, const ItemId&, std::int32_t) override { return {false, 0}; }
    void Remove(ContainerId, const ItemId&, std::int32_t) override {}
    void RemoveAll(ContainerId, const ItemId&) override {}
    bool IsEnoughSpace(ContainerId, const ItemId&, std::int32_t) override { return false; }
    bool IsEnoughSpace(ContainerId, std::span<const ItemAmount>) override { return false; }
    std::int32_t Count(ContainerId, const ItemId&) override { return 0; }
    bool Contains(ContainerId, const ItemId&) override { return false; }
    // The id beside a false flag is a default-made one and carries no meaning.
    std::pair<bool, ItemId> ContainsAnyOf(ContainerId, std::span<const ItemId>) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, const ItemId&) override { return {false, {}}; }
    std::pair<bool, ItemInstanceId> FindAnyInstanceOf(ContainerId, std::span<const ItemId>) override {
        return {false, {}};
    }
    bool FindAllInstancesOf(ContainerId, std::span<const ItemId>, std::vector<ItemInstanceId>& buffer) override {
        // Emptied even though nothing is found, so a caller that reuses its buffer doesn't take
        // old results for new ones.
        buffer.clear();
        return false;
    }
    void PackedItems(ContainerId, std::vector<ItemAmount>&, bool) override {}
    std::int32_t GetAvailableSpace(ContainerId, const ItemId&) override { return 0; }
};

} // namespace Support::Items
