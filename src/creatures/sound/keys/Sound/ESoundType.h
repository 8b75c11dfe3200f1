#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Sound {

// The channel a request asks for and a pooled source belongs to.
enum class ESoundType : std::int32_t {
    Music = 0,
    Sound = 1,
};

inline std::string ToString(ESoundType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Music"}, {1, "Sound"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Sound
