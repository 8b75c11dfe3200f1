#pragma once

#include "ui/hud/keys/WorldCanvas/EWorldCanvasUiType.h"

class MapEntity;

namespace Ecs::Maps {

struct MapContextExtensions {
    // The world-space interface kind of a path's moving point; throws "Type '{0}' not found!" for
    // a path kind that has none.
    static WorldCanvas::EWorldCanvasUiType ConvertMapPathTypeToWorldCanvas(const MapEntity& path);
};

} // namespace Ecs::Maps
