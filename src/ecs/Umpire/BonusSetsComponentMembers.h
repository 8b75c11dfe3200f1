#pragma once

#include "ecs/Umpire/UmpireValueTypes.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.BonusSetsComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct BonusSetsComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<std::shared_ptr<::Storekeeper::BonusSetElement>>>&() const {
        return List;
    }
};

} // namespace Ecs::Umpire
