#pragma once

#include "ecs/Umpire/UmpireValueTypes.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.AppliedDamageComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct AppliedDamageComponentMembers : Fields {
    using Fields::List;

    operator const std::shared_ptr<std::vector<::Ecs::Umpire::DamageApplied>>&() const { return List; }
};

} // namespace Ecs::Umpire
