#pragma once

#include "core/ids/AOptionalStringId.h"

namespace Zelk::Storekeeper {

// The id of an item kind: the key of every item table.
class ItemId : public Gaming::AOptionalStringId<ItemId> {
public:
    using AOptionalStringId::AOptionalStringId;
};

} // namespace Zelk::Storekeeper
