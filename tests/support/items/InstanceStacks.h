#pragma once

#include "support/items/NullStacks.h"

#include <cstdint>
#include <map>
#include <span>
#include <vector>

namespace Support::Items {

// The instances each container holds, in cell order; only the look-up the tool finder makes, the
// other operations find and change nothing.
class InstanceStacks final : public NullStacks {
public:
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
};

} // namespace Support::Items
