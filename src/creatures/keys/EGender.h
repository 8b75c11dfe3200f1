/*
 * Numbers the genders; there is no unset value, and zero is Male.
 */
#pragma once

#include <cstdint>

namespace Ecs::Shared {

enum class EGender : std::int32_t {
    Male = 0,
    Female = 1,
};

} // namespace Ecs::Shared
