#pragma once

#include "platform/di/Injection.h"
#include "startup/pools/IPrefabProvider.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace Ecs {

// What CompoundPrefabProvider keeps.
struct CompoundPrefabProviderNeeds {
    std::vector<PrefabRecordArray*> _lists;
};

// The scene's table of object templates, built from every template array bound in the container
// (the scene's list, the location lists, the loot dummies) in binding order.
class CompoundPrefabProvider final : public IPrefabProvider, private Platform::Di::Keeps<CompoundPrefabProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPrefabProvider>;

    // A name met twice stops the construction.
    explicit CompoundPrefabProvider(const CompoundPrefabProviderNeeds& needs);

    const AssetReference& Get(std::string_view name) const override;
    bool Has(std::string_view name) const override;

private:
    std::map<std::string, AssetReference, std::less<>> _db;
};

} // namespace Ecs
