#pragma once

#include <cstdint>

namespace Ecs::Shared {

// The clothing slots a model is put into.
enum class ECloth : std::int32_t {
    Head = 0,
    Body = 1,
    Legs = 2,
    Foot = 3,
    Bag = 4,
    PetBag = 5,
    PetBody = 6,
    PetMask = 7,
};

} // namespace Ecs::Shared
