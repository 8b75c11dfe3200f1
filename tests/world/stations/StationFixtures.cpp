// The station tests' recipes and definitions, made once beside the header.

#include "world/stations/StationFixtures.h"

#include <memory>
#include <utility>

namespace StationTests {

Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity) { return {ItemId(id), quantity}; }

// A max of 0 means a fixed amount: Result("Cloth", 1) gives 1 to 1, while a max of 3 gives 1 to 3.
// A real upper bound of 0 therefore cannot be asked for with a non-zero quantity.
Blueprints::RangeIngredient Result(const std::string& id, std::int32_t quantity, std::int32_t max) {
    Blueprints::RangeIngredient result;
    result.Item = ItemId(id);
    result.Quantity = quantity;
    result.Max = max == 0 ? quantity : max;
    return result;
}

Blueprints::BlueprintEntry Level(const std::string& result, double duration,
                                 std::vector<Blueprints::Ingredient> ingredients) {
    Blueprints::BlueprintEntry entry;
    entry.Duration = duration;
    entry.Ingredients = std::move(ingredients);
    // One result row with a fixed quantity of 1; a test that needs more rows pushes them
    // afterwards.
    entry.Result = {Result(result, 1)};
    return entry;
}

// A recipe whose levels make the given items in turn.
Blueprints::BlueprintRef Recipe(const std::string& id, std::initializer_list<std::string> results, std::int32_t order,
                                bool active) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(id);
    blueprint->IsActive = active;
    blueprint->Order = order;
    blueprint->BlueprintType = Blueprints::EBlueprintType::Item;
    // Each name becomes one level with the default duration of 60 and no ingredients. An empty
    // list leaves no levels, so code that writes to Levels[0] must pass at least one name.
    for (const std::string& result : results) blueprint->Levels.push_back(Level(result));
    return blueprint;
}

// The blueprints are held by shared reference, so a recipe given to two definitions is one object
// and a change to it shows in both.
Stations::StationRef Definition(const std::string& id, std::vector<Blueprints::BlueprintRef> blueprints,
                                Stations::EStationType type) {
    auto station = std::make_shared<Stations::Station>();
    station->Id = Stations::StationId(id);
    station->Type = type;
    station->Blueprints = std::move(blueprints);
    return station;
}

} // namespace StationTests
