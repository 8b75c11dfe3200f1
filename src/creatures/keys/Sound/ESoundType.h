/*
 * Separates music from other sound; a zero-initialized value is Music.
 */
#pragma once

#include <cstdint>

namespace Ecs::Sound {

enum class ESoundType : std::int32_t {
    Music = 0,
    Sound = 1,
};

} // namespace Ecs::Sound
