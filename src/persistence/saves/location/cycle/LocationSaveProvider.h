#pragma once

#include "ecs/Map/MapFwd.h"
#include "persistence/saves/RecordBackup.h"
#include "persistence/saves/location/ILocationSaveDataProvider.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/di/Injection.h"

#include <optional>
#include <string>

namespace Shared {
class MapContextProvider;
}

namespace Shared {
class SharedContextProvider;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Saves {

// What LocationMapSaveDataProvider keeps.
struct LocationMapSaveDataProviderNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
};

// The map record of the player's location, cached for the scene's life.
class LocationMapSaveDataProvider final : private Platform::Di::Keeps<LocationMapSaveDataProviderNeeds> {
public:
    using Keeps::Keeps;

    // The record as first read this scene; null when the location has none. One that cannot be
    // read is logged and kept once under its key with ".bak", and answers null.
    LocationMapSave* GetSave();
    // Stores the record under its id's map key; the cache keeps what was read.
    void Save(const LocationMapSave& save);
    // Forgets the location's map record, stored and cached; the base's is never forgotten.
    void Clear(const std::string& location);

private:
    std::optional<LocationMapSave> _currentMap;
};

// What LocationSaveDataProvider keeps.
struct LocationSaveDataProviderNeeds {
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
    LocationMapSaveDataProvider& _mapSaveProvider;
};

// The one reader and writer of the current location's record, with a cache for the scene's life.
class LocationSaveDataProvider final : public ILocationSaveDataProvider,
                                       private Platform::Di::Keeps<LocationSaveDataProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationSaveDataProvider>;

    LocationSaveDataProvider(const LocationSaveDataProviderNeeds& needs, ::Shared::MapContextProvider& map);

    // The record of the player's location, as it was when first read this visit; null for a raid, a
    // location never saved, or a record that cannot be read. An unreadable record is logged and kept
    // once under its key with ".bak", and the location is built as on a first visit.
    const LocationSave* GetSave() override;
    // Stores the record under its id; the cache keeps the visit's start.
    void Save(const LocationSave& save);
    LocationMapSave* GetSavedMap() { return _mapSaveProvider.GetSave(); }
    void SaveMap(const LocationMapSave& save) { _mapSaveProvider.Save(save); }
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
    // The project's Map context, which keeps one entity per location (a scene's own holds none).
    MapContext& _map;
};

} // namespace Saves
