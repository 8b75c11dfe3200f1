#include "world/stations/databases/BlueprintDatabase.h"

#include "core/collections/ArrayExtensions.h"
#include "services/databases/MapFailures.h"

#include <algorithm>

namespace Blueprints {

namespace Array = ::Zelk::Extensions::ArrayExtensions;

BlueprintDatabase::BlueprintDatabase(const ::Storekeeper::BlueprintData& data) : BlueprintDatabase(*data.List) {}

BlueprintDatabase::BlueprintDatabase(const std::vector<BlueprintRef>& data) : _all(data) {
    for (const BlueprintRef& blueprint : data) {
        for (const BlueprintEntry& level : blueprint->Levels)
            Array::DebugSafeAdd(_byItem, level.Result.at(0).Item, blueprint);
        Array::DebugSafeAdd(_byId, blueprint->Id, blueprint);
    }
    std::stable_sort(_all.begin(), _all.end(),
                     [](const BlueprintRef& a, const BlueprintRef& b) { return a->Order < b->Order; });
}

BlueprintRef BlueprintDatabase::Find(const ::Zelk::Storekeeper::ItemId& item) const {
    const BlueprintRef* found = _byItem.Find(item);
    return found ? *found : nullptr;
}

BlueprintRef BlueprintDatabase::Get(const BlueprintId& id) const {
    const BlueprintRef* found = _byId.Find(id);
    if (found == nullptr) ::Databases::ThrowMissingKey(id.Value());
    return *found;
}

BlueprintRef BlueprintDatabase::Find(const BlueprintId& id) const {
    const BlueprintRef* found = _byId.Find(id);
    return found ? *found : nullptr;
}

} // namespace Blueprints
