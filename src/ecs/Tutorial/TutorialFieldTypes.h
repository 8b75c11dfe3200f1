#pragma once

#include "world/stations/keys/Ingredient.h"

#include <optional>

namespace Ecs::Tutorial {

// The ingredient a loot search is after; none when the step starts.
using OptionalIngredient = std::optional<::Blueprints::Ingredient>;

} // namespace Ecs::Tutorial
