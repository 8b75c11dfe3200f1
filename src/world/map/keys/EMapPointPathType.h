/*
 * The kinds of travel path; a MapPointPath starts as Player.
 */
#pragma once

#include <cstdint>

namespace Ecs::Maps {

enum class EMapPointPathType : std::int32_t {
    Player = 0,
    MutantAttack = 1,
};

} // namespace Ecs::Maps
