#pragma once

// Station boosters: a booster item attached to a station takes a share off the duration of each new
// queue element until the recipe seconds it has covered reach its budget. Only a restored station
// brings one; nothing attaches a booster during play.

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/keys/EStationBooster.h"

#include <cstdint>
#include <vector>

namespace Stations {

// A booster's kind as a class of its own; nothing reads it.
class StationBooster {
public:
    EStationBooster Type{};
};

// The last free booster's time; nothing uses it.
struct FreeBoosterData {
    std::int64_t LastFree{};
};

// What StationBoosterFactorySystem keeps.
struct StationBoosterFactorySystemNeeds {
    ::Storekeeper::Boosters::IBoosterDatabase& _boosters;
};

// Whenever a station's booster is added or replaced, its BoosterItem becomes the booster item's record.
class StationBoosterFactorySystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                          private Platform::Di::Keeps<StationBoosterFactorySystemNeeds> {
public:
    StationBoosterFactorySystem(const StationBoosterFactorySystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What StationBoosterChangedSystem keeps.
struct StationBoosterChangedSystemNeeds {
    IStationsDatabase& _stations;
};

// On a queue or booster change, gives each element that has no boosted share yet the booster's share
// of its recipe's duration, counting the recipe seconds against the booster's budget; a spent
// booster leaves the station. A changed queue is replaced so it is timed again in the same frame.
class StationBoosterChangedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                          private Platform::Di::Keeps<StationBoosterChangedSystemNeeds> {
public:
    StationBoosterChangedSystem(const StationBoosterChangedSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    void Apply(StructureEntity& station);
};

} // namespace Stations
