/*
 * Numbers the kinds of character; a zero-initialized value is Mutant.
 */
#pragma once

#include <cstdint>

namespace Ecs::Games {

enum class ECharacterType : std::int32_t {
    Mutant = 0,
    Human = 1,
    Animal = 2,
    Nest = 3,
    Mechanism = 4,
    Turret = 5,
};

} // namespace Ecs::Games
