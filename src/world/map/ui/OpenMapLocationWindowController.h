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

// What OpenMapLocationWindowController keeps.
struct OpenMapLocationWindowControllerNeeds {
    MapContext& _scene;
    ::Shared::MapContextProvider& _map;
    EnterNodeController& _enter;
    Tarvesk::Windows::IWindowOpener& _windows;
    ::Ui::Windows::PopupFiller& _popups;
};

class OpenMapLocationWindowController final : private Platform::Di::Keeps<OpenMapLocationWindowControllerNeeds> {
public:
    static constexpr const char* Truck = "Vehicle.Truck";
    static constexpr const char* Boat = "Vehicle.Boat";
    // The station that owns the boat.
    static constexpr const char* BoatStation = "Station.Boat.Start";

    OpenMapLocationWindowController(const OpenMapLocationWindowControllerNeeds& needs,
                                    ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    // The scene Map entity of that id was tapped. An id without its entity on both maps is logged.
    void Open(std::int32_t id);
    // True, after opening the download screen, while content downloads and the location's scene
    // is not one that ships with the installation.
    bool CheckDownloading(MapEntity& marker);

private:
    bool IsTravelling();
    bool HasBoat();

    SharedContext& _shared;
};

// What OpenLocationWindowSystem keeps.
struct OpenLocationWindowSystemNeeds {
    OpenMapLocationWindowController& _controller;
};

// Hands each tapped marker of the scene map to the controller.
class OpenLocationWindowSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                       private Platform::Di::Keeps<OpenLocationWindowSystemNeeds> {
public:
    OpenLocationWindowSystem(const OpenLocationWindowSystemNeeds& needs, MapContext& scene);

protected:
    bool Filter(MapEntity* entity) override;
    void React(std::vector<MapEntity*>& entities) override;
};

} // namespace Map::Ui
