#pragma once

// Recipes and station definitions in one call each, for the station tests; their bodies are compiled
// once in the station tests' fixture library.

#include "world/stations/databases/Station.h"
#include "world/stations/model/Blueprint.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace StationTests {

using ItemId = Zelk::Storekeeper::ItemId;

Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity);

Blueprints::RangeIngredient Result(const std::string& id, std::int32_t quantity, std::int32_t max = 0);

Blueprints::BlueprintEntry Level(const std::string& result, double duration = 60,
                                 std::vector<Blueprints::Ingredient> ingredients = {});

// A recipe whose levels make the given items in turn.
Blueprints::BlueprintRef Recipe(const std::string& id, std::initializer_list<std::string> results,
                                std::int32_t order = 0, bool active = true);

Stations::StationRef Definition(const std::string& id, std::vector<Blueprints::BlueprintRef> blueprints,
                                Stations::EStationType type = Stations::EStationType::Manufacture);

} // namespace StationTests
