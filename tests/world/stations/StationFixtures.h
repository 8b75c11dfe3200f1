#pragma once

#include "world/stations/databases/Station.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace StationTests {

using ItemId = Zelk::Storekeeper::ItemId;

inline Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity) { return {ItemId(id), quantity}; }

inline Blueprints::RangeIngredient Result(const std::string& id, std::int32_t quantity, std::int32_t max = 0) {
    Blueprints::RangeIngredient result;
    result.Item = ItemId(id);
    result.Quantity = quantity;
    result.Max = max == 0 ? quantity : max;
    return result;
}

inline Blueprints::BlueprintEntry Level(const std::string& result, double duration = 60,
                                        std::vector<Blueprints::Ingredient> ingredients = {}) {
    Blueprints::BlueprintEntry entry;
    entry.Duration = duration;
    entry.Ingredients = std::move(ingredients);
    entry.Result = {Result(result, 1)};
    return entry;
}

// A recipe whose levels make the given items in turn.
inline Blueprints::BlueprintRef Recipe(const std::string& id, std::initializer_list<std::string> results,
                                       std::int32_t order = 0, bool active = true) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(id);
    blueprint->IsActive = active;
    blueprint->Order = order;
    blueprint->BlueprintType = Blueprints::EBlueprintType::Item;
    for (const std::string& result : results) blueprint->Levels.push_back(Level(result));
    return blueprint;
}

inline Stations::StationRef Definition(const std::string& id, std::vector<Blueprints::BlueprintRef> blueprints,
                                       Stations::EStationType type = Stations::EStationType::Manufacture) {
    auto station = std::make_shared<Stations::Station>();
    station->Id = Stations::StationId(id);
    station->Type = type;
    station->Blueprints = std::move(blueprints);
    return station;
}

} // namespace StationTests
