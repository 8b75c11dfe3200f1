#pragma once

#include "ecs/Map/MapFwd.h"
#include "ecs/Scene/SceneState.h"
#include "ecs/Systems.h"
#include "persistence/saves/ASaveProcess.h"
#include "persistence/saves/location/LocationMapSave.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "world/structures/containers/ContainerContent.h"
#include "world/structures/plan/PlanBehaviours.h"

#include <cstdint>
#include <vector>

namespace Shared {
class MapContextProvider;
}

namespace Shared {
class SharedContextProvider;
}

namespace Ecs {
class IClock;
}

namespace Ui {
class OnLocationLoadedHandler;
}

namespace Zelk::DataService {
class IDataService;
}

namespace Saves {

class ISaveBridge;
class LocationSaveDataProvider;

// Adds its part of the live location to a record being built.
class ILocationSaveProcessor {
public:
    virtual ~ILocationSaveProcessor() = default;
    virtual void Process(LocationSave& save) = 0;
};

// Adds its part of the live location to the map record being built.
class ILocationMapSaveProcessor {
public:
    virtual ~ILocationMapSaveProcessor() = default;
    virtual void Process(LocationMapSave& save) = 0;
};

// Puts its part of a stored record back into the location.
class ILocationLoadProcessor {
public:
    virtual ~ILocationLoadProcessor() = default;
    virtual void Load(const LocationSave& save) = 0;
};

// What LocationDataProcessor keeps.
struct LocationDataProcessorNeeds {
    LocationSaveDataProvider& _location;
    const Ecs::IClock& _timestamp;
    std::vector<ILocationSaveProcessor*> _saves;
    std::vector<ILocationMapSaveProcessor*> _mapSaves;
    Zelk::DataService::IDataService& _dataService;
    ::Shared::SharedContextProvider& _shared;
};

// Builds the current location's record afresh on every save pass and stores it whole, then
// refreshes the location's map record.
class LocationDataProcessor final : public ASaveProcess, private Platform::Di::Keeps<LocationDataProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 500;

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    LocationDataProcessor(const LocationDataProcessorNeeds& needs, ISaveFacade& facade,
                          ::Shared::MapContextProvider& map);

    std::int32_t Order() const override { return SaveOrder; }
    // Without a map point for the scene's location nothing is saved.
    void Save() override;
    // The stored map record of the location, or a new one that is available. One that cannot be read
    // is logged and kept once under its key with ".bak", and a new one takes its place.
    LocationMapSave CreateOrGetSavedMap(const std::string& location);

private:
    MapContext& _map;
};

// What SaveLocationSystem keeps.
struct SaveLocationSystemNeeds {
    ISaveBridge& _saveBridge;
    Ui::OnLocationLoadedHandler& _locationLoadedHandler;
    std::vector<ILocationLoadProcessor*> _loadProcessors;
    std::vector<Ecs::Structures::ILocationFirstRunProcessor*> _firstRunProcessors;
    LocationSaveDataProvider& _provider;
    ::Shared::SharedContextProvider& _shared;
};

// Nine frames after the plan is built the location is loaded from its record or built for the first
// time; the tenth tells the location-loaded listeners. Leaving the scene forces a save.
class SaveLocationSystem final
    : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Zelk::Scenes::IOnSceneStateChangedListener,
                            Ecs::Structures::IOnPlanInitializedListener>,
      private Platform::Di::Keeps<SaveLocationSystemNeeds> {
public:
    static constexpr std::int32_t PauseBeforeLoad = 10;

    explicit SaveLocationSystem(const SaveLocationSystemNeeds& needs) : Keeps(needs) {}

    void OnPlanInitialized() override;
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
    void Execute() override;

private:
    void BuildOrLoadLocation();

    std::int32_t _pauseBeforeLoad = -1;
};

} // namespace Saves
