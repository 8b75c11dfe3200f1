#pragma once

#include "economy/store/keys/TradeImplementation/EShopCohortType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.ShopCohortComponent.
// The text form is the component's own, "ShopCohort[...]".
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct ShopCohortComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override {
        switch (Type) {
        case ::TradeImplementation::EShopCohortType::All:
            return "ShopCohort[All]";
        case ::TradeImplementation::EShopCohortType::Default:
            return "ShopCohort[Default]";
        case ::TradeImplementation::EShopCohortType::Lootbox:
            return "ShopCohort[Lootbox]";
        }
        return "ShopCohort[" + std::to_string(static_cast<int>(Type)) + "]";
    }
};

} // namespace Ecs::Shared
