#pragma once

#include "world/stations/keys/BlueprintId.h"

namespace Blueprints {

// Whether a blueprint is learned from a drawing; such blueprints are not announced by the level
// they open at.
class IBlueprintDrawings {
public:
    virtual ~IBlueprintDrawings() = default;
    virtual bool TryGet(const BlueprintId& id) const = 0;
};

} // namespace Blueprints
