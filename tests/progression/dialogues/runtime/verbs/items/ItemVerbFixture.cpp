/*
 * Supplies what the item verbs work on: inventories, ground drops, gifts and statistics that keep
 * plain counts and text lines, a small set of blueprints, stations and quests, and a world with
 * one player. Where room is limited, a quantity is taken whole or not at all, and the part that
 * did not fit can be followed into the drops or the mailbox. World also listens on its bus and
 * keeps each ItemsSignal in shown, so a test can run a verb and read its effects afterwards.
 */
#include "ItemVerbFixture.h"

#include <algorithm>
#include <utility>

namespace ItemVerbTests {

// All or nothing. With room 5, adding 3 stores them and leaves room 2; adding 3 more stores none
// and reports 3 left over.
Ecs::Storekeeper::AddResult CountingInventory::Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    // Recorded before the room is checked, so a refused add appears in calls too.
    calls.push_back("Add " + item.Value() + " " + std::to_string(quantity));
    if (quantity > room) return {item, quantity};
    room -= quantity;
    counts[item.Value()] += quantity;
    return {item, 0};
}
void CountingInventory::Remove(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    calls.push_back("Remove " + item.Value() + " " + std::to_string(quantity));
    // Takes at most what is there: removing 5 from 2 leaves 0, never a negative count. An unknown
    // item gets a row with 0, which Count reports just as it does a missing row.
    counts[item.Value()] -= std::min(quantity, counts[item.Value()]);
}
std::int32_t CountingInventory::Count(const Zelk::Storekeeper::ItemId& item) {
    const auto found = counts.find(item.Value());
    return found == counts.end() ? 0 : found->second;
}
bool CountingInventory::Has(const Zelk::Storekeeper::ItemId& item) { return Count(item) > 0; }
// Does not look at room; only Add does, so a shortage shows up in the result of Add.
bool CountingInventory::IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) { return true; }
Zelk::Storekeeper::ItemInstanceId CountingInventory::Find(const Zelk::Storekeeper::ItemId&) { return {}; }

void GroundDrops::Drop(const Ecs::Storekeeper::AddResult& left) {
    // A result with nothing left over leaves no entry, so dropped lists only real leftovers, such
    // as "Wood 3".
    if (!left.Fits()) dropped.push_back(left.Item.Value() + " " + std::to_string(left.Left));
}

void CountingTradeInventory::Add(const Trade::TradeItemId& id, std::int32_t quantity) {
    counts[id.Value()] += quantity;
}
void CountingTradeInventory::Remove(const Trade::TradeItemId& id, std::int32_t quantity) {
    counts[id.Value()] -= quantity;
}
void CountingTradeInventory::Set(const Trade::TradeItemId& id, std::int32_t quantity) { counts[id.Value()] = quantity; }
std::int32_t CountingTradeInventory::Count(const Trade::TradeItemId& id) const {
    const auto found = counts.find(id.Value());
    return found == counts.end() ? 0 : found->second;
}
bool CountingTradeInventory::Has(const Trade::TradeItemId& id) const { return counts.contains(id.Value()); }
std::vector<std::pair<Trade::TradeItemId, std::int32_t>> CountingTradeInventory::Items() const { return {}; }

// The whole gift goes either to the pocket or to the mailbox and is never split. The result is
// true only for the pocket, and a mailed gift uses up no room.
bool PocketAndMailbox::Give(InstanceId receiver, const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    const std::string gift = receiver.ToString() + " " + item.Value() + " " + std::to_string(quantity);
    if (quantity > room) {
        mailbox.push_back(gift);
        return false;
    }
    room -= quantity;
    pocket.push_back(gift);
    return true;
}
bool PocketAndMailbox::GiveToPlayer(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) {
    // Shares its room and lists with gifts to others; only the receiver at the start of the line
    // differs.
    return Give(PlayerId, item, quantity);
}

void CountedStatistics::IncrementValue(const std::string& key, double value) {
    // The fraction is cut off before adding, so 2.9 raises the count by 2.
    counts[key] += static_cast<std::int32_t>(value);
}
Zelk::Statistics::StatisticsEntry CountedStatistics::GetEntry(const std::string& key) const {
    Zelk::Statistics::StatisticsEntry entry;
    const auto found = counts.find(key);
    // A key that was never counted gives an entry as it was constructed, not an error.
    if (found != counts.end()) entry.Count = found->second;
    return entry;
}

Blueprints::BlueprintRef MakeBlueprint(const std::string& id, std::vector<std::vector<Blueprints::Ingredient>> levels) {
    auto blueprint = std::make_shared<Blueprints::Blueprint>();
    blueprint->Id = Blueprints::BlueprintId(id);
    for (auto& ingredients : levels) {
        Blueprints::BlueprintEntry entry;
        entry.Ingredients = std::move(ingredients);
        Blueprints::RangeIngredient result;
        // The number is the count of levels added so far, read before this one is appended: the
        // first level of "Blueprint.Axe" yields "Blueprint.Axe.Result0", the second
        // "Blueprint.Axe.Result1".
        result.Item = Zelk::Storekeeper::ItemId(id + ".Result" + std::to_string(blueprint->Levels.size()));
        result.Quantity = 1;
        result.Max = 1;
        entry.Result.push_back(result); // the tables refuse a level without a result
        blueprint->Levels.push_back(std::move(entry));
    }
    return blueprint;
}

Blueprints::Ingredient Item(const std::string& id, std::int32_t quantity) {
    return {Zelk::Storekeeper::ItemId(id), quantity};
}

Tables::Tables() {
    // Two levels with different ingredients, so a test can tell which level was read: Wood and
    // Stone for the first, Iron for the second.
    axe = MakeBlueprint("Blueprint.Axe", {{Item("Wood", 2), Item("Stone", 1)}, {Item("Iron", 5)}});
    rope = MakeBlueprint("Blueprint.Rope", {{Item("Fiber", 3)}});
    auto workbench = std::make_shared<Stations::Station>();
    workbench->Id = Stations::StationId("Station.Workbench");
    // Only the axe belongs to the workbench; the rope is in no station of these tables.
    workbench->Blueprints = {axe};
    stationAsset.Stations = {workbench};

    Ecs::Quests::Quest quest;
    quest.Id = Ecs::Quests::QuestId("Quest.Gate");
    quest.Rewards = {Item("Coins", 50), Item("Experience", 10), Item("Wood", 4)};
    quests.Quests.push_back(quest);
}

World::World() {
    structures.InitializeEntityIndices();
    umpire.InitializeEntityIndices();
    UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, Ecs::Umpire::Character{});
    // This flag is what Player() relies on to find the entity, so it must be set on one before
    // that method is used.
    player.isPlayer(true);
    player.AddId(PlayerId);
    bus.DeclareSignal<Dialogs::ItemsSignal>();
    // The listener keeps a pointer to this World, so the object has to stay where it was built for
    // as long as the subscription lasts.
    token =
        bus.Subscribe<Dialogs::ItemsSignal>([this](const Dialogs::ItemsSignal& signal) { shown.push_back(signal); });
}
World::~World() = default;

StructureEntity& World::Station(const std::string& station, std::optional<std::int32_t> level, bool built) {
    StructureEntity& entity = *structures.CreateEntity();
    entity.AddStation(Stations::StationId(station));
    // Without a level the component is not added at all, which is a different state from a station
    // at level 0.
    if (level) entity.AddStationLevel(*level);
    entity.isBuilt(built);
    return entity;
}

// Dereferences without a check, relying on the player that the constructor created.
UmpireEntity& World::Player() { return *umpire.playerEntity(); }

} // namespace ItemVerbTests
