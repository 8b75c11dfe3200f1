#pragma once

// The station booster kind waits in the keys folder for the stations; this record names it there.
#include "items/storekeeper/Boosters/EBoosterEffect.h"
#include "items/storekeeper/ItemExtensions.h"
#include "world/stations/keys/EStationBooster.h"

#include <cstdint>
#include <memory>

namespace Storekeeper {

// The item-database extension of a station booster item; TypeId is its kind. Only the stations
// read it.
class BoosterItem : public ::Zelk::Storekeeper::AItemExtension<::Stations::EStationBooster> {
public:
    std::int32_t Duration{}; // seconds of recipe duration it boosts in all
    EBoosterEffect EffectType{};
    float EffectAmount{}; // share of a boosted order's recipe duration taken off
};

// Held by reference and shared with the item database, never copied.
using BoosterItemRef = std::shared_ptr<const BoosterItem>;

} // namespace Storekeeper
