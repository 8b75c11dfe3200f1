/*
 * Answers a structure's container request with a storekeeper entity. ContainerAddedSystem collects
 * the requests and passes each structure to the facade, which lets the first accepting builder
 * work, links the returned container and drops the request. The builders differ in where type,
 * size and content come from: constants, the request, the location preset or the station's cell
 * settings. Station chests and the motorcycle's boot share BuildStationLayout and are then filled
 * from stored data, so the layout has to exist before anything is loaded into it.
 */
#include "world/structures/containers/ContainerBuilders.h"

#include "ecs/Building/BuildingContext.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Structure/StructureMatcher.h"
#include "items/entities/containers/ContainerLoader.h"
#include "items/entities/containers/ItemRecordLoading.h"
#include "items/storekeeper/EAdvertiseType.h"
#include "persistence/dataservice/ILoadReport.h"
#include "persistence/saves/location/ILocationSaveDataProvider.h"
#include "persistence/saves/location/LocationSave.h"
#include "services/logging/D.h"
#include "world/structures/plan/PresetProviders.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <numeric>
#include <string>

namespace Ecs::Structures {

using Storekeeper::EContainerType;

namespace {

// Tests for the component before reading it, so a structure without one matches no kind.
bool IsKind(const StructureEntity& structure, EStructureType type) {
    return structure.hasStructure() && structure.structure().Type == type;
}

// A station whose type is not set yet matches none of the station builders, and its request stays.
bool IsStation(const StructureEntity& structure, ::Stations::EStationType type) {
    return IsKind(structure, EStructureType::Station) && structure.hasStationType() &&
           structure.stationType().Type == type;
}

std::string StationIdOf(const StructureEntity& structure) {
    return structure.hasStation() ? structure.station().Id.Value() : std::string();
}

constexpr std::int32_t StationMaxSize = 50;

} // namespace

std::int32_t SumOfQuantities(const std::vector<ContainerCell>& settings) {
    // Adds in 64 bits and clamps only the total: two cells of 2,000,000,000 make 4,000,000,000,
    // which becomes 2,147,483,647, while a negative total becomes 0.
    const std::int64_t sum =
        std::accumulate(settings.begin(), settings.end(), std::int64_t{0},
                        [](std::int64_t total, const ContainerCell& cell) { return total + cell.Quantity; });
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<std::int32_t>::max()));
}

void ContainerBuilderFacade::Build(StructureEntity& structure) {
    for (IContainerBuilder* builder : _builders) {
        if (!builder->Accepts(structure)) continue;
        StorekeeperEntity& container = builder->BuildContainer(structure);
        // The builder may have made several; the structure names the one it returned.
        structure.ReplaceContainer(container.container().Id);
        // Comes after the build because the stash, NPC and shelf builders read their type or size
        // from the request. Dropping it marks the request as served.
        structure.RemoveCreateContainer();
        return;
    }
}

ContainerAddedSystem::ContainerAddedSystem(const ContainerAddedSystemNeeds& needs, StructureContext& context)
    : AReactiveSystem(context.CreateCollector(StructureMatcher::CreateContainer())), Keeps(needs) {}

// The request may be gone by the time the collected entities are handled, and builders read it
// without a check.
bool ContainerAddedSystem::Filter(StructureEntity* entity) { return entity->hasCreateContainer(); }

void ContainerAddedSystem::React(std::vector<StructureEntity*>& entities) {
    for (StructureEntity* entity : entities) _facade.Build(*entity);
}

StorekeeperEntity& FixedContainerBuilder::BuildContainer(StructureEntity& structure) {
    // The request's own type and size are not read here; the constructor's values count, such as
    // size 0 for a loot box.
    return _factory.Create(structure, _type, _size, false);
}

