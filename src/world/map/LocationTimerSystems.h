#pragma once

// A location's reset countdown: started when the player leaves it (at the map's start, on a change
// of the player's location, on a trip's departure), ended while the map scene runs, shown on the
// location's marker, and the reset of the location that follows.

#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs {
class IClock;
}

namespace Ecs::Maps {

class ILocationAvailability;
class MapLocationSaveProcessor;

// What LocationLockCheckAllLocationsSystem keeps.
struct LocationLockCheckAllLocationsSystemNeeds {
    ::Shared::MapContextProvider& _map;
    ILocationAvailability& _availability;
};

// At the start of every map scene each location is locked in turn, so the one just left starts its
// countdown.
class LocationLockCheckAllLocationsSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IInitializeSystem>,
      private Platform::Di::Keeps<LocationLockCheckAllLocationsSystemNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override;

private:
    std::vector<MapEntity*> _buffer;
};

// What LocationLockSystem keeps.
struct LocationLockSystemNeeds {
    ::Shared::MapContextProvider& _map;
    ILocationAvailability& _availability;
};

// When the player's location changes, the location that was current is locked and the new one
// becomes current.
class LocationLockSystem final : public Ecs::AReactiveSystem<SharedEntity>,
                                 private Platform::Di::Keeps<LocationLockSystemNeeds> {
public:
    LocationLockSystem(const LocationLockSystemNeeds& needs, ::Shared::SharedContextProvider& shared);

protected:
    bool Filter(SharedEntity* entity) override { return entity->isPlayer() && entity->hasLocation(); }
    void React(std::vector<SharedEntity*>& entities) override;
};

// What LocationDepartureSystem keeps.
struct LocationDepartureSystemNeeds {
    MapContext& _scene;
    ILocationAvailability& _availability;
};

// A player's trip that starts (or whose path goes) locks its departure and redraws its marker.
class LocationDepartureSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                      private Platform::Di::Keeps<LocationDepartureSystemNeeds> {
public:
    explicit LocationDepartureSystem(const LocationDepartureSystemNeeds& needs);

protected:
    bool Filter(MapEntity* entity) override {
        return entity->hasMapPathType() && entity->mapPathType().Type == EMapPointPathType::Player;
    }
    void React(std::vector<MapEntity*>& entities) override;
};

// What CheckLocationTimeoutSystem keeps.
struct CheckLocationTimeoutSystemNeeds {
    ::Shared::MapContextProvider& _map;
    MapContext& _scene;
    IClock& _clock;
};

// Ends every countdown that is due; runs only in the map scene, so a countdown that ends in a
// location scene stays due until the map is shown.
class CheckLocationTimeoutSystem final : public Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<CheckLocationTimeoutSystemNeeds> {
public:
    explicit CheckLocationTimeoutSystem(const CheckLocationTimeoutSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<MapEntity>& _timers;
    std::vector<MapEntity*> _buffer;
};

// What LocationClearSystem keeps.
struct LocationClearSystemNeeds {
    MapLocationSaveProcessor& _saves;
};

// A location whose reset countdown ended forgets its stored state and is fresh again.
class LocationClearSystem final : public Ecs::AReactiveSystem<MapEntity>,
                                  private Platform::Di::Keeps<LocationClearSystemNeeds> {
public:
    LocationClearSystem(const LocationClearSystemNeeds& needs, ::Shared::MapContextProvider& map);

protected:
    // One whose timer went with its target (a quest that blocks it) is left alone.
    bool Filter(MapEntity* entity) override {
        return entity->hasLocation() && !entity->hasTimerTimestamp() && entity->hasTimerTarget() &&
               entity->hasMapPointType() && entity->mapPointType().IsLocationOrPoint();
    }
    void React(std::vector<MapEntity*>& entities) override;
};

// What UpdateLocationTimerSystem keeps.
struct UpdateLocationTimerSystemNeeds {
    ::Shared::MapContextProvider& _map;
    MapContext& _scene;
    IClock& _clock;
};

// Shows the seconds left of every countdown on its location's marker icon.
class UpdateLocationTimerSystem final : public Ecs::AExecuteSystem,
                                        private Platform::Di::Keeps<UpdateLocationTimerSystemNeeds> {
public:
    explicit UpdateLocationTimerSystem(const UpdateLocationTimerSystemNeeds& needs);

    void Execute() override;

private:
    Platform::Ecs::Group<MapEntity>& _timers;
    std::vector<MapEntity*> _buffer;
};

} // namespace Ecs::Maps
