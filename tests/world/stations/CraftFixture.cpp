// The station tests' headless base, wired once beside the fixture's header.

#include "world/stations/CraftFixture.h"

#include "character/Character.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/cells/TemporaryMessages.h"
#include "platform/ecs/EntityIndex.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/statistics/IStatistics.h"
#include "services/notifications/LocalNotifications.h"
#include "support/core/ManualTime.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/notifications/local/NotificationStack.h"
#include "world/stations/craft/BlueprintCraft.h"
#include "world/stations/craft/StationCraft.h"
#include "world/stations/databases/StationsDatabase.h"
#include "world/stations/queue/StationNotifications.h"
#include "world/stations/queue/StationQueueSystems.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace StationTests {

// The count goes only into `added`. The entity handed back is a new, blank one on each call, even
// for an item already stored, so tests read `added` and not the storage context.
StorageEntity& FakeStorage::Add(const ItemId& item, std::int32_t quantity) {
    added[item.Value()] += quantity;
    return *_context.CreateEntity();
}

// Throwing makes a test fail at once if the code under it starts to list the whole mailbox, which
// this fake does not model.
const Platform::Ecs::EntitySet<StorageEntity>& FakeStorage::GetAll() { throw std::logic_error("not used"); }

// The first match wins, so defining an id twice leaves the later entry unseen. The reference
// points into the `items` vector and holds only until the next Define, which may move the entries.
const Zelk::Storekeeper::Item& FakeItems::Get(const ItemId& id) const {
    for (const auto& item : items)
        if (item.Id == id) return item;
    throw std::out_of_range("no item " + id.Value());
}

bool FakeItems::Has(const ItemId& id) const {
    for (const auto& item : items)
        if (item.Id == id) return true;
    return false;
}

// Id and Type alone are set, the rest keeps the defaults of Item. The new entry is the last one,
// so a test can fill in more through `items.back()` right after the call.
void FakeItems::Define(const std::string& id, EItemType type) {
    Zelk::Storekeeper::Item item;
    item.Id = ItemId(id);
    item.Type = type;
    items.push_back(item);
}

// Members are built in the order written and destroyed in reverse, so this order is the wiring
// order: contexts, then the fakes over them, then the craft rules, then the station craft that
// takes those rules. A member moved above something it is given would be wired to an object not
// yet built.
struct BaseWorld::Impl {
    SharedContext shared;
    UmpireContext umpire;
    StorekeeperContext storekeeper;
    StructureContext structures;
    StorageContext storage;
    FakeInventory inventory;
    FakeStorage mailbox{storage};
    FakeGive give{inventory, mailbox};
    FakeItems items;
    CountingStatistics statistics;
    FakeDrawings drawings;
    Shared::SharedContextProvider sharedProvider{shared};
    Blueprints::BlueprintCraft craft{{inventory, mailbox, umpire, items, statistics, give, drawings}, sharedProvider};
    FakeClock clock;
    Support::Analytics::RecordingAnalyticsProvider sent;
    CoreTests::ManualTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    RecordingBoost boost;
    Ui::InventoryUi::TemporaryMessageRecorder messages;
    Stations::StationCraft stationCraft{{craft, storekeeper, clock, statistics, analytics, boost, messages, umpire},
                                        sharedProvider};
    Stations::StationsDatabaseAsset stationsAsset;
    TradeImplementation::Assets::ProductsDatabaseAsset products;
    Stations::StationsDatabase stations{{products}, stationsAsset};
    Support::Notifications::NotificationStack notifications{shared};
};

// `sheet` is missing from this list because it is a shared pointer of its own, not a reference
// into Impl; it stays null until the body fills it.
BaseWorld::BaseWorld()
    : _impl(std::make_unique<Impl>()), shared(_impl->shared), umpire(_impl->umpire), storekeeper(_impl->storekeeper),
      structures(_impl->structures), storage(_impl->storage), inventory(_impl->inventory), mailbox(_impl->mailbox),
      give(_impl->give), items(_impl->items), statistics(_impl->statistics), drawings(_impl->drawings),
      sharedProvider(_impl->sharedProvider), craft(_impl->craft), clock(_impl->clock), sent(_impl->sent),
      time(_impl->time), analytics(_impl->analytics), boost(_impl->boost), messages(_impl->messages),
      stationCraft(_impl->stationCraft), stationsAsset(_impl->stationsAsset), products(_impl->products),
      stations(_impl->stations), notifications(_impl->notifications) {
    // The indices are set up while these three contexts are still empty, ahead of the player and
    // the containers made below.
    umpire.InitializeEntityIndices();
    storekeeper.InitializeEntityIndices();
    structures.InitializeEntityIndices();
    // The flag comes first because the next lines ask for the player entity and use it without a
    // null check.
    umpire.isPlayer(true);
    UmpireEntity* player = umpire.playerEntity();
    player->AddId(Player);
    sheet = std::make_shared<Ecs::Umpire::Character>();
    // The sheet is shared with the player entity, so a test that writes `sheet->Level` changes the
    // level the rules see.
    sheet->Level = 3;
    player->AddCharacter(sheet);
    // Both containers carry the same owner id that the player was given above.
    for (auto type : {Ecs::Storekeeper::EContainerType::Pockets, Ecs::Storekeeper::EContainerType::Backpack}) {
        StorekeeperEntity* container = storekeeper.CreateEntity();
        container->AddOwner(Player);
        container->AddContainerType(type);
    }
    // The types matter to the craft rules: a Booster result is mailed, while a Consumable such as
    // the bandage goes to the player first.
    items.Define("Axe", EItemType::Tool);
    items.Define("Planks", EItemType::Resource);
    items.Define("Bandage", EItemType::Consumable);
    items.Define("Booster.Hammer", EItemType::Booster);
    // The mark starts lowered, so a test that finds it raised knows that its own steps raised it.
    Ecs::Shared::SharedContextExtensions::SetHudMark(shared, Ecs::Shared::EHudOrganizerButton::Storage, false);
}

// Defaulted here and not in the header, because the unique pointer needs the full Impl to delete
// it.
BaseWorld::~BaseWorld() = default;

UmpireEntity& BaseWorld::PlayerEntity() { return *umpire.playerEntity(); }

StructureEntity& BaseWorld::Station(const Stations::StationRef& definition, std::int32_t capacity, std::int32_t level) {
    StructureEntity* station = structures.CreateEntity();
    station->AddStation(definition->Id);
    station->AddStationType(definition->Type);
    station->AddStationLevel(level);
    station->AddBlueprints(std::make_shared<std::vector<Blueprints::BlueprintRef>>(definition->Blueprints));
    station->AddBlueprintQueueCapacity(capacity, capacity);
    // The queue starts empty but not null, since Queue dereferences it.
    station->AddBlueprintQueue(std::make_shared<std::vector<Stations::BlueprintQueueElement>>());
    stations.Add(definition->Id, definition);
    return *station;
}

// This is the station's own list, not a copy, so a test may edit it in place.
std::vector<Stations::BlueprintQueueElement>& BaseWorld::Queue(StructureEntity& station) {
    return *station.blueprintQueue().Queue;
}

} // namespace StationTests
