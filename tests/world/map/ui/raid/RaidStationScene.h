/*
 * Builds a raid queue, a station and its fuel tank as entities, then hands the panel model the
 * contexts, the stacks and a few recording fakes. A test adds camps and canisters, drives the
 * model or a screen over it, and reads the outcome from the entities, the tank or the lists the
 * fakes keep. The processor and the refill only note what was asked of them, and the purchaser
 * calls back before Buy returns, with the result the test has set. Many members are built from
 * earlier ones, so their order of declaration matters.
 */
#pragma once

// The raid station's model and processors over real contexts and a real tank: a queue with one
// raid of up to three camps, the station's Structure entity and its container, the canisters the
// player carries, a product table and a purchaser that answers as the test says.

#include "economy/store/IProductPurchaser.h"
#include "economy/store/IStore.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Contexts.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidContext.h"
#include "ecs/Raid/RaidEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "items/storekeeper/StackManipulator.h"
#include "platform/di/SignalBus.h"
#include "progression/raids/RaidPanelPresenter.h"
#include "support/items/ContainerWorld.h"
#include "support/items/FakeItems.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/ui/framework/popups/PricedProduct.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "world/map/ui/raid/RaidPanelModel.h"
#include "world/map/ui/raid/RaidProcessors.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace RaidTests {

using Zelk::Storekeeper::ItemId;
using Zelk::Storekeeper::ItemInstanceId;

// Canisters and the like held by id and count.
class Carried final : public Ecs::Storekeeper::IPlayerInventoryAndChest {
public:
    // Answers with the full quantity but leaves the held counts as they were; a test that needs
    // canisters writes them to `held` itself.
    Ecs::Storekeeper::AddResult Add(const ItemId& item, std::int32_t quantity) override { return {item, quantity}; }
    // Has no floor: removing 2 of an id not yet held creates the entry at 0 and leaves it at -2.
    void Remove(const ItemId& item, std::int32_t quantity) override { held[item.Value()] -= quantity; }
    // Uses find and not the index operator, so that asking for an unknown id answers 0 without
    // adding an entry.
    std::int32_t Count(const ItemId& item) override {
        const auto found = held.find(item.Value());
        return found == held.end() ? 0 : found->second;
    }
    bool Has(const ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const ItemId&, std::int32_t) override { return true; }
    // Only counts are kept, so there is no instance to name and the answer is None even for an id
    // that is held.
    ItemInstanceId Find(const ItemId&) override { return ItemInstanceId::None(); }
    bool HasCloth(Ecs::Shared::ECloth) override { return false; }
    ItemsEntity* FindCloth(Ecs::Shared::ECloth) override { return nullptr; }
    std::map<std::string, std::int32_t> held;
};

// Quantities by the text of the id, with no lower limit: Remove may take a count below zero, and
// Has is then false.
class TradeItems final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { held[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { held[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { held[id.Value()] = quantity; }
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = held.find(id.Value());
        return found == held.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return Count(id) > 0; }
    // Empty whatever is held; a test reads `held` to see the contents.
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    std::map<std::string, std::int32_t> held;
};

// Answers every purchase at once with the result set, first running what a success brings.
class AnsweringPurchaser final : public TradeImplementation::IProductPurchaser {
public:
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, 1, std::move(callback));
    }
    // Works in a fixed order: note the purchase, run onSuccess, then call back. The callback
    // therefore already finds what the purchase brought.
    void Buy(const Trade::ProductId& id, std::int32_t count,
             TradeImplementation::PurchaseResultEvent callback) override {
        // Noted before the result is looked at, so refused purchases are in the list too. One unit
        // of product "A" reads "A x1".
        bought.push_back(id.Value() + " x" + std::to_string(count));
        if (result == Trade::EPurchaseResult::Success && onSuccess) onSuccess(count);
        // Lives only until Buy returns, so a callback may use the product during the call but must
        // not keep its address.
        PopupTests::PricedProduct unlisted(id.Value(), 0.0);
        const TradeImplementation::ProductPtr listed =
            catalogue != nullptr && catalogue->Has(id) ? catalogue->Get(id) : nullptr;
        if (callback) callback(listed != nullptr ? *listed : unlisted, result);
    }
    Trade::EPurchaseResult result = Trade::EPurchaseResult::Success;
    // Runs only when the result is Success, and receives the count bought; left empty, it is
    // skipped.
    std::function<void(std::int32_t)> onSuccess;
    std::vector<std::string> bought;
    // The product handed back is the listed one when a catalogue is set.
    const TradeImplementation::IProductDatabase* catalogue = nullptr;
};

class RecordingProcessor final : public Ui::Raid::IRaidProcessor {
public:
    void Enter(RaidEntity& camp) override { entered.push_back(&camp); }
    // Completes before returning, so nothing has to be waited for. The callback is not checked: an
    // empty one would throw.
    void Update(std::function<void()> onComplete) override { onComplete(); }
    std::vector<RaidEntity*> entered;
};

class RecordingRefill final : public Ui::Raid::IRaidRefillProcessor {
public:
    // No canister moves; a test compares the station and the wanted count with what it expects.
    void Refill(InstanceId station, std::int32_t wanted) override { asked.push_back({station, wanted}); }
    std::vector<std::pair<InstanceId, std::int32_t>> asked;
};

