#pragma once

#include "platform/ecs/Component.h"
#include "services/analytics/statistics/EValueKey.h"

#include <string>
#include <string_view>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.ValueKeyComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ValueKeyComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return ::Zelk::Statistics::ToString(Type); }
};

} // namespace Ecs::Quests
