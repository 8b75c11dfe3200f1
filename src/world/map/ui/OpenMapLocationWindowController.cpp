/*
 * Decides what a tap on a map marker leads to. OpenLocationWindowSystem picks up points whose
 * clicked flag was set, clears the flag and passes each id to the controller. The controller finds
 * the marker by id and the location by the marker's name, then runs its checks until one answers,
 * so their order is their priority.
 */
#include "world/map/ui/OpenMapLocationWindowController.h"

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/Map/MapMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "services/logging/D.h"
#include "ui/download/DownloadPanel.h"
#include "ui/download/keys/DownloadKeys.h"
#include "ui/framework/popups/filler/MapLocationWindow.h"
#include "ui/framework/popups/filler/PopupFiller.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "world/map/ui/EnterNodeController.h"

#include <algorithm>
#include <string>

namespace Map::Ui {

using Platform::Ecs::GroupEvent;

bool OpenMapLocationWindowController::IsTravelling() {
    return !::GetEntitiesWithMapPathType(_scene, Ecs::Maps::EMapPointPathType::Player).Empty();
}

bool OpenMapLocationWindowController::HasBoat() {
    // Without a station list there is no boat; otherwise one station with the BoatStation id is
    // enough.
    if (!_shared.hasStations()) return false;
    const auto& stations = _shared.stations().List;
    return std::any_of(stations.begin(), stations.end(),
                       [](const auto& station) { return station.Id.Value() == BoatStation; });
}

bool OpenMapLocationWindowController::CheckDownloading(MapEntity& marker) {
    SharedEntity* downloads = _shared.downloadBundlesEntity();
    if (downloads == nullptr || !downloads->isDownloading()) return false;
    // A marker without a scene cannot count as local, so during a download it opens the download
    // screen too.
    if (marker.hasScene() && ::Ui::Download::DownloadKeys::IsLocal(marker.scene().Name.Value())) return false;
    _windows.OpenWindow<::Ui::Download::DownloadWindow>(Tarvesk::Windows::EOpenWindowType::Default);
    return true;
}

void OpenMapLocationWindowController::Open(std::int32_t id) {
    // Two contexts are searched: the scene's own for the marker, the project-wide one for the
    // location. The requirement flags below are read from the location, the scene name in
    // CheckDownloading from the marker.
    MapEntity* marker = ::GetEntityWithId(_scene, InstanceId(id));
    MapEntity* location =
        marker != nullptr && marker->hasName() ? ::GetEntityWithName(_map.Context(), marker->name().Value) : nullptr;
    if (location == nullptr) {
        D::Error("[OpenMapLocationWindowController]", "No map location for the tap on #" + std::to_string(id) + ":",
                 marker == nullptr ? "no marker" : "no project-wide location");
        return;
    }
    if (IsTravelling()) return;

    const std::string& name = marker->name().Value;
    const SharedEntity* player = _shared.playerEntity();
    // Stands before the vehicle and boat checks, so a player already at a location can enter it
    // even if it requires a vehicle.
    if (player != nullptr && player->hasLocation() && player->location().Name.Value() == name) {
        if (!CheckDownloading(*marker)) _enter.Open(name);
        return;
    }
    // Each notice is refused only while the same one already waits, which says the same.
    if (location->isVehicleRequired()) {
        // Refused only while the same notice already waits (above).
        (void)_popups.Send(_popups.CreateNeedVehicle(*location, Truck));
        return;
    }
    // With the boat owned, the location still goes through the checks below and may turn out
    // blocked.
    if (location->isBoatRequired() && !HasBoat()) {
        // Refused only while the same notice already waits.
        (void)_popups.Send(_popups.CreateNeedVehicle(*location, Boat));
        return;
    }
    if (location->isSceneRequired()) {
        // Refused only while the same notice already waits.
        (void)_popups.Send(_popups.CreateBlocked(*location));
        return;
    }
    if (location->isSafe()) {
        // The callback can run after this method has returned, so it copies the name instead of
        // holding the marker's string. The enter controller is held by reference and has to
        // outlive the popup.
        EnterNodeController& enter = _enter;
        // Refused only while the same notice already waits.
        (void)_popups.Send(_popups.CreateLocationBase(*location, [&enter, name] { enter.Open(name); }));
        return;
    }
    if (CheckDownloading(*marker)) return;
    _windows.OpenWindow<MapLocationWindow>(location, Tarvesk::Windows::EOpenWindowType::Default);
}

OpenLocationWindowSystem::OpenLocationWindowSystem(const OpenLocationWindowSystemNeeds& needs, MapContext& scene)
    : AReactiveSystem(scene.CreateCollector(MapMatcher::Clicked(), GroupEvent::Added)), Keeps(needs) {}

bool OpenLocationWindowSystem::Filter(MapEntity* entity) { return entity->isClicked(); }

void OpenLocationWindowSystem::React(std::vector<MapEntity*>& entities) {
    for (MapEntity* entity : entities) {
        // Looked at again because the flag may have been cleared between Filter and this entity's
        // turn.
        if (!entity->isClicked()) continue;
        // Cleared before the id check, so a point without an id does not stay clicked and its next
        // tap counts as a new Added event.
        entity->isClicked(false);
        if (!entity->hasId()) {
            D::Error("[OpenLocationWindowSystem]",
                     "A tapped map point has no id:", entity->hasName() ? entity->name().Value : std::string("Null"));
            continue;
        }
        _controller.Open(static_cast<std::int32_t>(entity->id().Value));
    }
}

} // namespace Map::Ui
