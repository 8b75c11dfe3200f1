#pragma once

#include "core/ids/AId.h"

namespace Zelk::Storekeeper {

// The id of an item kind: the key of every item table.
class ItemId : public Gaming::AId<ItemId, std::string, Gaming::EIdValue::Optional> {
public:
    using AId::AId;
};

} // namespace Zelk::Storekeeper
