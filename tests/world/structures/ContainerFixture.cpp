// The container builders of the structure tests, wired once beside the fixture's header.

#include "ContainerFixture.h"

#include "core/ids/InstanceIdGenerator.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/ContextProviders.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/builders/ItemsContextFactory.h"
#include "items/entities/containers/ContainerLoader.h"
#include "platform/ecs/EntityIndex.h"
#include "support/persistence/MemoryDataService.h"
#include "world/structures/containers/ContainerBuilders.h"
#include "world/structures/containers/ContainerEntityFactory.h"

#include <algorithm>
#include <vector>

namespace StructuresTest {

namespace {

// The game's item factory over the test's fake item entities.
class TestItemsFactory final : public Ecs::Storekeeper::IStorekeeperItemsFactory {
public:
    // Keeps only a reference; the fake item entities belong to the fixture's world, which outlives
    // the Impl that holds this factory.
    explicit TestItemsFactory(Support::Items::FakeItemEntities& items) : _items(items) {}
    ItemsEntity& Create(const Zelk::Storekeeper::ItemId& id) override { return _items.Make(id); }

private:
    Support::Items::FakeItemEntities& _items;
};

// The stations' VIP upgrade, as far as the builders reach it: the cells open, the stage turns VIP.
class VipUpgrade final : public Ecs::Structures::IVipChestUnlockCells {
public:
    explicit VipUpgrade(const Ecs::Databases::IContainerSettings& settings) : _settings(settings) {}
    // The structure must have its station component, because the new size is taken from the
    // settings under the station's id. The cell settings are replaced by an empty list, not
    // removed, so Describe still prints brackets for them, as " []".
    void OnUpgrade(StructureEntity& structure, StorekeeperEntity& container) override {
        container.ReplaceResize(Ecs::Structures::SumOfQuantities(_settings.Get(structure.station().Id.Value())));
        container.ReplaceCellSettings(std::make_shared<std::vector<Ecs::ContainerCell>>());
        structure.ReplaceStage(Ecs::Structures::EStructureStage::Vip);
    }

private:
    const Ecs::Databases::IContainerSettings& _settings;
};

} // namespace

// Members are constructed in declaration order, whatever the order of the initializer list, so
// each one must stand below everything its constructor uses. The container factory therefore
// precedes the builders, the facade follows them all, and the system comes last.
struct ContainerFixture::Impl {
    // The fixture is still under construction here. Its world, structures, settings, presets and
    // location are ready, but its public references, such as items, factory and buildings, are not
    // bound until this constructor returns and must not be used.
    explicit Impl(ContainerFixture& f)
        : items(f.world.itemFactory), factory(f.world.factory), vip(f.settings),
          motorcycleBuilder(factory, f.settings, shared, items, report), shelfBuilder(factory, f.presets),
          loader(items, report), stationBuilder(factory, f.settings, shared, vip, buildings, f.location, loader),
          added({facade}, f.structures) {}

