#pragma once

#include "ecs/Map/MapFwd.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "world/map/IOnMapInitializedListener.h"
#include "world/map/TravelRecords.h"

#include <cstdint>
#include <optional>

namespace Ecs::Maps {
class RunPathControllerFacade;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Saves::Processors {

// What MapMovementSaveProcessor keeps.
struct MapMovementSaveProcessorNeeds {
    MapContext& _map;
    Zelk::DataService::IDataService& _dataService;
    Ecs::Maps::RunPathControllerFacade& _path;
};

// The trips under way on the world map, kept over a restart: saved from the scene's paths, handed
// back to the path controller once the map is ready.
class MapMovementSaveProcessor final : public ASaveProcess,
                                       public Ecs::Maps::IOnMapInitializedListener,
                                       private Platform::Di::Keeps<MapMovementSaveProcessorNeeds> {
public:
    static constexpr const char* Key = "Player.Movement";
    // The record's version; it is not stored.
    static constexpr std::int32_t Version = 1;
    static constexpr std::int32_t SaveOrder = 1000;

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable,
                                               Ecs::Maps::IOnMapInitializedListener>;

    MapMovementSaveProcessor(const MapMovementSaveProcessorNeeds& needs, ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<MapMovementSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    // Joins the save pass and reads the stored trips. A record that cannot be read is logged, kept once
    // under its key with ".bak" and read as none.
    void Initialize() override;
    void OnMapInitialized() override;
    // One entry per path in the scene, in its order; without a path the record goes.
    void Save() override;

private:
    std::optional<Ecs::Maps::MovementSaves> _movements;
};

} // namespace Saves::Processors
