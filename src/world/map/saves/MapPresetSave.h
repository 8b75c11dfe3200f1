#pragma once

#include "ecs/Map/MapFwd.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Shared {
class MapContextProvider;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Plan {
class LocationsDatabase;
struct LocationData;
} // namespace Plan

namespace Saves {

// The presets one location is built from, now and at its next reset.
struct MapPresetData {
    std::string Location;
    std::string CurrentPreset;
    std::string NextPreset;
};

// The presets of every location and point of the map, rewritten on each save pass of either scene.
struct MapPresetSave {
    static constexpr const char* Key = "MapPreset";

    std::vector<MapPresetData> List;
};

// {"List": [{"Location", "CurrentPreset", "NextPreset"}, ...]}. Reading keeps the default of a
// missing key and refuses a value of the wrong kind with Platform::DataException.
void to_json(nlohmann::ordered_json& json, const MapPresetData& data);
void from_json(const nlohmann::ordered_json& json, MapPresetData& data);
void to_json(nlohmann::ordered_json& json, const MapPresetSave& save);
void from_json(const nlohmann::ordered_json& json, MapPresetSave& save);

// What MapPresetSaveProcessor keeps.
struct MapPresetSaveProcessorNeeds {
    ::Shared::MapContextProvider& _map;
    Zelk::DataService::IDataService& _data;
};

class MapPresetSaveProcessor final : public ASaveProcess, private Platform::Di::Keeps<MapPresetSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 20000;

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    MapPresetSaveProcessor(const MapPresetSaveProcessorNeeds& needs, ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<MapPresetSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    // Locations and points only (no raid, no path point); written also when there are none.
    void Save() override;
};

// What MapPresetLoadProcessor keeps.
struct MapPresetLoadProcessorNeeds {
    Zelk::DataService::IDataService& _data;
    ::Shared::MapContextProvider& _map;
    const Plan::LocationsDatabase& _locations;
};

// At scene start every location the record names gets its stored presets back.
class MapPresetLoadProcessor final : public Platform::Di::IInitializable,
                                     private Platform::Di::Keeps<MapPresetLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    // Entries of locations the map does not know are skipped. A record that cannot be read is logged,
    // kept once under its key with ".bak" and read as none. A preset name the location's row no
    // longer has is replaced by the row's first preset, with a warning.
    void Initialize() override;

private:
    static std::string KnownPreset(const Plan::LocationData* row, const std::string& location,
                                   const std::string& preset, std::string_view which);
};

} // namespace Saves
