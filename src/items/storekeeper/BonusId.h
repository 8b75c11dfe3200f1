#pragma once

#include "core/ids/AId.h"

namespace Zelk::Storekeeper {

// The id under which bonus sets list their icons.
class BonusId : public Gaming::AId<BonusId, std::string, Gaming::EIdValue::Optional> {
public:
    using AId::AId;
};

} // namespace Zelk::Storekeeper
