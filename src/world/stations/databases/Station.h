#pragma once

#include "world/stations/keys/EStationType.h"
#include "world/stations/keys/StationId.h"
#include "world/stations/keys/StationProduct.h"
#include "world/stations/model/Blueprint.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Stations {

// A station definition: its kind, every recipe (active or not, as authored) and the products that
// unlock its locked queue slots, in slot order.
class Station {
public:
    StationId Id{};
    EStationType Type{};
    std::vector<::Blueprints::BlueprintRef> Blueprints;
    std::vector<StationProduct> Products; // empty when the row lists none

    // Active or not; throws when the station has no blueprint of that id.
    const ::Blueprints::BlueprintRef& GetBlueprint(const ::Blueprints::BlueprintId& id) const;
    // The first active blueprint whose station level lists the item among its results; null when none.
    ::Blueprints::BlueprintRef FindBlueprint(const ::Zelk::Storekeeper::ItemId& item) const;

    std::string_view ToString() const { return "Stations.Station"; }
};

using StationRef = std::shared_ptr<Station>;

// Station ids other rules name.
struct StationName {
    static inline const StationId Turret{"Station.Turret"};
    static inline const StationId Dog{"Station.Scout.Dog"};
};

} // namespace Stations
