/*
 * Turns the backpack lost at death into a stored record, and that record back into a structure
 * that can be looted. At death PlayerCorpseCreateProcessor has the record written and then takes
 * the items from the player. On entering a location, CreatePlayerCorpseProcessor builds the
 * structure if the record's map matches and puts a container request on it, which
 * PlayerCorpseContainerBuilder answers with a filled container. Changes to that container come
 * back through PlayerCorpseUpdateSystem, which rewrites or deletes the record. The steps hand the
 * corpse on through the single CorpseSave::Key entry.
 */
#include "persistence/saves/corpse/PlayerCorpse.h"

#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Storekeeper/StorekeeperMatcher.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/cells/EntityCells.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/logging/D.h"
#include "ui/hud/radar/keys/RadarIconId.h"
#include "world/structures/keys/EStructureType.h"

#include <string>
#include <utility>

namespace Saves {

namespace {

using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::StorekeeperContextExtension;
using Zelk::Storekeeper::ICell;

constexpr const char* Outdoor = "Outdoor";

// The items of the container's non-empty cells, numbered by the cell's index or, when first is
// given, from it on.
void AppendCells(std::vector<ItemSaveEntry>& items, const StorekeeperEntity& container, std::int32_t* next) {
    if (!container.hasCells() || !container.cells().Array) return;
    for (const auto& cell : *container.cells().Array) {
        if (!cell || cell->IsEmpty()) continue;
        const ItemsEntity* item = Ecs::Storekeeper::Cells::ItemOf(*cell);
        if (item == nullptr) continue;
        // With items in cells 0 and 2, a counter starting at 1 gives 1 and 2 and closes the gap;
        // without a counter they keep 0 and 2.
        const std::int32_t index = next != nullptr ? (*next)++ : cell->Index();
        items.push_back(ItemSaveEntry::Create(index, EContainerType::PlayerCorpse, *item));
    }
}

} // namespace

void PlayerCorpseSaveProcessor::CreateCorpse(StorekeeperEntity* backpack, const ICell& backpackCell) {
    CorpseSave corpse;
    const ItemsEntity* bag = Ecs::Storekeeper::Cells::ItemOf(backpackCell);
    // Thrown before anything is stored, so an earlier record stays as it was.
    if (bag == nullptr) throw Platform::Exception("[PlayerCorpseSaveProcessor] The backpack cell holds no item");
    corpse.Items.push_back(ItemSaveEntry::Create(0, EContainerType::PlayerCorpse, *bag));
    std::int32_t next = 1;
    // Without a backpack container the corpse still holds the bag itself, as entry 0.
    if (backpack != nullptr) AppendCells(corpse.Items, *backpack, &next);

    SharedContext& shared = _shared.Context();
    // The scene, parent and position are filled in only as far as they are known; a missing one
    // keeps its default and does not stop the corpse from being stored.
    if (shared.hasLocationScene()) corpse.Map = shared.locationScene().Current.Value();
    if (GameEntity* player = _game.playerEntity()) {
        if (player->hasCoordinate()) {
            const StructureEntity* parent = GetEntityWithId(_structures, player->coordinate().Current);
            // The parent is kept by name, not by id, because BuildCorpse looks the structure up by
            // name.
            if (parent != nullptr && parent->hasName()) corpse.Parent = parent->name().Value;
        }
        if (player->hasPosition()) {
            const Platform::Vector3& position = player->position().Vector;
            corpse.Position = {position.x, position.y, position.z};
        }
    }
    corpse.Timestamp = _clock.Timestamp();
    _dataService.SetObject(CorpseSave::Key, corpse);
}

void PlayerCorpseSaveProcessor::RefreshCorpse(StorekeeperEntity& container) {
    // Once the record is deleted, further changes to the container do not bring it back.
    if (!_dataService.Has(CorpseSave::Key)) return;
    std::vector<ItemSaveEntry> items;
    AppendCells(items, container, nullptr);
    // A container with nothing left is empty whether or not its Empty flag has caught up yet.
    if (container.isEmpty() || items.empty()) {
        // Deleting comes before the read, so an emptied container removes even a record that could
        // not be read.
        _dataService.Delete(CorpseSave::Key);
        return;
    }
    CorpseSave corpse;
    try {
        corpse = _dataService.GetObject<CorpseSave>(CorpseSave::Key, CorpseSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[PlayerCorpseSaveProcessor]",
                 std::string("Can't read the record [") + CorpseSave::Key + "]: " + error.what());
        KeepTextBackup(_dataService, CorpseSave::Key);
        // Leaves before SetObject, which would otherwise replace the unreadable record with one
        // that has a default map and position.
        return;
    }
    // Only the items are replaced; map, parent, position and timestamp stay as written at death.
    corpse.Items = std::move(items);
    _dataService.SetObject(CorpseSave::Key, corpse);
}

void PlayerCorpseCreateProcessor::Process() {
    // A death that leaves no corpse does not raise the counter.
    if (Save()) _statistics.IncrementValue(LostCounter, 1);
}

bool PlayerCorpseCreateProcessor::Save() {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasId()) return false;
    const InstanceId owner = player->id().Value;
    // Comes before the spine checks, whose early returns would otherwise leave the pockets full.
    if (StorekeeperEntity* pockets =
            StorekeeperContextExtension::FindContainer(_storekeeper, owner, EContainerType::Pockets))
        StorekeeperContextExtension::Clear(*pockets);

