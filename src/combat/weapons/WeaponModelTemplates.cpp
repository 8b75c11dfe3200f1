#include "combat/weapons/WeaponModelTemplates.h"

#include "combat/weapons/WeaponModelBehaviour.h"
#include "startup/pools/AssetReferencesDatabase.h"

#include <map>
#include <string>
#include <vector>

namespace Ecs::Games::Weapons {

void RegisterWeaponModelTemplates(Platform::Engine::AssetSystem& assets,
                                  const RemoteContent::AssetReferencesDatabaseAsset& references) {
    // Entries that share a template make one model named by all their items.
    std::map<std::string, std::vector<Zelk::Storekeeper::ItemId>> names;
    std::vector<std::string> keys;
    for (const RemoteContent::ItemAssetReferenceEntry& entry : references.Items) {
        auto [at, added] = names.try_emplace(entry.Reference.Key);
        if (added) keys.push_back(entry.Reference.Key);
        for (const std::string& id : entry.Ids) at->second.emplace_back(id);
    }
    for (const std::string& key : keys) {
        assets.RegisterTemplate(key, [ids = names.at(key)](Platform::Engine::SceneObject& object) {
            object.AddBehaviour<WeaponModelBehaviour>(ids);
        });
    }
}

} // namespace Ecs::Games::Weapons
