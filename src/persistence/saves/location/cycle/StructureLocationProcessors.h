#pragma once

#include "ecs/Map/MapFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Group.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Saves {

class IContainerLoader;
class LocationSaveDataProvider;

// What PersistentStructureLocationSaveProcessor keeps.
struct PersistentStructureLocationSaveProcessorNeeds {
    StructureContext& _structures;
    StorekeeperContext& _storekeeper;
};

// Every persistent structure writes its entries, and the containers it owns go in under their names.
class PersistentStructureLocationSaveProcessor final
    : public ILocationSaveProcessor,
      private Platform::Di::Keeps<PersistentStructureLocationSaveProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationSaveProcessor>;

    explicit PersistentStructureLocationSaveProcessor(const PersistentStructureLocationSaveProcessorNeeds& needs);

    void Process(LocationSave& save) override;

private:
    Platform::Ecs::Group<StructureEntity>& _persistent;
    // Reused by every pass.
    std::vector<StructureEntity*> _buffer;
};

// What StructuresLocationLoadProcessor keeps.
struct StructuresLocationLoadProcessorNeeds {
    StructureContext& _structures;
};

// Restores every persistent structure from the record.
class StructuresLocationLoadProcessor final : public ILocationLoadProcessor,
                                              private Platform::Di::Keeps<StructuresLocationLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationLoadProcessor>;

    explicit StructuresLocationLoadProcessor(const StructuresLocationLoadProcessorNeeds& needs);

    void Load(const LocationSave& save) override;

private:
    Platform::Ecs::Group<StructureEntity>& _persistent;
    std::vector<StructureEntity*> _buffer;
};

// What StructureLoadSystem keeps.
struct StructureLoadSystemNeeds {
    LocationSaveDataProvider& _provider;
};

// Structures made after the load are restored from the record too (earlier ones again, to the same
// values).
class StructureLoadSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                  private Platform::Di::Keeps<StructureLoadSystemNeeds> {
public:
    StructureLoadSystem(const StructureLoadSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// What FillContainersLoadProcessor keeps.
struct FillContainersLoadProcessorNeeds {
    StorekeeperContext& _storekeeper;
    IContainerLoader& _loader;
};

// Puts each stored container back into the live container of that name; the others are skipped.
class FillContainersLoadProcessor final : public ILocationLoadProcessor,
                                          private Platform::Di::Keeps<FillContainersLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationLoadProcessor>;

    using Keeps::Keeps;

    void Load(const LocationSave& save) override;
};

// What StartResetLocationSystem keeps.
struct StartResetLocationSystemNeeds {
    ::Shared::SharedContextProvider& _shared;
};

// Marks the player's location for its start reset unless a reset timer already runs for it.
class StartResetLocationSystem final : public ILocationLoadProcessor,
                                       public Ecs::Structures::ILocationFirstRunProcessor,
                                       private Platform::Di::Keeps<StartResetLocationSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ILocationLoadProcessor, Ecs::Structures::ILocationFirstRunProcessor>;

    StartResetLocationSystem(const StartResetLocationSystemNeeds& needs, ::Shared::MapContextProvider& map);

    void Build() override { MarkReset(); }
    void Load(const LocationSave&) override { MarkReset(); }

private:
    void MarkReset();

    MapContext& _map;
};

} // namespace Saves
