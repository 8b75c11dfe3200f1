#pragma once

// A structure's container request turned into the container that fits its kind: the builders, the
// facade that asks them in binding order and the system that hands it each new request.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "persistence/saves/keys/IContainerSettings.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/containers/ContainerEntityFactory.h"

#include <string_view>
#include <vector>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}

namespace Saves {
class IContainerLoader;
class ILocationSaveDataProvider;
} // namespace Saves
namespace Zelk::DataService {
class ILoadReport;
}

namespace Ecs::Structures {

class ILocationContainerPresetProvider;

// The player's chest, whose cells a VIP purchase opens.
inline constexpr std::string_view ChestStationId = "Station.Chest";

class IContainerBuilder {
public:
    virtual ~IContainerBuilder() = default;
    virtual bool Accepts(StructureEntity& structure) = 0;
    // The structure's main container.
    virtual StorekeeperEntity& BuildContainer(StructureEntity& structure) = 0;
};

using ContainerBuilderInterfaces = Platform::Di::Interfaces<IContainerBuilder>;

// Gives a chest its VIP upgrade: every cell its station's settings count, no locked cell left, and
// the VIP stage, name and level. The stations build it, where their tables are.
class IVipChestUnlockCells {
public:
    virtual ~IVipChestUnlockCells() = default;
    virtual void OnUpgrade(StructureEntity& structure, StorekeeperEntity& container) = 0;
};

// The sum of a settings row's cell counts, saturating instead of wrapping (content may hold any).
std::int32_t SumOfQuantities(const std::vector<ContainerCell>& settings);

// What ContainerBuilderFacade keeps.
struct ContainerBuilderFacadeNeeds {
    std::vector<IContainerBuilder*> _builders;
};

// The first builder that accepts builds; with none the request stays, unlogged.
class ContainerBuilderFacade : private Platform::Di::Keeps<ContainerBuilderFacadeNeeds> {
public:
    explicit ContainerBuilderFacade(const ContainerBuilderFacadeNeeds& needs) : Keeps(needs) {}
    void Build(StructureEntity& structure);
};

// What ContainerAddedSystem keeps.
struct ContainerAddedSystemNeeds {
    ContainerBuilderFacade& _facade;
};

class ContainerAddedSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                   private Platform::Di::Keeps<ContainerAddedSystemNeeds> {
public:
    ContainerAddedSystem(const ContainerAddedSystemNeeds& needs, StructureContext& context);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

// The builders whose container is one fixed shape for their kind.
class FixedContainerBuilder : public IContainerBuilder {
public:
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

protected:
    FixedContainerBuilder(IContainerEntityFactory& factory, Storekeeper::EContainerType type, std::int32_t size)
        : _factory(factory), _type(type), _size(size) {}

private:
    IContainerEntityFactory& _factory;
    Storekeeper::EContainerType _type;
    std::int32_t _size;
};

class ItemContainerBuilder final : public FixedContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit ItemContainerBuilder(IContainerEntityFactory& factory)
        : FixedContainerBuilder(factory, Storekeeper::EContainerType::Loot, 1) {}
    bool Accepts(StructureEntity& structure) override;
};

class LootContainerBuilder final : public FixedContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit LootContainerBuilder(IContainerEntityFactory& factory)
        : FixedContainerBuilder(factory, Storekeeper::EContainerType::EnemyLoot, 1) {}
    bool Accepts(StructureEntity& structure) override;
};

class LootboxContainerBuilder final : public FixedContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit LootboxContainerBuilder(IContainerEntityFactory& factory)
        : FixedContainerBuilder(factory, Storekeeper::EContainerType::Station, 0) {}
    bool Accepts(StructureEntity& structure) override;
};

class ResourceContainerBuilder final : public FixedContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit ResourceContainerBuilder(IContainerEntityFactory& factory)
        : FixedContainerBuilder(factory, Storekeeper::EContainerType::Resource, 1) {}
    bool Accepts(StructureEntity& structure) override;
};

// Five cells whatever the station factory asked.
class VehicleContainerBuilder final : public FixedContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit VehicleContainerBuilder(IContainerEntityFactory& factory)
        : FixedContainerBuilder(factory, Storekeeper::EContainerType::Station, 5) {}
    bool Accepts(StructureEntity& structure) override;
};

// What StashContainerBuilder keeps.
struct StashContainerBuilderNeeds {
    IContainerEntityFactory& _factory;
};

class StashContainerBuilder final : public IContainerBuilder, private Platform::Di::Keeps<StashContainerBuilderNeeds> {
public:
    using Injection = ContainerBuilderInterfaces;
    using Keeps::Keeps;
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;
};

// What NpcStructureContainerBuilder keeps.
struct NpcStructureContainerBuilderNeeds {
    IContainerEntityFactory& _factory;
};

// The main container as requested and one single-cell container per gear slot.
class NpcStructureContainerBuilder final : public IContainerBuilder,
                                           private Platform::Di::Keeps<NpcStructureContainerBuilderNeeds> {
public:
    using Injection = ContainerBuilderInterfaces;
    using Keeps::Keeps;
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;
};

// What ShelfContainerBuilder keeps.
struct ShelfContainerBuilderNeeds {
    IContainerEntityFactory& _factory;
    ILocationContainerPresetProvider& _presets;
};

// Shelves, enemy corpses and plain containers, with the additional-loot container where the
// location's preset row offers loot boxes.
class ShelfContainerBuilder final : public IContainerBuilder, private Platform::Di::Keeps<ShelfContainerBuilderNeeds> {
public:
    using Injection = ContainerBuilderInterfaces;
    using Keeps::Keeps;
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

    static constexpr std::int32_t AdvertiseSize = 5;
};

// A station's chest laid out by its cell settings: the plain cells shown, the others kept as its
// cell settings, out of 50.
StorekeeperEntity& BuildStationLayout(IContainerEntityFactory& factory, const Databases::IContainerSettings& settings,
                                      StructureEntity& structure, Storekeeper::EContainerType type);

// What StationContainerBuilder keeps.
struct StationContainerBuilderNeeds {
    IContainerEntityFactory& _factory;
    const Databases::IContainerSettings& _settings;
    ::Shared::SharedContextProvider& _shared;
    IVipChestUnlockCells& _vip;
    BuildingContext& _buildings;
    Saves::ILocationSaveDataProvider& _location;
    Saves::IContainerLoader& _loader;
};

class StationContainerBuilder final : public IContainerBuilder,
                                      private Platform::Di::Keeps<StationContainerBuilderNeeds> {
public:
    using Injection = ContainerBuilderInterfaces;
    using Keeps::Keeps;
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

private:
    // A station standing as a piece of the base gets its chest back from the location's record; the
    // plan's own chests come back with the location's load.
    void RestoreBaseChest(StructureEntity& structure, StorekeeperEntity& container);
};

// What MotorcycleContainerBuilder keeps.
struct MotorcycleContainerBuilderNeeds {
    IContainerEntityFactory& _factory;
    const Databases::IContainerSettings& _settings;
    ::Shared::SharedContextProvider& _shared;
    Storekeeper::IStorekeeperItemsFactory& _items;
    Zelk::DataService::ILoadReport& _report;
};

// The boot, filled from the motorcycle's stored inventory.
class MotorcycleContainerBuilder final : public IContainerBuilder,
                                         private Platform::Di::Keeps<MotorcycleContainerBuilderNeeds> {
public:
    using Injection = ContainerBuilderInterfaces;
    using Keeps::Keeps;
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;
};

} // namespace Ecs::Structures