// What a test varies about a camp; Camp fills in the rest with fixed values. Designated
// initialisers must keep this field order, so `.cost` comes before `.tools`.
struct CampRow {
    bool complete = false;
    std::int32_t cost = 2;
    std::vector<std::string> tools{};
    Ecs::Raids::ERaidDifficult difficulty = Ecs::Raids::ERaidDifficult::Easy;
};

struct RaidStationScene {
    RaidStationScene() {
        queue.AddRaidQueue({Ecs::Raids::RaidId("Raid.A")});
        // Index into the list of raids above, which has one entry, so 0 is the only valid value.
        queue.AddCurrentRaid(0);
        queue.AddTimestamp(1000.0);
        // On the queue the cost is the size of the tank, while on a camp it is the canisters
        // needed to enter. With 1 canister in, the bar stands at 1 / 5.
        queue.AddCost(5);
        station.AddId(InstanceId(77));
        // The station knows its tank by container id only, so this id is what ties the canisters
        // put in by Fill to the station.
        station.AddContainer(tank.container().Id);
        products.Add(Trade::ProductId(Ui::Raid::UpdateProduct),
                     std::make_shared<PopupTests::PricedProduct>(Ui::Raid::UpdateProduct, 50.0));
        products.Add(Trade::ProductId(Ui::Raid::RefillProduct),
                     std::make_shared<PopupTests::PricedProduct>(
                         Ui::Raid::RefillProduct, 10.0,
                         Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Raid.FuelToken"),
                                                          Trade::ETradeItemType::Currency, "", 1})));
        // The same id as the station entity's above; the two have to match for the presenter's
        // station to be this one.
        presenter.StationId.Value(InstanceId(77));
        purchaser.catalogue = &products;
    }

    // Adds one camp to the context, which owns it; the reference returned is for later checks.
    // Call it before opening the panel, in the order the slots should show.
    RaidEntity& Camp(const CampRow& row) {
        RaidEntity& camp = *contexts.raid().CreateEntity();
        // Matches the raid id in the queue, which makes this a camp of the current raid.
        camp.AddRaid(Ecs::Raids::RaidId("Raid.A"));
        camp.AddLocation(Plan::LocationId("Raid.Camp"));
        // The counter is raised first, so the first camp is "Preset.1", the second "Preset.2".
        camp.AddPreset("Preset." + std::to_string(++camps));
        camp.AddDifficult(row.difficulty);
        camp.AddCost(row.cost);
        camp.AddDanger(3);
        camp.AddEnemyPower(4);
        camp.AddMonsters(5);
        camp.AddHostName(Ecs::Npc::NpcId("Npc.Host"));
        camp.AddIconId("Raid.Camp");
        std::vector<ItemId> tools;
        for (const std::string& tool : row.tools) tools.push_back(ItemId(tool));
        camp.AddTools(tools);
        camp.AddRewards({{ItemId("Resource.ScrapMetal"), 5}});
        camp.isComplete(row.complete);
        return camp;
    }
    void Fill(std::int32_t canisters) {
        // A refused Put throws, so a test cannot run on with fewer canisters than it asked for.
        if (!stacks.Put(tank.container().Id, ItemId(Ui::Raid::FuelItem), canisters)) throw std::runtime_error("full");
    }
    // Counts through the same stacks the model is given, so fuel spent by the model shows here at
    // once.
    std::int32_t InTank() { return stacks.Count(tank.container().Id, ItemId(Ui::Raid::FuelItem)); }

    ::Contexts contexts;
    Shared::RaidContextProvider raids{contexts};
    // A reference into the raid context, which owns the entity; `contexts` therefore has to be
    // declared above it.
    RaidEntity& queue = *contexts.raid().CreateEntity();
    Support::Items::EntityContainerWorld world;
    Support::Items::CountingItemsDatabase kinds{{Support::Items::Kind(Ui::Raid::FuelItem, 10, true)}};
    Zelk::Storekeeper::StackManipulator stacks{{kinds, world.itemFactory, world.containers}};
    StorekeeperEntity& tank = *world.factory.Create(2, Ecs::Storekeeper::EContainerType::Station);
    StructureEntity& station = *contexts.structure().CreateEntity();
    Carried carried;
    TradeItems trade;
    TradeImplementation::ProductDatabase products;
    AnsweringPurchaser purchaser;
    PopupTests::RecordingPopupBuilder popup;
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    Ecs::Analytics::RaidAnalytics analytics{counts, sent};
    Platform::Di::SignalBus signals{"Gameplay"};
    Ecs::Raids::RaidPanelPresenter presenter;
    RecordingProcessor processor;
    RecordingRefill refill;
    // Takes the presenter, the stacks and the fakes declared above. Moved ahead of them, it would
    // be given members not yet constructed.
    Ui::Raid::RaidPanelModel model{
        {raids, presenter, contexts.structure(), stacks, carried, processor, refill, products}};
    int camps = 0;

    // The names in the order they were sent, over the whole life of the scene.
    const std::vector<std::string>& Events() const { return sent.events; }
};

} // namespace RaidTests
