#pragma once

// A structure's container request turned into the container that fits its kind: the builders, the
// facade that asks them in binding order and the system that hands it each new request.

#include "ecs/Building/BuildingFwd.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Structure/StructureContext.h"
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

// Least stand-in until the chest panels come: the chest gets every cell its station's settings
// count at once, loses its special cells and becomes a VIP chest (its alias and level wait for the
// chest screens).
class VipChestUnlockCellsProcessor {
public:
    explicit VipChestUnlockCellsProcessor(const Databases::IContainerSettings& settings) : _settings(settings) {}
    void OnUpgrade(StructureEntity& structure, StorekeeperEntity& container);

private:
    const Databases::IContainerSettings& _settings;
};

// The first builder that accepts builds; with none the request stays, unlogged.
class ContainerBuilderFacade {
public:
    explicit ContainerBuilderFacade(std::vector<IContainerBuilder*> builders) : _builders(std::move(builders)) {}
    void Build(StructureEntity& structure);

private:
    std::vector<IContainerBuilder*> _builders;
};

class ContainerAddedSystem final : public Platform::Ecs::ReactiveSystem<StructureEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;
    ContainerAddedSystem(StructureContext& context, ContainerBuilderFacade& facade);

protected:
    bool Filter(StructureEntity* entity) override;
    void Execute(std::vector<StructureEntity*>& entities) override;

private:
    ContainerBuilderFacade& _facade;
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

class StashContainerBuilder final : public IContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit StashContainerBuilder(IContainerEntityFactory& factory) : _factory(factory) {}
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

private:
    IContainerEntityFactory& _factory;
};

// The main container as requested and one single-cell container per gear slot.
class NpcStructureContainerBuilder final : public IContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    explicit NpcStructureContainerBuilder(IContainerEntityFactory& factory) : _factory(factory) {}
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

private:
    IContainerEntityFactory& _factory;
};

// Shelves, enemy corpses and plain containers, with the additional-loot container where the
// location's preset row offers loot boxes.
class ShelfContainerBuilder final : public IContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    ShelfContainerBuilder(IContainerEntityFactory& factory, ILocationContainerPresetProvider& presets)
        : _factory(factory), _presets(presets) {}
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

    static constexpr std::int32_t AdvertiseSize = 5;

private:
    IContainerEntityFactory& _factory;
    ILocationContainerPresetProvider& _presets;
};

// A station's chest laid out by its cell settings: the plain cells shown, the others kept as its
// cell settings, out of 50.
StorekeeperEntity& BuildStationLayout(IContainerEntityFactory& factory, const Databases::IContainerSettings& settings,
                                      StructureEntity& structure, Storekeeper::EContainerType type);

class StationContainerBuilder final : public IContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    StationContainerBuilder(IContainerEntityFactory& factory, const Databases::IContainerSettings& settings,
                            ::Shared::SharedContextProvider& shared, VipChestUnlockCellsProcessor& vip,
                            BuildingContext& buildings, Saves::ILocationSaveDataProvider& location,
                            Saves::IContainerLoader& loader)
        : _factory(factory), _settings(settings), _shared(shared), _vip(vip), _buildings(buildings),
          _location(location), _loader(loader) {}
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

private:
    // A station standing as a piece of the base gets its chest back from the location's record; the
    // plan's own chests come back with the location's load.
    void RestoreBaseChest(StructureEntity& structure, StorekeeperEntity& container);

    IContainerEntityFactory& _factory;
    const Databases::IContainerSettings& _settings;
    ::Shared::SharedContextProvider& _shared;
    VipChestUnlockCellsProcessor& _vip;
    BuildingContext& _buildings;
    Saves::ILocationSaveDataProvider& _location;
    Saves::IContainerLoader& _loader;
};

// The boot, filled from the motorcycle's stored inventory.
class MotorcycleContainerBuilder final : public IContainerBuilder {
public:
    using Injection = ContainerBuilderInterfaces;
    MotorcycleContainerBuilder(IContainerEntityFactory& factory, const Databases::IContainerSettings& settings,
                               ::Shared::SharedContextProvider& shared, Storekeeper::IStorekeeperItemsFactory& items)
        : _factory(factory), _settings(settings), _shared(shared), _items(items) {}
    bool Accepts(StructureEntity& structure) override;
    StorekeeperEntity& BuildContainer(StructureEntity& structure) override;

private:
    IContainerEntityFactory& _factory;
    const Databases::IContainerSettings& _settings;
    ::Shared::SharedContextProvider& _shared;
    Storekeeper::IStorekeeperItemsFactory& _items;
};

} // namespace Ecs::Structures
