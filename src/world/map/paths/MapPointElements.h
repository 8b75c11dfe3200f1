#pragma once

// What the path display writes on the world-space elements of the moving points: where the point
// is, the seconds left, whether the player's timer shows and whether the attack's point shows.
//
// Stand-in: the WorldCanvas context does not carry WorldPosition, Float, Boolean and Visible yet, so
// the values are kept here, by element, until it does; then each operation becomes the element's
// own accessor (ReplaceWorldPosition, ReplaceFloat, ReplaceBoolean, isVisible) and the table goes.

#include "platform/math/Vector3.h"

#include <map>
#include <optional>

class WorldCanvasEntity;

namespace Ecs::Maps {

class MapPointElements {
public:
    void ReplaceWorldPosition(WorldCanvasEntity& element, const Platform::Vector3& position);
    void ReplaceFloat(WorldCanvasEntity& element, float value);
    void ReplaceBoolean(WorldCanvasEntity& element, bool value);
    void IsVisible(WorldCanvasEntity& element, bool visible);

    // None while nothing was written.
    std::optional<Platform::Vector3> WorldPosition(const WorldCanvasEntity& element) const;
    std::optional<float> Float(const WorldCanvasEntity& element) const;
    std::optional<bool> Boolean(const WorldCanvasEntity& element) const;
    std::optional<bool> IsVisible(const WorldCanvasEntity& element) const;

private:
    struct Values {
        std::optional<Platform::Vector3> WorldPosition;
        std::optional<float> Float;
        std::optional<bool> Boolean;
        std::optional<bool> Visible;
    };
    const Values* Find(const WorldCanvasEntity& element) const;

    // By the element's creation index, unique until its context is reset.
    std::map<int, Values> _values;
};

} // namespace Ecs::Maps
