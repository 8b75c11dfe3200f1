#include "startup/pools/CompoundPrefabProvider.h"

#include "platform/core/Exception.h"

namespace Ecs {

namespace {

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

} // namespace

CompoundPrefabProvider::CompoundPrefabProvider(const CompoundPrefabProviderNeeds& needs) : Keeps(needs) {
    for (const PrefabRecordArray* list : _lists) {
        for (const PrefabRecord& record : *list) {
            if (!_db.emplace(record.Name, record.Reference).second) {
                throw Platform::Exception("Two prefabs with same name " + Quoted(record.Name) + " added!");
            }
        }
    }
}

const AssetReference& CompoundPrefabProvider::Get(std::string_view name) const {
    const auto found = _db.find(name);
    if (found == _db.end()) throw Platform::Exception("Prefab " + Quoted(name) + " not found!");
    if (found->second.IsEmpty()) throw Platform::Exception("Prefab " + Quoted(name) + " has null prefab!");
    return found->second;
}

bool CompoundPrefabProvider::Has(std::string_view name) const { return _db.find(name) != _db.end(); }

} // namespace Ecs
