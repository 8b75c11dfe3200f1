#pragma once

#include "ecs/keys/Blueprints/Ingredient.h"
#include "items/storekeeper/ICell.h"

namespace Zelk::Storekeeper {

struct CellEntityModelExtensions {
    // The cell's kind and quantity; an empty cell gives the None kind and 0.
    static Blueprints::Ingredient GetIngredient(const ICell& cell) {
        return Blueprints::Ingredient{cell.Item().Target, cell.Quantity()};
    }
};

} // namespace Zelk::Storekeeper