    StorekeeperEntity* spine = StorekeeperContextExtension::FindContainer(_storekeeper, owner, EContainerType::Spine);
    if (spine == nullptr || spine->isEmpty() || !spine->hasCells() || !spine->cells().Array ||
        spine->cells().Array->empty())
        return false;
    // Only the first spine cell is looked at; it is the one that holds the worn bag.
    ICell& cell = *spine->cells().Array->front();
    if (cell.IsEmpty()) return false;
    const ItemsEntity* bag = GetEntityWithItemInstanceId(_items, cell.Item());
    // A bag marked as not lost at death stays on the player, and so does the content of the
    // backpack.
    if (bag == nullptr || bag->isNotLostAtDeath()) return false;

    StorekeeperEntity* backpack =
        StorekeeperContextExtension::FindContainer(_storekeeper, owner, EContainerType::Backpack);
    // The record must be written first: it reads the items from the very cell and container that
    // the next two steps empty.
    _corpses.CreateCorpse(backpack, cell);
    cell.Remove(1);
    if (backpack != nullptr) StorekeeperContextExtension::Clear(*backpack);
    return true;
}

PlayerCorpseUpdateSystem::PlayerCorpseUpdateSystem(const PlayerCorpseUpdateSystemNeeds& needs,
                                                   StorekeeperContext& storekeeper)
    : AReactiveSystem(storekeeper.CreateCollector(StorekeeperMatcher::Changed())), Keeps(needs) {}

bool PlayerCorpseUpdateSystem::Filter(StorekeeperEntity* entity) {
    // Other containers raise Changed too; letting them through would write their items into the
    // corpse's record.
    return entity->isChanged() && entity->hasContainerType() &&
           entity->containerType().Value == EContainerType::PlayerCorpse;
}

void PlayerCorpseUpdateSystem::React(std::vector<StorekeeperEntity*>& entities) {
    for (StorekeeperEntity* container : entities) _corpses.RefreshCorpse(*container);
}

// The location's save is not needed, as the corpse has its own record; a first run and a return
// therefore take the same path.
void CreatePlayerCorpseProcessor::Load(const LocationSave&) { Build(); }

void CreatePlayerCorpseProcessor::Build() {
    _build = BuildCorpse();
    // Ties the build to this object's cancellation source, since the build may still be waiting
    // when the call returns.
    _build.Own(_lifetime.Token());
}

// Gives nothing for a missing record, one without items and one that cannot be read, so the caller
// has a single case to check.
std::optional<CorpseSave> CreatePlayerCorpseProcessor::ReadCorpse() {
    if (!_dataService.Has(CorpseSave::Key)) return std::nullopt;
    try {
        CorpseSave corpse = _dataService.GetObject<CorpseSave>(CorpseSave::Key, CorpseSave{});
        if (corpse.Items.empty()) return std::nullopt;
        return corpse;
    } catch (const Platform::DataException& error) {
        // The record stays as it is: nothing is built of it.
        D::Error("[CreatePlayerCorpseProcessor]",
                 std::string("Can't read the record [") + CorpseSave::Key + "]: " + error.what());
        return std::nullopt;
    }
}

Platform::Tasks::Task<> CreatePlayerCorpseProcessor::BuildCorpse() {
    const std::optional<CorpseSave> corpse = ReadCorpse();
    if (!corpse) co_return;
    SharedContext& shared = _shared.Context();
    const std::string current = shared.hasLocationScene() ? shared.locationScene().Current.Value() : std::string();
    // A corpse of another location is left in the store, ready for a visit there.
    if (corpse->Map != current) co_return;

    StructureEntity* parent = GetEntityWithName(_structures, corpse->Parent);
    if (parent == nullptr) {
        parent = GetEntityWithName(_structures, Outdoor);
        if (parent == nullptr) {
            throw Platform::Exception("[CreatePlayerCorpseProcessor] Neither [" + corpse->Parent +
                                      "] nor [Outdoor] is a structure of " + current + ": " + corpse->ToString());
        }
        D::Warning("[CreatePlayerCorpseProcessor]", "No structure named [" + corpse->Parent +
                                                        "]: the corpse is built under [Outdoor]. " +
                                                        corpse->ToString());
    }
    const Platform::Vector3 position{corpse->Position.x, corpse->Position.y, corpse->Position.z};
    // The container request and the radar icon go on the finished structure, so the build is
    // awaited first.
    StructureEntity* built = co_await _builder.Instantiate(parent->id().Value, TemplateKey, TemplateKey, position);
    built->ReplaceCreateContainer(EContainerType::PlayerCorpse, static_cast<std::int32_t>(corpse->Items.size()));
    built->ReplaceRadarIcon(Ecs::Radar::RadarIconId(std::string(RadarIcon)));
}

bool PlayerCorpseContainerBuilder::Accepts(StructureEntity& structure) {
    return structure.hasStructure() && structure.structure().Type == Ecs::Structures::EStructureType::Corpse;
}

StorekeeperEntity& PlayerCorpseContainerBuilder::BuildContainer(StructureEntity& structure) {
    const auto& request = structure.createContainer();
    CorpseSave corpse;
    try {
        // Read again here, because the request carries only a type and a size, not the items. If
        // reading fails, the corpse keeps its defaults and a container is still returned.
        corpse = _dataService.GetObject<CorpseSave>(CorpseSave::Key, CorpseSave{});
    } catch (const Platform::DataException& error) {
        D::Error("[PlayerCorpseContainerBuilder]",
                 std::string("Can't read the record [") + CorpseSave::Key + "]: " + error.what());
    }
    // Counted from the record just read, not taken from the request: a bag and three items give
    // four cells.
    const auto size = static_cast<std::int32_t>(corpse.Items.size());
    StorekeeperEntity& container = _factory.Create(structure, request.Type, size, false);
    _loader.RestoreContainer(corpse.Items, container);
    return container;
}

} // namespace Saves
