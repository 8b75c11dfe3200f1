#pragma once

#include "items/storekeeper/ItemId.h"

namespace Blueprints {

// Queues the notice of a drawing just learnt; the screens above the inventory show it.
class IBlueprintOpenedNotice {
public:
    virtual ~IBlueprintOpenedNotice() = default;
    virtual void Open(const Zelk::Storekeeper::ItemId& drawing) = 0;
};

} // namespace Blueprints
