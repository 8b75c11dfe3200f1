#pragma once

#include "economy/offers/keys/EOfferGroup.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.OfferGroupComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferGroupComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "OfferGroup[" + Ecs::Offers::ToString(Value) + "]"; }
    operator EOfferGroup() const { return Value; }
};

} // namespace Ecs::Offers
