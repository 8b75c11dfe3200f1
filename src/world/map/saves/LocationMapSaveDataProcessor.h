#pragma once

#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Shared {
class MapContextProvider;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Saves {

class LocationMapSaveDataProvider;

// What LocationMapSaveDataProcessor keeps.
struct LocationMapSaveDataProcessorNeeds {
    LocationMapSaveDataProvider& _location;
    ::Shared::MapContextProvider& _map;
    std::vector<ILocationMapSaveProcessor*> _mapSaves;
    Zelk::DataService::IDataService& _dataService;
};

// The world map's save pass: the map record of every location, refreshed by the map save processors.
class LocationMapSaveDataProcessor final : public ASaveProcess,
                                           private Platform::Di::Keeps<LocationMapSaveDataProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 500;

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    LocationMapSaveDataProcessor(const LocationMapSaveDataProcessorNeeds& needs, ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<LocationMapSaveDataProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;
    // The stored map record of the location, or a new one that is available. One that cannot be read
    // is logged and kept once under its key with ".bak", and a new one takes its place.
    LocationMapSave CreateOrGetSavedMap(const std::string& location);
};

} // namespace Saves