// Each builder here tests for a different structure kind or station type, so their binding order
// does not decide between them. A new builder that overlaps one of them would make it matter.
bool ItemContainerBuilder::Accepts(StructureEntity& structure) { return IsKind(structure, EStructureType::Item); }
bool LootContainerBuilder::Accepts(StructureEntity& structure) { return IsKind(structure, EStructureType::Loot); }
bool LootboxContainerBuilder::Accepts(StructureEntity& structure) {
    return IsStation(structure, ::Stations::EStationType::Lootbox);
}
bool ResourceContainerBuilder::Accepts(StructureEntity& structure) {
    return IsKind(structure, EStructureType::Resource);
}
bool VehicleContainerBuilder::Accepts(StructureEntity& structure) {
    return IsStation(structure, ::Stations::EStationType::Vehicle);
}

bool StashContainerBuilder::Accepts(StructureEntity& structure) {
    return IsKind(structure, EStructureType::StashSlots);
}

StorekeeperEntity& StashContainerBuilder::BuildContainer(StructureEntity& structure) {
    // Only the size comes from the request; the type is fixed.
    return _factory.Create(structure, EContainerType::Stash, structure.createContainer().Size, false);
}

bool NpcStructureContainerBuilder::Accepts(StructureEntity& structure) {
    return IsKind(structure, EStructureType::Npc);
}

StorekeeperEntity& NpcStructureContainerBuilder::BuildContainer(StructureEntity& structure) {
    const auto& request = structure.createContainer();
    StorekeeperEntity& main = _factory.Create(structure, request.Type, request.Size, false);
    // The gear containers take their names from the structure, so an NPC named Guard gets
    // Guard#Fists, Guard#MeleeWeapon and Guard#RangedWeapon. The structure must have a name.
    const std::string& name = structure.name().Value;
    _factory.Create(structure, EContainerType::Fists, name + "#Fists", 1, 1, false);
    _factory.Create(structure, EContainerType::MeleeWeapon, name + "#MeleeWeapon", 1, 1, false);
    _factory.Create(structure, EContainerType::RangedWeapon, name + "#RangedWeapon", 1, 1, false);
    // The facade links only this one to the structure; the gear containers are told apart by type
    // and name.
    return main;
}

bool ShelfContainerBuilder::Accepts(StructureEntity& structure) { return IsKind(structure, EStructureType::Container); }

StorekeeperEntity& ShelfContainerBuilder::BuildContainer(StructureEntity& structure) {
    const auto& request = structure.createContainer();
    StorekeeperEntity& main = _factory.Create(structure, request.Type, request.Size, false);
    // Copied once at build time; nothing here carries over a later change on the structure.
    main.isContainerBlocked(structure.isContainerBlocked());
    if (!structure.hasAdvertiseType() || structure.advertiseType().Value != Storekeeper::EAdvertiseType::AdditionalLoot)
        return main;
    const auto* preset = _presets.GetLocationContainerPreset();
    const auto* row = preset != nullptr ? preset->GetContainer(structure.name().Value) : nullptr;
    // A missing preset, a missing row and a row without slots all mean no extra loot, and the
    // shelf itself is still built.
    if (row == nullptr || row->Slots.empty()) return main;
    StorekeeperEntity& advertise =
        _factory.CreateAdvertise(structure, structure.name().Value + ".Advertise", AdvertiseSize, false);
    auto slots = std::make_shared<std::vector<Lootbox::LootBoxId>>();
    slots->reserve(row->Slots.size());
    // Keeps just the loot box ids, in the row's order. Their number does not set the container's
    // size, which stays AdvertiseSize: three slots still go with a size of 5.
    for (const auto& slot : row->Slots) slots->push_back(slot.Id);
    advertise.AddSlots(std::move(slots));
    return main;
}

StorekeeperEntity& BuildStationLayout(IContainerEntityFactory& factory, const Databases::IContainerSettings& settings,
                                      StructureEntity& structure, EContainerType type) {
    // A missing row is logged by the table; the chest then has no cells at all.
    const std::vector<ContainerCell> cells = settings.Get(StationIdOf(structure));
    // Splits the row by cell type: plain cells give the size, all others travel with the container
    // as its cell settings.
    std::vector<ContainerCell> plain;
    auto special = std::make_shared<std::vector<ContainerCell>>();
    for (const ContainerCell& cell : cells) {
        (cell.Type == Ui::Organizers::EContainerCellType::Cell ? plain : *special).push_back(cell);
    }
    // Sums quantities, not rows: plain rows of 10 and 5 cells give a size of 15, whatever the
    // special rows hold.
    const std::int32_t size = SumOfQuantities(plain);
    StorekeeperEntity& container =
        factory.Create(structure, type, structure.name().Value + "#Container", size, StationMaxSize, true);
    container.AddAdvertiseType(Storekeeper::EAdvertiseType::Chest);
    // Added even when the list is empty, as StationContainerBuilder reads it without a check.
    container.AddCellSettings(std::move(special));
    return container;
}

