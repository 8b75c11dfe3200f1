#pragma once

// Least stand-in: the entity indices need this key type now; its subsystem completes it.

#include "ecs/keys/Zelk/Storekeeper/ItemId.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

namespace Zelk::Storekeeper {

// An item instance: a number paired with its item id. Equality and hash use the number alone,
// so an index keyed by it holds one entity per number.
struct ItemInstanceId {
    std::int32_t Id = 0;
    ItemId Target;

    ItemInstanceId() = default;
    ItemInstanceId(std::int32_t id, ItemId target) : Id(id), Target(std::move(target)) {}

    std::string ToString() const { return "InstanceOf(" + Target.ToString() + ")[" + std::to_string(Id) + "]"; }
    std::size_t Hash() const { return std::hash<std::int32_t>()(Id); }

    friend bool operator==(const ItemInstanceId& a, const ItemInstanceId& b) { return a.Id == b.Id; }
};

} // namespace Zelk::Storekeeper
