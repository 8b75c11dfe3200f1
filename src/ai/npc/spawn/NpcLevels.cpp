/*
 * Decides the level a creature is made with. A record that carries a level answers at once;
 * otherwise the player's level is multiplied by a pair of factors from the bound range provider,
 * and a random draw between the two results is rounded to a whole number. Both range providers
 * read their pair from the contexts on each call and store nothing, so a change of incident,
 * location or raid entry shows in the next level asked for.
 */
#include "ai/npc/spawn/NpcLevels.h"

#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/Exception.h"
#include "platform/core/Random.h"
#include "startup/scenes/LocationsDatabase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Ecs::Npc {

std::int32_t NpcLevelProvider::GetLevel(const NpcId& id) {
    if (const NpcEntity* record = GetEntityWithNpcId(_records.Context(), id); record != nullptr && record->hasLevel())
        return record->level().Value;

    SharedEntity* player = _shared.Context().playerEntity();
    if (player == nullptr || !player->hasSaveCharacter())
        throw Platform::Exception("[NpcLevelProvider] No player character to take the level of \"" + id.ToString() +
                                  "\" from");
    const auto level = static_cast<float>(player->saveCharacter().Level);
    const auto [a, b] = _ranges != nullptr ? _ranges->GetLevelsRange() : std::pair<float, float>{1.0f, 1.0f};
    // Each end is lifted to at least 1 on its own. At player level 3 with factors 0.25 and 1.5 the
    // raw ends 0.75 and 4.5 become 1 and 4.5, and a draw of exactly 4.5 rounds to 4, the even
    // neighbour.
    const float low = std::max(a * level, 1.0f);
    const float high = std::max(b * level, 1.0f);
    return RoundLevel(_random.Range(low, high));
}

std::int32_t NpcLevelProvider::RoundLevel(float value) {
    // nearbyint follows the default rounding mode: to nearest, halves to even.
    const double rounded = std::nearbyint(static_cast<double>(value));
    // NaN compares false with both limits below, so without this test it would reach the integer
    // cast, whose result is then undefined.
    if (std::isnan(rounded)) return 1;
    // Compared as doubles, which hold both int32 limits exactly; a float would round 2147483647 up
    // to 2147483648.
    if (rounded >= static_cast<double>(std::numeric_limits<std::int32_t>::max()))
        return std::numeric_limits<std::int32_t>::max();
    if (rounded <= static_cast<double>(std::numeric_limits<std::int32_t>::min()))
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

std::pair<float, float> RegularNpcLevelRangeProvider::GetLevelsRange() {
    if (const IncidentEntity* incident = _incidents.Context().currentIncidentEntity();
        incident != nullptr && incident->hasEnemyLevelMultiplier()) {
        return {incident->enemyLevelMultiplier().Minimum, incident->enemyLevelMultiplier().Maximum};
    }
    SharedContext& shared = _shared.Context();
    if (!shared.hasLocationScene()) return {1.0f, 1.0f};
    const ::Plan::LocationData* location = _locations.GetLocation(shared.locationScene().Current);
    if (location == nullptr) return {1.0f, 1.0f};
    return {location->MinEnemyLevelMultiplier, location->MaxEnemyLevelMultiplier};
}

std::pair<float, float> RaidNpcLevelRangeProvider::GetLevelsRange() {
    const RaidEntity* entry = _raids.Context().currentEntity();
    if (entry == nullptr || !entry->hasLevelsRange()) return {1.0f, 1.0f};
    return {entry->levelsRange().Min, entry->levelsRange().Max};
}

} // namespace Ecs::Npc
