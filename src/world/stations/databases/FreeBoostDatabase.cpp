#include "world/stations/databases/FreeBoostDatabase.h"

#include <limits>

namespace Stations {

void FreeBoostDatabase::Add(const Blueprints::BlueprintId& blueprint) {
    std::int32_t* count = _boosts.Find(blueprint);
    if (count == nullptr) {
        _boosts.Insert(blueprint, 0);
        count = _boosts.Find(blueprint);
    }
    if (*count < std::numeric_limits<std::int32_t>::max()) ++*count;
}

} // namespace Stations
