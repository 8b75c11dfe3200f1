/*
 * Maps a path's type to the kind of canvas point that shows it; the path must already carry its
 * type component.
 */
#include "world/map/MapContextExtensions.h"

#include "ecs/Map/MapEntity.h"
#include "platform/core/Exception.h"

#include <string>

namespace Ecs::Maps {

WorldCanvas::EWorldCanvasUiType MapContextExtensions::ConvertMapPathTypeToWorldCanvas(const MapEntity& path) {
    const EMapPointPathType type = path.mapPathType().Type;
    switch (type) {
    case EMapPointPathType::Player:
        return WorldCanvas::EWorldCanvasUiType::PlayerPoint;
    case EMapPointPathType::MutantAttack:
        return WorldCanvas::EWorldCanvasUiType::MutantAttackPoint;
    }
    // Reached by a type without a case above; the message carries its numeric value.
    throw Platform::Exception("Type '" + std::to_string(static_cast<int>(type)) + "' not found!");
}

} // namespace Ecs::Maps