    SharedContext sharedContext;
    ::Shared::SharedContextProvider shared{sharedContext};
    TestItemsFactory items;
    // What the loaders pass over of a record.
    Support::Persistence::MemoryDataService report;
    Ecs::Structures::ContainerEntityFactory factory;
    VipUpgrade vip;
    Ecs::Structures::ItemContainerBuilder itemBuilder{factory};
    Ecs::Structures::LootContainerBuilder lootBuilder{factory};
    Ecs::Structures::LootboxContainerBuilder lootboxBuilder{factory};
    Ecs::Structures::MotorcycleContainerBuilder motorcycleBuilder;
    Ecs::Structures::NpcStructureContainerBuilder npcBuilder{factory};
    Ecs::Structures::ShelfContainerBuilder shelfBuilder;
    Ecs::Structures::ResourceContainerBuilder resourceBuilder{factory};
    Ecs::Structures::StashContainerBuilder stashBuilder{factory};
    // The station builder takes both the building context and the loader, so these two stay above
    // it.
    BuildingContext buildings;
    Saves::ContainerLoader loader;
    Ecs::Structures::StationContainerBuilder stationBuilder;
    Ecs::Structures::VehicleContainerBuilder vehicleBuilder{factory};
    // Holds pointers to the builders declared above. A new builder needs its member placed before
    // the facade and its address added to this list, or requests never reach it.
    Ecs::Structures::ContainerBuilderFacade facade{
        {{&itemBuilder, &lootBuilder, &lootboxBuilder, &motorcycleBuilder, &npcBuilder, &shelfBuilder, &resourceBuilder,
          &stashBuilder, &stationBuilder, &vehicleBuilder}}};
    Ecs::Structures::ContainerAddedSystem added;
};

// Impl is made first, then the public references are bound to its parts; this works because the
// header declares _impl ahead of them. The indices are set up before a test can create an entity
// in these contexts.
ContainerFixture::ContainerFixture()
    : _impl(std::make_unique<Impl>(*this)), sharedContext(_impl->sharedContext), shared(_impl->shared),
      items(_impl->items), factory(_impl->factory), buildings(_impl->buildings), added(_impl->added) {
    structures.InitializeEntityIndices();
    sharedContext.InitializeEntityIndices();
    buildings.InitializeEntityIndices();
}

// Defined here because the unique_ptr can only destroy Impl where its type is complete; the header
// merely declares it.
ContainerFixture::~ContainerFixture() = default;

// Each call draws a new instance id, even for a repeated name. That id is what Describe uses to
// find the containers the structure owns.
StructureEntity& ContainerFixture::Structure(const std::string& name, Ecs::Structures::EStructureType type) {
    StructureEntity& entity = *structures.CreateEntity();
    entity.AddName(name);
    entity.AddId(Gaming::InstanceIdGenerator::GetNext());
    entity.AddStructure(type);
    return entity;
}

// Leaves only a request on the structure. The container appears once the test runs the added
// system.
StructureEntity& ContainerFixture::Request(const std::string& name, Ecs::Structures::EStructureType type,
                                           Ecs::Storekeeper::EContainerType containerType, std::int32_t size) {
    StructureEntity& entity = Structure(name, type);
    entity.AddCreateContainer(containerType, size);
    return entity;
}

// The request is always for a Station container. The station id matters as well, since the VIP
// upgrade looks up its cell settings by it.
StructureEntity& ContainerFixture::Station(const std::string& name, Stations::EStationType stationType,
                                           const std::string& id, std::int32_t size) {
    StructureEntity& entity = Structure(name, Ecs::Structures::EStructureType::Station);
    entity.AddStationType(stationType);
    entity.AddStation(Stations::StationId(id));
    entity.AddCreateContainer(Ecs::Storekeeper::EContainerType::Station, size);
    return entity;
}

StorekeeperEntity* ContainerFixture::Named(const std::string& name) {
    return GetEntityWithName(world.storekeeper, name);
}

std::string ContainerFixture::Describe(StructureEntity& structure) {
    std::vector<StorekeeperEntity*> owned;
    // Copied into a vector so that the containers can be sorted; the order of the owner lookup is
    // not relied on.
    for (StorekeeperEntity* container : GetEntitiesWithOwner(world.storekeeper, structure.id().Value))
        owned.push_back(container);
    // Ids are compared as numbers, which keeps the text stable from run to run and puts 9 before
    // 10.
    std::sort(owned.begin(), owned.end(), [](StorekeeperEntity* a, StorekeeperEntity* b) {
        return static_cast<std::int32_t>(a->container().Id) < static_cast<std::int32_t>(b->container().Id);
    });
    std::string text;
    for (StorekeeperEntity* container : owned) {
        if (!text.empty()) text += "; ";
        text += container->name().Value + " " + Ecs::Storekeeper::ToString(container->containerType().Value) + " " +
                std::to_string(container->cells().Array->size());
        // Ten visible cells with a pool of twelve read "10/12"; without a pool only "10" is
        // written.
        if (container->hasCellsPool()) text += "/" + std::to_string(container->cellsPool().Array->size());
        if (container->hasCellSettings()) {
            text += " [";
            // Entries follow each other without a separator, so a type A of 2 and a type B of 1
            // read "[A:2B:1]".
            for (const auto& cell : *container->cellSettings().List)
                text += Ui::Organizers::ToString(cell.Type) + ":" + std::to_string(cell.Quantity);
            text += "]";
        }
    }
    if (structure.hasContainer()) {
        // The link is resolved through the container id, apart from ownership. An id that matches
        // no container prints "?" instead of failing.
        StorekeeperEntity* linked = GetEntityWithContainer(world.storekeeper, structure.container().Id);
        text += " -> " + (linked != nullptr ? linked->name().Value : std::string("?"));
    }
    // The leading space is left out when nothing precedes it, so a structure with only a request
    // reads exactly "request".
    if (structure.hasCreateContainer()) text += text.empty() ? "request" : " request";
    return text;
}

} // namespace StructuresTest
