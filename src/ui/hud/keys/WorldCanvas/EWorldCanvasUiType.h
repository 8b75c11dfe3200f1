/*
 * Numbers the kinds of interface elements on the world canvas and turns each value into its name.
 */
#pragma once

#include <cstdint>
#include <string>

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

// A value without a case falls through to its number: 6 gives "MutantAttackPoint", but 7 gives
// "7". A new kind therefore needs a case here to get a name.
inline std::string ToString(EWorldCanvasUiType type) {
    switch (type) {
    case EWorldCanvasUiType::HousePoint:
        return "HousePoint";
    case EWorldCanvasUiType::PlayerPoint:
        return "PlayerPoint";
    case EWorldCanvasUiType::IncidentPoint:
        return "IncidentPoint";
    case EWorldCanvasUiType::HealthBar:
        return "HealthBar";
    case EWorldCanvasUiType::SpeakMessage:
        return "SpeakMessage";
    case EWorldCanvasUiType::Alias:
        return "Alias";
    case EWorldCanvasUiType::MutantAttackPoint:
        return "MutantAttackPoint";
    }
    return std::to_string(static_cast<std::int32_t>(type));
}

} // namespace Ecs::WorldCanvas
