#pragma once

// Hand-wired: a structure's container builders alone, beside the item layer's containers.

// A structure's containers in miniature: the Structure context beside the item layer's containers,
// the container factory and every builder in binding order behind the facade and its system.
//
// The builders are wired once in the structure tests' container fixture library; this header names
// only what tests reach, so a test includes the fixture and the parts it checks.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/Shared/SharedFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureContext.h"
#include "items/storekeeper/EContainerType.h"
#include "persistence/saves/location/ILocationSaveDataProvider.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "startup/inventory/ContainerSettings.h"
#include "support/items/ContainerWorld.h"
#include "world/stations/keys/EStationType.h"
#include "world/structures/keys/EStructureType.h"
#include "world/structures/plan/PresetProviders.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}
namespace Ecs::Structures {
class ContainerEntityFactory;
}
namespace Platform::Ecs {
class IReactiveSystem;
}
namespace Shared {
class SharedContextProvider;
}

namespace StructuresTest {

// The location's container preset, as the test sets it.
class TestContainerPresets final : public Ecs::Structures::ILocationContainerPresetProvider {
public:
    const Plan::LocationContainersDatabase::Preset* GetLocationContainerPreset() override {
        return hasPreset ? &preset : nullptr;
    }
    Plan::LocationContainersDatabase::Preset preset;
    bool hasPreset = true;
};

// The current location's record, as the test sets it.
class TestLocationSave final : public Saves::ILocationSaveDataProvider {
public:
    const Saves::LocationSave* GetSave() override { return save ? &*save : nullptr; }
    std::optional<Saves::LocationSave> save;
};

struct ContainerFixture {
    ContainerFixture();
    ~ContainerFixture();

    StructureEntity& Structure(const std::string& name, Ecs::Structures::EStructureType type);

    StructureEntity& Request(const std::string& name, Ecs::Structures::EStructureType type,
                             Ecs::Storekeeper::EContainerType containerType, std::int32_t size);

    StructureEntity& Station(const std::string& name, Stations::EStationType stationType, const std::string& id,
                             std::int32_t size);

    StorekeeperEntity* Named(const std::string& name);

    // "name type visible[/pool] [settings]" per container the structure owns, by container id, and
    // which one the structure names; "request" while its request stays.
    std::string Describe(StructureEntity& structure);

    Support::Items::EntityContainerWorld world;
    StructureContext structures;
    Ecs::Databases::ContainerSettings settings;
    TestContainerPresets presets;
    TestLocationSave location;

private:
    // The shared and building contexts, the game's item factory, the container factory, the
    // builders in binding order, their facade and its system; made after the parts above, which
    // they refer to, and gone before them.
    struct Impl;
    std::unique_ptr<Impl> _impl;

public:
    SharedContext& sharedContext;
    ::Shared::SharedContextProvider& shared;
    Ecs::Storekeeper::IStorekeeperItemsFactory& items;
    Ecs::Structures::ContainerEntityFactory& factory;
    BuildingContext& buildings;
    Platform::Ecs::IReactiveSystem& added;
    Platform::LogCapture logs;
};

} // namespace StructuresTest
