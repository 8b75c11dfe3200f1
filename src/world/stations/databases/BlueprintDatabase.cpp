#include "world/stations/databases/BlueprintDatabase.h"

#include "services/databases/MapFailures.h"

#include <algorithm>
#include <string_view>

namespace Blueprints {

BlueprintDatabase::BlueprintDatabase(const ::Storekeeper::BlueprintData& data)
    : BlueprintDatabase(std::vector<BlueprintRef>(*data.List)) {}

// The levels of one blueprint may make the same item; two blueprints for one item would leave the
// item finder only the later one, so content refuses that as it refuses an id given twice.
BlueprintDatabase::BlueprintDatabase(std::vector<BlueprintRef>&& data) : _all(std::move(data)) {
    constexpr std::string_view File = ::Storekeeper::InventoryDatabase::BlueprintsFile;
    for (const BlueprintRef& blueprint : _all) {
        ::Databases::AddContentRow(_byId, blueprint->Id, blueprint, File, blueprint->Id.Value());
        for (const BlueprintEntry& level : blueprint->Levels) {
            if (level.Result.empty()) continue; // the table's reader refuses a level without a result
            const ::Zelk::Storekeeper::ItemId& item = level.Result.front().Item;
            const BlueprintRef* made = _byItem.Find(item);
            if (made != nullptr && *made == blueprint) continue;
            ::Databases::AddContentRow(_byItem, item, blueprint, File, item.Value());
        }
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
