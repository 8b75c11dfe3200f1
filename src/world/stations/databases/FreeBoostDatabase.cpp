#include "world/stations/databases/FreeBoostDatabase.h"

#include <limits>

namespace Stations {

void FreeBoostDatabase::Add(const Blueprints::BlueprintId& blueprint) {
    if (std::int32_t* count = _boosts.Find(blueprint)) {
        if (*count < std::numeric_limits<std::int32_t>::max()) ++*count;
        return;
    }
    _boosts.Insert(blueprint, 1); // from 0, one more
}

} // namespace Stations
