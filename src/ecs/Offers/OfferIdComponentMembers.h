#pragma once

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/ecs/Component.h"

#include <string>
#include <string_view>

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.OfferIdComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferIdComponentMembers : Fields {
    using Fields::Value;

    std::string ToString(std::string_view) const override { return "OfferId[" + Value.ToString() + "]"; }
};

} // namespace Ecs::Offers
