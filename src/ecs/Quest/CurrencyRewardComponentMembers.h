#pragma once

#include "economy/store/keys/Currency.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Quests {

// The hand-written members of Ecs.Quests.CurrencyRewardComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct CurrencyRewardComponentMembers : Fields {
    using Fields::List;

    operator const std::vector<::Trade::Currency>&() const { return List; }
};

} // namespace Ecs::Quests
