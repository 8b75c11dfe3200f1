#pragma once

// What giving up after a death costs; the death panel shows it and a paid revive is priced by it.

#include "world/stations/keys/Ingredient.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Ui::Dead {

// Made anew every time a punishment is collected.
struct GiveUpPunishment {
    // The worn backpack's item and how many of its cells break; none when no cell breaks.
    std::optional<::Blueprints::Ingredient> BackpackCells;
    // The coin price of a paid revive.
    std::int32_t RevivePrice = 0;
    // The share of each item total that is lost, 0 to 1.
    float ResourcesPercentage = 0.0f;
    // What giving up takes.
    std::vector<::Blueprints::Ingredient> Loses;
};

} // namespace Ui::Dead
