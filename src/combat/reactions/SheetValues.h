#pragma once

// Small readers of a creature's sheets shared by the hit systems.

#include "character/Character.h"
#include "ecs/Umpire/UmpireEntity.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace Ecs::Combat {

// The evaluated sheet, or null without an entity or a sheet.
inline const Umpire::Character* SheetOf(const UmpireEntity* entity) {
    if (entity == nullptr || !entity->hasCharacter()) return nullptr;
    return entity->character().Reference.get();
}

// The modifier sheet, or null without an entity or a sheet.
inline const Umpire::BuffedCharacter* BuffedSheetOf(const UmpireEntity* entity) {
    if (entity == nullptr || !entity->hasBuffedCharacter()) return nullptr;
    return entity->buffedCharacter().Reference.get();
}

// Toward zero; a value beyond the 32-bit range is held at its end and a non-number counts as 0,
// since sheet values come from data.
inline std::int32_t Truncate(float value) {
    if (std::isnan(value)) return 0;
    if (value >= 2147483647.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

} // namespace Ecs::Combat
