#pragma once

// Least stand-in: the Structure components need this type now; the items subsystem completes it.

#include "ecs/keys/Stations/EStationBooster.h"
#include "items/storekeeper/ItemId.h"

#include <cstdint>
#include <memory>

namespace Storekeeper {

enum class EBoosterEffect : std::int32_t {
    Duration = 0,
};

// The item-database extension of a station booster item.
class BoosterItem {
public:
    ::Zelk::Storekeeper::ItemId Parent{};
    ::Stations::EStationBooster Booster{};
    std::int32_t Duration{}; // seconds of recipe duration it boosts in all
    EBoosterEffect EffectType{};
    float EffectAmount{}; // share of a boosted order's recipe duration taken off
};

// Held by reference and shared with the item database, never copied.
using BoosterItemRef = std::shared_ptr<const BoosterItem>;

} // namespace Storekeeper