bool StationContainerBuilder::Accepts(StructureEntity& structure) {
    return IsStation(structure, ::Stations::EStationType::Container);
}

StorekeeperEntity& StationContainerBuilder::BuildContainer(StructureEntity& structure) {
    StorekeeperEntity& container = BuildStationLayout(_factory, _settings, structure, EContainerType::Chest);
    const bool isPlayersChest = StationIdOf(structure) == ChestStationId;
    if (isPlayersChest) container.isSharedContainer(true);
    // Runs before the VIP test below, so that the test sees the container as the stored record
    // left it.
    RestoreBaseChest(structure, container);
    if (!isPlayersChest) return container;
    // Both signs are needed: a chest at the VIP stage that still has special cells is upgraded
    // again, and one without them that is not at that stage is upgraded too.
    const bool isAlreadyVip = structure.hasStage() && structure.stage().Value == EStructureStage::Vip &&
                              container.cellSettings().List->empty();
    // Only a bought VIP chest opens every cell; any other chest keeps its locked cells.
    if (_shared.Context().isChestVip() && !isAlreadyVip) _vip.OnUpgrade(structure, container);
    return container;
}

void StationContainerBuilder::RestoreBaseChest(StructureEntity& structure, StorekeeperEntity& container) {
    if (!structure.hasName() || !container.hasName()) return;
    // Only a structure whose name is also a building's counts as a piece of the base.
    if (GetEntityWithName(_buildings, structure.name().Value) == nullptr) return;
    const ::Saves::LocationSave* save = _location.GetSave();
    if (save == nullptr) return;
    // The record is found by the container's name, not the structure's. BuildStationLayout appends
    // #Container to the latter, so a changed suffix would no longer find chests stored under the
    // old name.
    if (const ::Saves::ContainerSave* record = save->GetContainer(container.name().Value))
        _loader.Load(container, *record);
}

bool MotorcycleContainerBuilder::Accepts(StructureEntity& structure) {
    return IsStation(structure, ::Stations::EStationType::Motorcycle);
}

StorekeeperEntity& MotorcycleContainerBuilder::BuildContainer(StructureEntity& structure) {
    StorekeeperEntity& container = BuildStationLayout(_factory, _settings, structure, EContainerType::Motorcycle);
    SharedEntity* motorcycle = _shared.Context().motorcycleEntity();
    // With no motorcycle or no stored inventory the boot is simply left as laid out.
    if (motorcycle != nullptr && motorcycle->hasInventory()) {
        // The pool is preferred where the container has one. A null array becomes an empty span
        // instead of being dereferenced.
        const auto& array = container.hasCellsPool() ? container.cellsPool().Array : container.cells().Array;
        const Zelk::Storekeeper::CellSpan cells =
            array ? Zelk::Storekeeper::CellSpan(*array) : Zelk::Storekeeper::CellSpan();
        // A stored cell outside the boot is passed over, so the rest still load.
        for (const ::Saves::ItemSaveEntry& entry : motorcycle->inventory().Items) {
            const Platform::Result<> loaded = ::Saves::LoadItemRecord(cells, entry, _items, _report);
            if (!loaded) {
                const std::string what = entry.Id.Value() + " in cell " + std::to_string(entry.Cell) + " of the boot";
                // A failed entry is logged and also reported as dropped, so the loss reaches the
                // load report; the loop then goes on with the next one.
                D::Error("[MotorcycleContainerBuilder] Passed over " + what + ": " + loaded.Error());
                _report.Dropped(what);
            }
        }
    }
    // Set on every path, also when nothing was loaded.
    container.isChanged(true);
    return container;
}

} // namespace Ecs::Structures
