#pragma once

#include "economy/offers/keys/EOfferState.h"
#include "platform/ecs/Component.h"

namespace Ecs::Offers {

// The hand-written members of Ecs.Offers.OfferStateComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferStateComponentMembers : Fields {
    using Fields::State;

    operator EOfferState() const { return State; }
};

} // namespace Ecs::Offers
