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
class MapLocationWindow final : public Tarvesk::Windows::AWindow,
                                public Tarvesk::Windows::IPopUp,
                                public Tarvesk::Windows::IOpenWindow<MapEntity*> {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<Tarvesk::Windows::IWindow>>;

    const std::string& Name() const override { return _name; }
    void Open(MapEntity* const& map) override { _map.Reset(map); }
    MapEntity* Location() const { return _map.Get(); }

protected:
    void AddControllers() override {}

private:
    std::string _name = "MapLocation";
    Platform::Ecs::EntityRef<MapEntity> _map{"MapLocationWindow"};
};

} // namespace Map::Ui
