#pragma once

// The base across restarts: every applied piece is one record of the location record, written on
// every save of the location and placed again, without checks or costs, when the location starts
// from its record.

#include "ecs/Building/BuildingFwd.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Platform::Nav {
class ActiveNavigation;
}
namespace Zelk::DataService {
class IDataService;
class ILoadReport;
} // namespace Zelk::DataService

namespace Ecs::Building {

class BuildingsDatabaseAsset;
class IBuildingFactory;

struct BuildingLocationSaveProcessorNeeds {
    BuildingContext& _building;
};

class BuildingLocationSaveProcessor final : public ::Saves::ILocationSaveProcessor,
                                            private Platform::Di::Keeps<BuildingLocationSaveProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Saves::ILocationSaveProcessor>;

    explicit BuildingLocationSaveProcessor(const BuildingLocationSaveProcessorNeeds& needs) : Keeps(needs) {}

    // Every piece applied at least once (it has a snapshot) and not being taken apart, at its
    // current place, under the running numbers 0, 1, 2, ...
    void Process(::Saves::LocationSave& save) override;
};

struct BuildingLoadProcessorNeeds {
    BuildingContext& _building;
    const BuildingsDatabaseAsset& _database;
    IBuildingFactory& _factory;
    Platform::Nav::ActiveNavigation& _navigation;
    Zelk::DataService::IDataService& _dataService;
    Zelk::DataService::ILoadReport& _report;
};

class BuildingLoadProcessor final : public ::Saves::ILocationLoadProcessor,
                                    private Platform::Di::Keeps<BuildingLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Saves::ILocationLoadProcessor>;

    explicit BuildingLoadProcessor(const BuildingLoadProcessorNeeds& needs) : Keeps(needs) {}

    // Structure pieces first by catalogue order, then the other types by type (stable); built-in
    // pieces are moved to their saved place, the others made and placed; one rescan at the end.
    // A record the catalogue lacks, or whose piece cannot be placed, is logged, reported and
    // skipped, and the record's stored bytes are kept once under its key with ".bak" before a save
    // drops it.
    void Load(const ::Saves::LocationSave& save) override;

private:
    void Skip(const ::Saves::LocationSave& save, const ::Saves::BuildingSave& record, bool& kept);
};

} // namespace Ecs::Building
