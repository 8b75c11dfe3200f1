#pragma once

#include "ecs/Umpire/UmpireEntity.h"
#include "world/stations/model/Blueprint.h"

namespace Blueprints {

// The level's craft time for a character: less its craft-speed share when it has one. Single
// precision, as the screens show it.
inline float GetDurationForCharacter(const BlueprintEntry& entry, const UmpireEntity& character) {
    if (!character.hasAdditionalStationCraftSpeed()) return static_cast<float>(entry.Duration);
    return static_cast<float>(entry.Duration - entry.Duration * character.additionalStationCraftSpeed().Value);
}

} // namespace Blueprints
