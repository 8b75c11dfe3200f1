#pragma once

#include <cstdint>

namespace Ecs::WorldCanvas {

enum class EWorldCanvasUiType : std::int32_t {
    HousePoint = 0,
    PlayerPoint = 1,
    IncidentPoint = 2,
    HealthBar = 3,
    SpeakMessage = 4,
    Alias = 5,
    MutantAttackPoint = 6,
};

} // namespace Ecs::WorldCanvas
