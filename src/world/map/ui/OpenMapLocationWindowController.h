#pragma once

// A tap on a location of the map: nothing while the player's point travels; the location the
// player stands at is entered; a location that needs a vehicle, is blocked or is a safe base
// answers with its popup; content still downloading opens the download screen; otherwise the
// location window opens.

#include "ecs/ContextProviders.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <cstdint>
#include <vector>

class MapContext;
class MapEntity;
class SharedContext;

namespace Tarvesk::Windows {
class IWindowOpener;
}
namespace Ui::Windows {
class PopupFiller;
}

namespace Map::Ui {

class EnterNodeController;

class OpenMapLocationWindowController final {
public:
    static constexpr const char* Truck = "Vehicle.Truck";
    static constexpr const char* Boat = "Vehicle.Boat";
    // The station that owns the boat.
    static constexpr const char* BoatStation = "Station.Boat.Start";

    OpenMapLocationWindowController(MapContext& scene, ::Shared::MapContextProvider& map,
                                    ::Shared::SharedContextProvider& shared, EnterNodeController& enter,
                                    Tarvesk::Windows::IWindowOpener& windows, ::Ui::Windows::PopupFiller& popups)
        : _scene(scene), _map(map), _shared(shared.Context()), _enter(enter), _windows(windows), _popups(popups) {}

    // The scene Map entity of that id was tapped. An id without its entity on both maps is logged.
    void Open(std::int32_t id);
    // True, after opening the download screen, while content downloads and the location's scene
    // is not one that ships with the installation.
    bool CheckDownloading(MapEntity& marker);

private:
    bool IsTravelling();
    bool HasBoat();

    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
    SharedContext& _shared;
    EnterNodeController& _enter;
    Tarvesk::Windows::IWindowOpener& _windows;
    ::Ui::Windows::PopupFiller& _popups;
};

// Hands each tapped marker of the scene map to the controller.
class OpenLocationWindowSystem final : public Ecs::AReactiveSystem<MapEntity> {
public:
    OpenLocationWindowSystem(MapContext& scene, OpenMapLocationWindowController& controller);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;

private:
    OpenMapLocationWindowController& _controller;
};

} // namespace Map::Ui
