#pragma once

#include "core/text/EnumText.h"

#include <cstdint>
#include <string>

namespace Ecs::Sound {

// The mixer group a request plays through.
enum class ESoundMixerType : std::int32_t {
    Ui = 0,
    Gameplay = 1,
    Music = 2,
};

inline std::string ToString(ESoundMixerType value) {
    static constexpr Ecs::Keys::EnumMember members[] = {{0, "Ui"}, {1, "Gameplay"}, {2, "Music"}};
    return Ecs::Keys::EnumText(static_cast<std::int64_t>(value), members);
}

} // namespace Ecs::Sound
