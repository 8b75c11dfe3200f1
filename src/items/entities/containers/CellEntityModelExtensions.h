#pragma once

#include "items/storekeeper/ICell.h"
#include "world/stations/keys/Ingredient.h"

namespace Zelk::Storekeeper {

struct CellEntityModelExtensions {
    // The cell's kind and quantity; an empty cell gives the None kind and 0.
    static Blueprints::Ingredient GetIngredient(const ICell& cell) {
        return Blueprints::Ingredient{cell.Item().Target, cell.Quantity()};
    }
};

} // namespace Zelk::Storekeeper
