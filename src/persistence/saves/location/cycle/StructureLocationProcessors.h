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

// Every persistent structure writes its entries, and the containers it owns go in under their names.
class PersistentStructureLocationSaveProcessor final : public ILocationSaveProcessor {
public:
    using Injection = Platform::Di::Interfaces<ILocationSaveProcessor>;

    PersistentStructureLocationSaveProcessor(StructureContext& structures, StorekeeperContext& storekeeper);

    void Process(LocationSave& save) override;

private:
    Platform::Ecs::Group<StructureEntity>& _persistent;
    StorekeeperContext& _storekeeper;
    // Reused by every pass.
    std::vector<StructureEntity*> _buffer;
};

// Restores every persistent structure from the record.
class StructuresLocationLoadProcessor final : public ILocationLoadProcessor {
public:
    using Injection = Platform::Di::Interfaces<ILocationLoadProcessor>;

    explicit StructuresLocationLoadProcessor(StructureContext& structures);

    void Load(const LocationSave& save) override;

private:
    Platform::Ecs::Group<StructureEntity>& _persistent;
    std::vector<StructureEntity*> _buffer;
};

// Structures made after the load are restored from the record too (earlier ones again, to the same
// values).
class StructureLoadSystem final : public Ecs::AReactiveSystem<StructureEntity> {
public:
    StructureLoadSystem(StructureContext& structures, LocationSaveDataProvider& provider);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    LocationSaveDataProvider& _provider;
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

// Marks the player's location for its start reset unless a reset timer already runs for it.
class StartResetLocationSystem final : public ILocationLoadProcessor,
                                       public Ecs::Structures::ILocationFirstRunProcessor {
public:
    using Injection = Platform::Di::Interfaces<ILocationLoadProcessor, Ecs::Structures::ILocationFirstRunProcessor>;

    StartResetLocationSystem(::Shared::MapContextProvider& map, ::Shared::SharedContextProvider& shared);

    void Build() override { MarkReset(); }
    void Load(const LocationSave&) override { MarkReset(); }

private:
    void MarkReset();

    MapContext& _map;
    ::Shared::SharedContextProvider& _shared;
};

} // namespace Saves
