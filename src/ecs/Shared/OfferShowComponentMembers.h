#pragma once

#include "economy/store/keys/TradeImplementation/Assets/OfferId.h"
#include "platform/ecs/Component.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Ecs::Shared {

// The hand-written members of Ecs.Shared.OfferShowComponent.
// The generated component derives from it; Fields holds the schema's fields.
template <class Fields>
struct OfferShowComponentMembers : Fields {
    using Fields::Delay;
    using Fields::OfferId;
    using Fields::Show;

    std::string ToString(std::string_view) const override { return "OfferShow[" + OfferId.ToString() + "]"; }
};

} // namespace Ecs::Shared
