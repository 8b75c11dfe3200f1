#pragma once

#include "items/storekeeper/ItemId.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace Zelk::Storekeeper {

// One item instance: its number and its kind. The number alone is the identity (one counter
// serves every kind), so equality and hash ignore the kind.
struct ItemInstanceId {
    std::int32_t Id = 0;
    ItemId Target;

    // The default id (0, no kind) is what a failed look-up hands out; it is not None.
    ItemInstanceId() = default;
    ItemInstanceId(ItemId target, std::int32_t id) : Id(id), Target(std::move(target)) {}
    // Field order, as the entity layer passes the parts of its components.
    ItemInstanceId(std::int32_t id, ItemId target) : Id(id), Target(std::move(target)) {}

    // What a cell reports once it has been emptied. Shared, so that cells can hand it out by reference.
    static const ItemInstanceId& None() {
        static const ItemInstanceId none(ItemId("None"), -10000);
        return none;
    }

    std::string ToString() const { return "InstanceOf(" + Target.ToString() + ")[" + std::to_string(Id) + "]"; }
    std::size_t Hash() const { return static_cast<std::size_t>(static_cast<std::uint32_t>(Id)); }

    friend bool operator==(const ItemInstanceId& a, const ItemInstanceId& b) { return a.Id == b.Id; }
};

} // namespace Zelk::Storekeeper
