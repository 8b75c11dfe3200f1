#pragma once

// A structure's containers in miniature: the Structure context beside the item layer's containers,
// the container factory and every builder in binding order behind the facade and its system.

#include "ContextsFixture.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/ContainerLoader.h"
#include "persistence/saves/location/ILocationSaveDataProvider.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/core/LogSink.h"
#include "platform/ecs/EntityIndex.h"
#include "startup/inventory/ContainerSettings.h"
#include "support/items/ContainerWorld.h"
#include "world/structures/containers/ContainerBuilders.h"
#include "world/structures/plan/PresetProviders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace StructuresTest {

// The game's item factory over the test's fake item entities.
class TestItemsFactory final : public Ecs::Storekeeper::IStorekeeperItemsFactory {
public:
    explicit TestItemsFactory(Support::Items::FakeItemEntities& items) : _items(items) {}
    ItemsEntity& Create(const Zelk::Storekeeper::ItemId& id) override { return _items.Make(id); }

private:
    Support::Items::FakeItemEntities& _items;
};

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
    ContainerFixture() {
        structures.InitializeEntityIndices();
        sharedContext.InitializeEntityIndices();
        buildings.InitializeEntityIndices();
    }

    StructureEntity& Structure(const std::string& name, Ecs::Structures::EStructureType type) {
        StructureEntity& entity = *structures.CreateEntity();
        entity.AddName(name);
        entity.AddId(Gaming::InstanceIdGenerator::GetNext());
        entity.AddStructure(type);
        return entity;
    }

    StructureEntity& Request(const std::string& name, Ecs::Structures::EStructureType type,
                             Ecs::Storekeeper::EContainerType containerType, std::int32_t size) {
        StructureEntity& entity = Structure(name, type);
        entity.AddCreateContainer(containerType, size);
        return entity;
    }

    StructureEntity& Station(const std::string& name, Stations::EStationType stationType, const std::string& id,
                             std::int32_t size) {
        StructureEntity& entity = Structure(name, Ecs::Structures::EStructureType::Station);
        entity.AddStationType(stationType);
        entity.AddStation(Stations::StationId(id));
        entity.AddCreateContainer(Ecs::Storekeeper::EContainerType::Station, size);
        return entity;
    }

    StorekeeperEntity* Named(const std::string& name) { return GetEntityWithName(world.storekeeper, name); }

    // "name type visible[/pool] [settings]" per container the structure owns, by container id, and
    // which one the structure names; "request" while its request stays.
    std::string Describe(StructureEntity& structure) {
        std::vector<StorekeeperEntity*> owned;
        for (StorekeeperEntity* container : GetEntitiesWithOwner(world.storekeeper, structure.id().Value))
            owned.push_back(container);
        std::sort(owned.begin(), owned.end(), [](StorekeeperEntity* a, StorekeeperEntity* b) {
            return static_cast<std::int32_t>(a->container().Id) < static_cast<std::int32_t>(b->container().Id);
        });
        std::string text;
        for (StorekeeperEntity* container : owned) {
            if (!text.empty()) text += "; ";
            text += container->name().Value + " " + Ecs::Storekeeper::ToString(container->containerType().Value) + " " +
                    std::to_string(container->cells().Array->size());
            if (container->hasCellsPool()) text += "/" + std::to_string(container->cellsPool().Array->size());
            if (container->hasCellSettings()) {
                text += " [";
                for (const auto& cell : *container->cellSettings().List)
                    text += Ui::Organizers::ToString(cell.Type) + ":" + std::to_string(cell.Quantity);
                text += "]";
            }
        }
        if (structure.hasContainer()) {
            StorekeeperEntity* linked = GetEntityWithContainer(world.storekeeper, structure.container().Id);
            text += " -> " + (linked != nullptr ? linked->name().Value : std::string("?"));
        }
        if (structure.hasCreateContainer()) text += text.empty() ? "request" : " request";
        return text;
    }

    Support::Items::EntityContainerWorld world;
    StructureContext structures;
    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    Ecs::Databases::ContainerSettings settings;
    TestContainerPresets presets;
    TestItemsFactory items{world.itemFactory};
    Ecs::Structures::ContainerEntityFactory factory{world.factory};
    Ecs::Structures::VipChestUnlockCellsProcessor vip{settings};
    Ecs::Structures::ItemContainerBuilder itemBuilder{factory};
    Ecs::Structures::LootContainerBuilder lootBuilder{factory};
    Ecs::Structures::LootboxContainerBuilder lootboxBuilder{factory};
    Ecs::Structures::MotorcycleContainerBuilder motorcycleBuilder{factory, settings, shared, items};
    Ecs::Structures::NpcStructureContainerBuilder npcBuilder{factory};
    Ecs::Structures::ShelfContainerBuilder shelfBuilder{factory, presets};
    Ecs::Structures::ResourceContainerBuilder resourceBuilder{factory};
    Ecs::Structures::StashContainerBuilder stashBuilder{factory};
    BuildingContext buildings;
    TestLocationSave location;
    Saves::ContainerLoader loader{items};
    Ecs::Structures::StationContainerBuilder stationBuilder{factory,   settings, shared, vip,
                                                            buildings, location, loader};
    Ecs::Structures::VehicleContainerBuilder vehicleBuilder{factory};
    Ecs::Structures::ContainerBuilderFacade facade{{&itemBuilder, &lootBuilder, &lootboxBuilder, &motorcycleBuilder,
                                                    &npcBuilder, &shelfBuilder, &resourceBuilder, &stashBuilder,
                                                    &stationBuilder, &vehicleBuilder}};
    Ecs::Structures::ContainerAddedSystem added{structures, facade};
    Platform::LogCapture logs;
};

} // namespace StructuresTest
