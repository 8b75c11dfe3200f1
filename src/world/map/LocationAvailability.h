#pragma once

// The start of a location's reset countdown, the "lock": once the player has left a location
// entered since its last reset, its countdown runs unless its preset keeps it or a quest blocks it.

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"

#include <string>

class MapEntity;

namespace Ecs {
class IClock;
}

namespace Ecs::Maps {

class MapLocationSaveProcessor;

class ILocationAvailability {
public:
    virtual ~ILocationAvailability() = default;
    virtual void TryLockLocation(MapEntity& location) = 0;
    // Nothing for a name without a project-wide location.
    virtual void TryLockLocation(const std::string& name) = 0;
};

// What LocationAvailability keeps.
struct LocationAvailabilityNeeds {
    IClock& _clock;
    ::Shared::MapContextProvider& _map;
    MapLocationSaveProcessor& _saves;
};

class LocationAvailability final : public ILocationAvailability,
                                   private Platform::Di::Keeps<LocationAvailabilityNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationAvailability>;

    using Keeps::Keeps;

    void TryLockLocation(MapEntity& location) override;
    void TryLockLocation(const std::string& name) override;
    // The location may reset on a timer and no quest blocks its reset.
    bool IsUpdatable(const MapEntity& location) const;
};

} // namespace Ecs::Maps
