#pragma once

#include "ecs/Map/MapFwd.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>

namespace Shared {
class SharedContextProvider;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Saves {

// The one reader and writer of the current location's record, with a cache for the scene's life.
class LocationSaveDataProvider final {
public:
    using Injection = Platform::Di::Injection<Platform::Di::Interfaces<>, Zelk::DataService::IDataService&,
                                              ::Shared::SharedContextProvider&, MapContext&>;

    LocationSaveDataProvider(Zelk::DataService::IDataService& dataService, ::Shared::SharedContextProvider& shared,
                             MapContext& map)
        : _dataService(dataService), _shared(shared), _map(map) {}

    // The record of the player's location, as it was when first read this visit; null for a raid, a
    // location never saved, or a record that cannot be read. An unreadable record is logged and kept
    // once under its key with ".bak", and the location is built as on a first visit.
    const LocationSave* GetSave();
    // Stores the record under its id; the cache keeps the visit's start.
    void Save(const LocationSave& save);
    // Copies the stored bytes of a key under the key with ".bak" appended.
    void KeepBackup(const std::string& key);

    // A load processor failed: the record is kept under its ".bak" key and nothing of this visit
    // replaces it, forced saves included.
    void LoadFailed();
    bool IsLoadFailed() const { return _loadFailed; }

private:
    std::string PlayerLocation() const;

    std::optional<LocationSave> _current;
    // The store key the cached record was read under.
    std::string _currentKey;
    bool _loadFailed = false;
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
    MapContext& _map;
};

} // namespace Saves
