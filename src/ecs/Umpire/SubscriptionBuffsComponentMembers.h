#pragma once

#include "combat/keys/Umpire/IBuff.h"
#include "platform/ecs/Component.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Umpire {

// The hand-written members of Ecs.Umpire.SubscriptionBuffsComponent.
// The list is always there, also on a component nobody filled yet.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct SubscriptionBuffsComponentMembers : Fields {
    using Fields::List;

    SubscriptionBuffsComponentMembers() {
        List = std::make_shared<std::vector<std::shared_ptr<::Ecs::Umpire::IBuff>>>();
    }
    std::string ToString(std::string_view) const override {
        return "SubscriptionBuffs[" + std::to_string(List ? List->size() : 0) + "]";
    }
};

} // namespace Ecs::Umpire
