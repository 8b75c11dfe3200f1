#pragma once

// The map's marker panel that counts its redraws, as the map fixture adds it to each marker.

#include "world/map/BuildingMapElement.h"

#include <cstdint>

namespace MapTests {

// A marker that counts its redraws and keeps the signs it was last told.
class CountingMarker final : public Ecs::Maps::BuildingMapElement {
public:
    using BuildingMapElement::BuildingMapElement;

    void OnRefresh(MapEntity& location, MapEntity& marker) override {
        ++_refreshes;
        BuildingMapElement::OnRefresh(location, marker);
    }
    void SetDeathPoint(bool value) override {
        _deathPoint = value;
        BuildingMapElement::SetDeathPoint(value);
    }
    void SetQuestPoint(bool value) override {
        _questPoint = value;
        BuildingMapElement::SetQuestPoint(value);
    }

    std::int32_t Refreshes() const { return _refreshes; }
    bool DeathPoint() const { return _deathPoint; }
    bool QuestPoint() const { return _questPoint; }

private:
    std::int32_t _refreshes = 0;
    bool _deathPoint = false;
    bool _questPoint = false;
};

} // namespace MapTests
