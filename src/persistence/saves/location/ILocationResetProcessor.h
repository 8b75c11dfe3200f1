#pragma once

#include "startup/scenes/keys/LocationId.h"

namespace Saves {

// Forgets what the records remember of a location, so its next visit builds it again from its plan.
class ILocationResetProcessor {
public:
    virtual ~ILocationResetProcessor() = default;
    // Forgets the location's scene record and asks for a new loot count; its map record is kept.
    virtual void ResetLocal(const Plan::LocationId& location) = 0;
    // Forgets the location's map record; its scene record is kept.
    virtual void ResetGlobal(const Plan::LocationId& location) = 0;
};

} // namespace Saves
