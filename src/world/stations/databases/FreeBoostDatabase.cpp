/*
 * Keeps a count of free boosts per blueprint, raised by Add, lowered by Consume and overwritten by
 * Load. An entry that falls to 0 stays in the map, so callers ask Has rather than look for the
 * key.
 */
#include "world/stations/databases/FreeBoostDatabase.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <limits>

namespace Stations {

bool FreeBoostDatabase::Has(const Blueprints::BlueprintId& blueprint) const {
    const std::int32_t* count = _boosts.Find(blueprint);
    return count != nullptr && *count > 0;
}

void FreeBoostDatabase::Add(const Blueprints::BlueprintId& blueprint) {
    if (std::int32_t* count = _boosts.Find(blueprint)) {
        if (*count < std::numeric_limits<std::int32_t>::max()) ++*count;
        return;
    }
    _boosts.Insert(blueprint, 1); // from 0, one more
}

void FreeBoostDatabase::Consume(const Blueprints::BlueprintId& blueprint) {
    std::int32_t* count = _boosts.Find(blueprint);
    // The check comes before the decrement, so a failed call leaves the count as it was and it
    // can't drop below 0 here.
    if (count == nullptr || *count <= 0) throw Platform::Exception("Can't consume '" + blueprint.Value() + "!'");
    --*count;
}

void FreeBoostDatabase::Load(const FreeBoostSave& save) {
    const std::size_t pairs = std::min(save.Blueprints.size(), save.Count.size());
    for (std::size_t i = 0; i < pairs; ++i) {
        // If the record names a blueprint twice, the later count wins.
        if (std::int32_t* count = _boosts.Find(save.Blueprints[i]))
            *count = save.Count[i];
        else
            _boosts.Insert(save.Blueprints[i], save.Count[i]);
    }
}

} // namespace Stations
