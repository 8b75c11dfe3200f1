#pragma once

#include "startup/pools/PrefabRecord.h"

#include <string_view>

namespace Ecs {

// Maps template names to the asset references of the templates.
class IPrefabProvider {
public:
    virtual ~IPrefabProvider() = default;

    // The reference of a known name; a name that is unknown or has an empty reference is an error.
    virtual const AssetReference& Get(std::string_view name) const = 0;
    // Also true for a known name whose reference is empty.
    virtual bool Has(std::string_view name) const = 0;
};

} // namespace Ecs
