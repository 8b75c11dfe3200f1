#pragma once

#include <cstdint>

namespace Ecs::Offers {

enum class EOfferState : std::int32_t {
    Available = 0,
    Bought = 1,
    Refused = 2,
};

} // namespace Ecs::Offers
