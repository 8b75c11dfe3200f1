#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "world/stations/keys/StationId.h"

#include <cstdint>

class BuildingEntity;
class StructureEntity;

namespace Stations {

// The scene side of a station: shows the station's new level. The building is the Building entity
// that targets the station, or null.
class IUpgradeBehaviour {
public:
    virtual void Upgrade(StructureEntity& station, BuildingEntity* building) = 0;

protected:
    ~IUpgradeBehaviour() = default;
};

// Swaps the level model: the instance of level's model, or none past the last model or on failure.
class IStructureLevelBehaviour {
public:
    virtual Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>>
    SetLevel(std::int32_t level) = 0;

protected:
    ~IStructureLevelBehaviour() = default;
};

// What the scene authored for a station.
class IStationBehaviour {
public:
    virtual const ::Stations::StationId& StationId() const = 0;
    virtual bool IsBuilt() const = 0;

protected:
    ~IStationBehaviour() = default;
};

} // namespace Stations
