#pragma once

// The marker views of a location on the world map, as the map's systems drive them. Until the
// marker views draw anything they keep what they were last told, so the map scene and its tests
// can read it.

#include "ecs/keys/Ecs/Maps/BuildingMapElement.h"
#include "platform/engine/SceneObject.h"

#include <cstdint>

class MapEntity;

namespace Ecs::Maps {

// The pooled controller of a location's map element: its button and its panel.
class BuildingMapElement : public Platform::Engine::ABehaviour {
public:
    // Redraws the element from the location's project-wide state and its scene marker.
    virtual void OnRefresh(MapEntity& location, MapEntity& marker) {
        (void)location;
        (void)marker;
        ++_refreshes;
    }
    virtual void SetDeathPoint(bool value) { _deathPoint = value; }
    virtual void SetQuestPoint(bool value) { _questPoint = value; }

    std::int32_t Refreshes() const { return _refreshes; }
    bool DeathPoint() const { return _deathPoint; }
    bool QuestPoint() const { return _questPoint; }

private:
    std::int32_t _refreshes = 0;
    bool _deathPoint = false;
    bool _questPoint = false;
};

// The icon of a location marker, which shows the seconds left of the location's countdown.
class BuildingMapElementBehaviour : public Platform::Engine::ABehaviour {
public:
    virtual void SetTimer(std::int32_t seconds) {
        _timer = seconds;
        _hasTimer = true;
    }

    bool HasTimer() const { return _hasTimer; }
    std::int32_t Timer() const { return _timer; }

private:
    std::int32_t _timer = 0;
    bool _hasTimer = false;
};

} // namespace Ecs::Maps
