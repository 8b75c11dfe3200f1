/*
 * Looks up a station's recipes by walking its list in order, so the first match wins. GetBlueprint
 * matches by id and throws on a miss, while FindBlueprint matches by result item and returns null.
 */
#include "world/stations/databases/Station.h"

#include "platform/core/Exception.h"

namespace Stations {

const ::Blueprints::BlueprintRef& Station::GetBlueprint(const ::Blueprints::BlueprintId& id) const {
    for (const ::Blueprints::BlueprintRef& blueprint : Blueprints)
        if (blueprint && blueprint->Id == id) return blueprint;
    throw Platform::Exception("Blueprint from station \"" + Id.Value() + "\" with ID \"" + id.Value() +
                              "\" was not found!");
}

::Blueprints::BlueprintRef Station::FindBlueprint(const ::Zelk::Storekeeper::ItemId& item) const {
    for (const ::Blueprints::BlueprintRef& blueprint : Blueprints) {
        // Inactive recipes are skipped here, though GetBlueprint still finds them by id.
        if (!blueprint || !blueprint->IsActive) continue;
        for (const ::Blueprints::RangeIngredient& result : blueprint->GetEntryForStation().Result)
            if (result.Item == item) return blueprint;
    }
    return nullptr;
}

} // namespace Stations
