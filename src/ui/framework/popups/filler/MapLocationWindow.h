#pragma once

#include "ecs/Map/MapEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/EntityRef.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/IOpenWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <string>

namespace Map::Ui {

// The map's location window ("Root.MapLocation"), opened with the location's map entity. For now it
// only holds the entity it was opened with; its location panel comes with the map's windows.
class MapLocationWindow final : public Tarvesk::Windows::StandInWindow<>,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<MapEntity*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;

    MapLocationWindow() : Tarvesk::Windows::StandInWindow<>("MapLocation") {}

    void Open(MapEntity* const& map) override { _map.Reset(map); }
    MapEntity* Location() const { return _map.Get(); }

private:
    Platform::Ecs::EntityRef<MapEntity> _map{"MapLocationWindow"};
};

} // namespace Map::Ui
