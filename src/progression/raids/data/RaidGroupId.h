#pragma once

#include "core/ids/AId.h"

#include <string>

namespace Ecs::Raids {

// A spawn group name of a raid location ("Host", an alarm's reinforcements).
struct RaidGroupId : Gaming::AId<RaidGroupId, std::string> {
    using AId::AId;
};

} // namespace Ecs::Raids
