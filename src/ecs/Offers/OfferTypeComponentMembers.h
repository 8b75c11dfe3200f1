#pragma once

#include "economy/offers/keys/EOfferType.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.OfferTypeComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferTypeComponentMembers : Fields {
    using Fields::Type;

    std::string ToString(std::string_view) const override { return "OfferType[" + Ecs::Offers::ToString(Type) + "]"; }
};

} // namespace Ecs::Offers
