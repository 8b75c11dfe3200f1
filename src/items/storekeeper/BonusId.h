#pragma once

#include "core/ids/AOptionalStringId.h"

namespace Zelk::Storekeeper {

// The id under which bonus sets list their icons.
class BonusId : public Gaming::AOptionalStringId<BonusId> {
public:
    using AOptionalStringId::AOptionalStringId;
};

} // namespace Zelk::Storekeeper
