// The subscription table and what an active subscription does for the player: buffs, heal, the
// building quota and, at the home base, the extra buildings and a disabled station's items.

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/BuffSystems.h"
#include "economy/store/subscriptions/BuildingOpenSubscriptionPanelSystem.h"
#include "economy/store/subscriptions/ShowIosSubscriptionWindowController.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "economy/store/subscriptions/SubscriptionDatabase.h"
#include "economy/store/subscriptions/SubscriptionProvider.h"
#include "economy/store/subscriptions/SubscriptionSystems.h"
#include "economy/store/subscriptions/VipDatabase.h"
#include "ecs/Building/BuildingContext.h"
#include "ecs/Building/BuildingEntity.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/storage/IStorage.h"
#include "items/storekeeper/CellModel.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/physics/LayerTable.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/AnalyticsController.h"
#include "services/databases/ContentTable.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/items/NullStacks.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "world/building/placement/BuildingCommands.h"
#include "world/building/placement/BuildingModeModel.h"
#include "world/building/ui/BuildingModePresenters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Subscriptions::SubscriptionDatabase;
using Ecs::Subscriptions::SubscriptionEntry;
using Storekeeper::EConsumableParameter;
using Zelk::Storekeeper::ContainerId;
using Zelk::Storekeeper::ItemId;
using Strings = std::vector<std::string>;

// The product id is derived from the row's id, so "Subscription.Default" sells
// "Product.Subscription.Default".
SubscriptionEntry Entry(const std::string& id, std::vector<Ecs::Shared::AdditionalBuildings> buildings,
                        std::vector<Ecs::Subscriptions::SubscriptionEffectEntry> effects) {
    SubscriptionEntry entry;
    entry.Id = id;
    entry.ProductId = Trade::ProductId("Product." + id);
    entry.Buildings = std::move(buildings);
    entry.Effects = std::move(effects);
    // Two blank sheets make 1 the index of the last one, which is the sheet the provider test
    // expects in its message.
    entry.Sheets.resize(2);
    return entry;
}

// The mailbox as entries of a Storage context, each added one marked new, as a real one is.
class Mailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const ItemId&) override { return {}; }
    // Notes the item and quantity as asked and never merges, so a test sees each return separately
    // and in order. The entry starts as new, which lets a test check that the caller clears the
    // mark.
    StorageEntity& Add(const ItemId& item, std::int32_t quantity) override {
        added.emplace_back(item.Value(), quantity);
        StorageEntity& entry = *context.CreateEntity();
        entry.isNew(true);
        entries.push_back(&entry);
        return entry;
    }
    void Remove(const ItemId&, std::int32_t) override {}
    std::int32_t Count(const ItemId&) override { return 0; }
    // Throws, so a test that comes to depend on it fails loudly and does not read an empty set as
    // an answer.
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { throw std::logic_error("not used"); }
    void MarkAllAsViewed() override {}
    void Load() override {}

    // Owns the entries that the pointers below refer to.
    StorageContext context;
    std::vector<std::pair<std::string, std::int32_t>> added;
    std::vector<StorageEntity*> entries;
};

// Takes items out of the container's cells in cell order; the other operations are not used.
class CellStacks final : public Support::Items::NullStacks {
public:
    explicit CellStacks(StorekeeperContext& storekeeper) : _storekeeper(storekeeper) {}

    // Takes from the first matching cells until the amount is used up: 5 out of cells holding 3
    // and 7 takes 3, then 2, and leaves 5 in the second. An amount the cells cannot cover is
    // dropped without an error.
    void Remove(ContainerId container, const ItemId& id, std::int32_t amount) override {
        // The container must exist and have cells, because the result is used unchecked.
        StorekeeperEntity* entity = GetEntityWithContainer(_storekeeper, container);
        for (const auto& cell : *entity->cells().Array) {
            if (amount == 0 || !cell->Contains(id)) continue;
            const std::int32_t taken = std::min(amount, cell->Quantity());
            cell->Remove(taken);
            amount -= taken;
        }
    }

private:
    StorekeeperContext& _storekeeper;
};

// Counts ordinary and forced requests apart, so a test can tell that a save was asked for without
// force.
struct CountingSaves final : Saves::ISaveBridge {
    void Save(bool force) override { (force ? forced : merged) += 1; }
    int merged = 0;
    int forced = 0;
};

// The Shared list with its quota, the player's character, a base's buildings and structures, and
// every benefit system over them, as a location binds them.
class Benefits {
public:
    // Both rows have a quota for Wall.Wood, so subscribing to both shows how quotas of one id
    // combine. The Builder row has no effects, which leaves the Default row's two as the only
    // source of buffs.
    Benefits()
        : database({Entry("Subscription.Default", {{"Wall.Wood", 2}},
                          {{EConsumableParameter::Health, 0.1f, 20}, {EConsumableParameter::Stamina, 0, 10}}),
                    Entry("Subscription.Builder", {{"Wall.Wood", 1}, {"Tower", 1}}, {})}) {
        structures.InitializeEntityIndices();
        storekeeper.InitializeEntityIndices();
        // The entity with its empty list and quota is there before the systems are activated, and
        // from then on a test changes it through Subscribe.
        SharedEntity* entity = shared.SetSubscriptions({});
        entity->AddAdditionalBuildings({});
        buffs.Activate();
        heal.Activate();
        quota.Activate();
        restore.Activate();
        returns.Activate();
    }

    // The maxima, 100 health and 50 stamina, are the amounts the heal test expects to find queued.
    // A test that leaves this call out runs the systems without a player.
    UmpireEntity& MakePlayer() {
        Ecs::Umpire::Character sheet;
        sheet.HealthMaximum = 100;
        sheet.StaminaMaximum = 50;
        UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
        player.AddId(InstanceId(7));
        player.isPlayer(true);
        return player;
    }

    // Replaces the whole list, and does so with an equal one too. An empty list ends the
    // subscriptions.
    void Subscribe(Strings list) { shared.ReplaceSubscriptions(std::move(list)); }

    // One frame of the systems, in the order the scenes bind them, then the buff queue's frame.
    void Frame() {
        heal.Execute();
        // The quota is worked out before the buildings are restored, and those before the items
        // are returned, so one frame carries a change of the list through to the stations it
        // disables.
        quota.Execute();
        buffs.Execute();
        restore.Execute();
        returns.Execute();
        // Comes after the buffs step, so buffs queued in this frame are on the player when Frame
        // returns.
        buffQueue.Execute();
        buffQueue.Cleanup();
    }

    // An extra building of the id over a structure of its own; the structure's id is returned.
    StructureEntity& ExtraBuilding(const std::string& id) {
        // The building refers to its structure by id alone. The broken state the tests read is on
        // the structure, hence the return value. Ids count up from 100, so the first two
        // structures get 100 and 101.
        StructureEntity& structure = *structures.CreateEntity();
        structure.AddId(InstanceId(nextId++));
        BuildingEntity& building = *buildings.CreateEntity();
        building.AddBuildingId(Ecs::Building::BuildingId(id));
        building.isAdditionalBuilding(true);
        building.AddStructureTarget(structure.id().Value);
        return structure;
    }

    // A container holding the stacks, one per cell.
    StorekeeperEntity& Container(ContainerId id, std::vector<std::pair<std::string, std::int32_t>> held) {
        // A quantity of 0 leaves its cell empty: Wood 3, a blank 0 and Nails 7 make three cells
        // with a gap in the middle. No resize is set, so a test that wants a pending one adds it.
        auto cells = std::make_shared<std::vector<Zelk::Storekeeper::CellPtr>>();
        std::int32_t index = 0;
        for (const auto& [item, quantity] : held) {
            auto cell = std::make_shared<Zelk::Storekeeper::CellModel>(Zelk::Storekeeper::CellId(index), id, index);
            // Instance ids are the cell's index plus one, so stacks of the same item in different
            // cells stay distinct.
            if (quantity > 0) cell->Set(Zelk::Storekeeper::ItemInstanceId(ItemId(item), index + 1), quantity);
            cells->push_back(cell);
            ++index;
        }
        StorekeeperEntity& container = *storekeeper.CreateEntity();
        container.AddContainer(id);
        container.AddCells(cells);
        return container;
    }

    // Needs the player to exist, as the entity is used unchecked.
    std::size_t PlayerBuffs() { return umpire.playerEntity()->buffs().List->size(); }
    // Keeps the order of the list it is given, so a test sees which buildings work and not just
    // how many.
    Strings BrokenOrder(const std::vector<StructureEntity*>& list) {
        Strings seen;
        for (StructureEntity* structure : list) seen.emplace_back(structure->isBroken() ? "broken" : "working");
        return seen;
    }

    // The contexts and services stand above the systems because the systems are built from them,
    // and members are constructed from top to bottom.
    SharedContext shared;
    Shared::SharedContextProvider sharedProvider{shared};
    UmpireContext umpire;
    BuildingContext buildings;
    StructureContext structures;
    StorekeeperContext storekeeper;
    SubscriptionDatabase database;
    Ecs::Umpire::BuffFactory buffFactory;
    Mailbox mailbox;
    CellStacks stacks{storekeeper};
    CountingSaves saves;
    std::int32_t nextId = 100;

    Ecs::Subscriptions::SubscriptionHealSystem heal{{sharedProvider, umpire}};
    Ecs::Subscriptions::AdditionalSubscriptionBuildingsSystem quota{{sharedProvider, database}};
    Ecs::Subscriptions::ActivateSubscriptionBuffsSystem buffs{{sharedProvider, umpire, database, buffFactory}};
    Ecs::Subscriptions::UpdateAdditionalBuildingsSystem restore{{sharedProvider, buildings, structures}};
    // Brings together the container the items leave, the mailbox they go to and the Shared context
    // that gets the HUD mark. The system below decides when it runs.
    Ecs::Subscriptions::StationBrokenReturnItemsProcessor processor{storekeeper, mailbox, stacks, sharedProvider};
    Ecs::Subscriptions::StationBrokenReturnItemsSystem returns{{structures, processor, saves}};
    Ecs::Umpire::BuffModificationSystem buffQueue{{umpire}};
};

// Ids are compared with their case, so "a" does not find "A". A duplicated id throws instead of
// giving the first match.
TEST(SubscriptionDatabaseTest, GetFindsOneRowAndThrowsOnNoneOrSeveral) {
    const SubscriptionDatabase database({Entry("A", {}, {}), Entry("B", {}, {}), Entry("B", {}, {})});
    // Compares addresses: Get gives the row in the table itself and not a copy.
    EXPECT_EQ(&database.Get("A"), &database.Subscriptions[0]);
    EXPECT_THROW((void)database.Get("a"), Platform::Exception);
    EXPECT_THROW((void)database.Get("B"), Platform::Exception);
}

TEST(SubscriptionDatabaseTest, ReadsRowsAndRefusesARowWithoutSheetsNamingIt) {
    const nlohmann::json good = nlohmann::json::parse(R"({"Subscriptions": [{"Id": "Subscription.Default",
        "ProductId": "Product.Subscription.Default",
        "Effects": [{"Parameter": "Health", "Multiplier": 0.1, "Add": 5}],
        "Buildings": [{"Id": "Wall.Wood", "Quantity": 2}],
        "Sheets": [{"Id": "One", "Background": "Back", "Header": "H", "ShortDescription": "PolicyShortKey",
                    "DescriptionElements": [{"Icon": "I"}], "BonusElements": []}]}]})");
    const auto database = SubscriptionDatabase::Read(good, "subscriptions.json");
    const SubscriptionEntry& entry = database->Get("Subscription.Default");
    EXPECT_EQ(entry.ProductId.Value(), "Product.Subscription.Default");
    ASSERT_EQ(entry.Effects.size(), 1u);
    EXPECT_EQ(entry.Effects[0].Parameter(), EConsumableParameter::Health);
    EXPECT_FLOAT_EQ(entry.Effects[0].Add(), 5);
    EXPECT_EQ(entry.Buildings, (std::vector<Ecs::Shared::AdditionalBuildings>{{"Wall.Wood", 2}}));
    ASSERT_EQ(entry.Sheets.size(), 1u);
    EXPECT_EQ(entry.Sheets[0].DescriptionElements[0].Icon, "I");

    // Each bad table is a copy of the good one with a single change, so the refusal can only come
    // from that change.
    nlohmann::json empty = good;
    empty["Subscriptions"][0]["Sheets"] = nlohmann::json::array();
    // Caught by hand because the message is checked too: it must name the row, which is how a
    // content author finds it.
    try {
        (void)SubscriptionDatabase::Read(empty, "subscriptions.json");
        FAIL() << "a row without sheets was read";
    } catch (const Platform::DataException& error) {
        EXPECT_NE(std::string(error.what()).find("Subscription.Default"), std::string::npos) << error.what();
    }
    nlohmann::json misspelt = good;
    // An unknown key is refused even though the row is otherwise complete, so a misspelt list is
    // not taken for an absent one.
    misspelt["Subscriptions"][0]["Bildings"] = nlohmann::json::array();
    EXPECT_THROW((void)SubscriptionDatabase::Read(misspelt, "subscriptions.json"), Platform::DataException);
}

// Reads the real content from the directory given at build time, so it also fails when the shipped
// table is changed; the sheet count here has to move with it.
TEST(SubscriptionDatabaseTest, TheShippedTableHasTheDefaultSubscriptionWithTwoSheets) {
    const auto database = SubscriptionDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/store/" +
                                                     std::string(SubscriptionDatabase::FileName));
    const SubscriptionEntry& entry = database->Get(SubscriptionDatabase::DefaultId);
    EXPECT_EQ(entry.ProductId.Value(), "Product.Subscription.Default");
    EXPECT_EQ(entry.Sheets.size(), 2u);
}

// The Default subscription has two effects, so two buffs are right after each of the three runs; a
// step that added without looking would reach four and then six.
TEST(SubscriptionBenefitsTest, RunningTheBuffStepTwiceWithOneListLeavesOneSet) {
    Benefits world;
    world.MakePlayer();
    world.Subscribe({"Subscription.Default"});
    world.Frame();
    EXPECT_EQ(world.PlayerBuffs(), 2u);
    // Makes the buffs step run again although the list itself has not changed.
    world.buffs.OnLocationLoaded();
    world.Frame();
    world.Subscribe({"Subscription.Default"});
    world.Frame();
    EXPECT_EQ(world.PlayerBuffs(), 2u);
    // The player also keeps a list of the buffs that came from subscriptions, and it must not grow
    // on a repeated run either.
    EXPECT_EQ(world.umpire.playerEntity()->subscriptionBuffs().List->size(), 2u);
}

TEST(SubscriptionBenefitsTest, AnEmptyListTakesTheBuffsBackWithoutHealAndEmptiesTheQuota) {
    Benefits world;
    UmpireEntity& player = world.MakePlayer();
    world.Subscribe({"Subscription.Default"});
    world.Frame();
    ASSERT_EQ(world.PlayerBuffs(), 2u);
    // The heal on subscribing equals the character's maxima, 100 and 50, and is queued once.
    EXPECT_EQ(*player.healthModification().List, std::vector<float>{100});
    EXPECT_EQ(*player.staminaModification().List, std::vector<float>{50});
    // Emptied by hand, since Frame does not run whatever consumes it. The old 100 would otherwise
    // still be there and hide whether ending the subscription queues another heal.
    player.healthModification().List->clear();

    world.Subscribe({});
    world.Frame();
    EXPECT_EQ(world.PlayerBuffs(), 0u);
    EXPECT_TRUE(player.healthModification().List->empty());
    EXPECT_TRUE(world.shared.subscriptionsEntity()->additionalBuildings().List.empty());
}

// Heal and buffs have nobody to act on and must pass over the missing player, while the quota
// belongs to the Shared list and is still filled in.
TEST(SubscriptionBenefitsTest, WithoutAPlayerOnlyTheQuotaChanges) {
    Benefits world;
    world.Subscribe({"Subscription.Default"});
    world.Frame();
    EXPECT_EQ(world.shared.subscriptionsEntity()->additionalBuildings().List,
              (std::vector<Ecs::Shared::AdditionalBuildings>{{"Wall.Wood", 2}}));
}

// The quota keeps one entry per subscription and row, so Wall.Wood appears as 2 and as 1.
// Restoring adds them up: three of the four walls work, the fourth is broken, and the tower has
// its own quota of 1.
TEST(SubscriptionBenefitsTest, TwoSubscriptionsQuotasOfOneIdAddUpUnmerged) {
    Benefits world;
    std::vector<StructureEntity*> walls;
    for (int i = 0; i < 4; ++i) walls.push_back(&world.ExtraBuilding("Wall.Wood"));
    StructureEntity& tower = world.ExtraBuilding("Tower");
    world.Subscribe({"Subscription.Default", "Subscription.Builder"});
    world.Frame();
    EXPECT_EQ(world.shared.subscriptionsEntity()->additionalBuildings().List,
              (std::vector<Ecs::Shared::AdditionalBuildings>{{"Wall.Wood", 2}, {"Wall.Wood", 1}, {"Tower", 1}}));
    EXPECT_EQ(world.BrokenOrder(walls), (Strings{"working", "working", "working", "broken"}));
    EXPECT_FALSE(tower.isBroken());
}

// The quota is used up in the order the buildings were made, so a rerun must choose the same two
// walls and not swap a working one for a broken one.
TEST(SubscriptionBenefitsTest, AQuotaOfTwoRestoresTheFirstTwoOfThreeBuildings) {
    Benefits world;
    std::vector<StructureEntity*> walls;
    for (int i = 0; i < 3; ++i) walls.push_back(&world.ExtraBuilding("Wall.Wood"));
    world.Subscribe({"Subscription.Default"});
    world.Frame();
    EXPECT_EQ(world.BrokenOrder(walls), (Strings{"working", "working", "broken"}));
    // Worked out again when the splash has hidden, with the same answer.
    world.restore.OnSplashStateChanged(Ui::ESplashState::HideEnd);
    EXPECT_EQ(world.BrokenOrder(walls), (Strings{"working", "working", "broken"}));
    // Without subscriptions every extra building is disabled.
    world.Subscribe({});
    world.Frame();
    EXPECT_EQ(world.BrokenOrder(walls), (Strings{"broken", "broken", "broken"}));
}

TEST(SubscriptionBenefitsTest, ADisabledStationKeepsItsItemsWhileAResizeIsPendingThenSendsThemToTheMailbox) {
    Benefits world;
    // A Tower has no quota here, so the empty list set below breaks the station.
    StructureEntity& station = world.ExtraBuilding("Tower");
    station.AddContainer(ContainerId(5));
    StorekeeperEntity& container = world.Container(ContainerId(5), {{"Wood", 3}, {"", 0}, {"Nails", 7}});
    // A size of 6 against three cells is a resize still pending, which holds the return of the
    // items back.
    container.AddResize(6);
    world.Subscribe({});
    world.Frame();
    ASSERT_TRUE(station.isBroken());
    EXPECT_TRUE(world.mailbox.added.empty());
    EXPECT_EQ((*container.cells().Array)[0]->Quantity(), 3);
    // The save is asked for in this frame although no item has moved yet.
    EXPECT_EQ(world.saves.merged, 1);

    // The resize applied (its size now the cells' count): the next run returns the items.
    container.ReplaceResize(3);
    // The station was already broken, so nothing new has happened to it: it is handled now because
    // it was kept waiting. The empty middle cell sends nothing, leaving two entries.
    world.Frame();
    EXPECT_EQ(world.mailbox.added, (std::vector<std::pair<std::string, std::int32_t>>{{"Wood", 3}, {"Nails", 7}}));
    // The mailbox marked these entries new when they were added, so finding the mark gone shows
    // that the processor cleared it.
    for (StorageEntity* entry : world.mailbox.entries) EXPECT_FALSE(entry->isNew());
    for (const auto& cell : *container.cells().Array) EXPECT_TRUE(cell->IsEmpty());
    EXPECT_TRUE(
        Ecs::Shared::SharedContextExtensions::HasHudMark(world.shared, Ecs::Shared::EHudOrganizerButton::Storage));
    EXPECT_EQ(world.saves.merged, 2);
    // Once emptied, the station is no longer waiting and a further frame adds nothing.
    world.Frame();
    EXPECT_EQ(world.mailbox.added.size(), 2u);
}

// The first tower names container 9, which does not exist yet, and the second has no container at
// all. Both break, but just the first is kept for another try.
TEST(SubscriptionBenefitsTest, AStationWhoseContainerIsNotThereYetIsTriedAgainAndOneWithoutAContainerIsLeftAlone) {
    Benefits world;
    StructureEntity& waiting = world.ExtraBuilding("Tower");
    waiting.AddContainer(ContainerId(9));
    StructureEntity& bare = world.ExtraBuilding("Tower");
    world.Subscribe({});
    world.Frame();
    ASSERT_TRUE(bare.isBroken());
    // One save for the frame, not one for each of the two broken stations.
    EXPECT_EQ(world.saves.merged, 1);
    // The container turning up is enough: the next frame returns its wood without the station
    // having to break again.
    world.Container(ContainerId(9), {{"Wood", 2}});
    world.Frame();
    EXPECT_EQ(world.mailbox.added, (std::vector<std::pair<std::string, std::int32_t>>{{"Wood", 2}}));
    // Nothing is left waiting: no further save is asked for.
    world.Frame();
    EXPECT_EQ(world.saves.merged, 2);
}

// The provider answers from the Shared list and queues one Subscription message at a time.
TEST(SubscriptionProviderTest, AnswersFromTheListAndQueuesOneMessageAtATime) {
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    DeferredMessageContext deferred;
    deferred.InitializeEntityIndices();
    const SubscriptionDatabase database({Entry("Subscription.Default", {}, {})});
    Ui::Subscriptions::SubscriptionProvider subscriptions{provider, deferred, database};
    // Asked before the Shared context has a subscription list at all, which must read as having
    // none.
    EXPECT_FALSE(subscriptions.HasAnySubscription());
    shared.SetSubscriptions(Strings{"Subscription.Default"});
    EXPECT_TRUE(subscriptions.HasSubscription("Subscription.Default"));
    EXPECT_FALSE(subscriptions.HasSubscription("Subscription.Other"));
    EXPECT_TRUE(subscriptions.HasAnySubscription());

    using Ecs::DeferredMessage::EDeferredMessageType;
    // The first call queues the message and the other two find it waiting, so the sheet stays 1,
    // the last of two, and ShowFirstSheet does not turn it back to 0.
    subscriptions.ShowLastSheet();
    subscriptions.ShowLastSheet();
    subscriptions.ShowFirstSheet();
    const auto& messages = GetEntitiesWithType(deferred, EDeferredMessageType::Subscription);
    ASSERT_EQ(messages.Count(), 1);
    const DeferredMessageEntity& message = **messages.begin();
    EXPECT_EQ(message.subscriptionData().SubscriptionId, "Subscription.Default");
    EXPECT_EQ(message.subscriptionData().Sheet, 1);
    // An ordinary offer has no callback, so whoever handles the message must test it before
    // calling.
    EXPECT_FALSE(message.subscriptionData().Callback);
}

TEST(SubscriptionProviderTest, TheDirectOfferGoesFirstInTheQueueWithItsCallback) {
    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    DeferredMessageContext deferred;
    deferred.InitializeEntityIndices();
    const SubscriptionDatabase database({Entry("Subscription.Default", {}, {})});
    Ui::Subscriptions::SubscriptionProvider subscriptions{provider, deferred, database};
    DeferredMessageEntity* other = nullptr;
    // Another message is queued beforehand, so that being first in the queue means overtaking
    // something.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop, other, false));
    int called = 0;
    subscriptions.ShowLastSheetDirectly([&called] { ++called; });
    const auto& queue = deferred.queue().List;
    ASSERT_EQ(queue.size(), 2u);
    // The queue holds ids, so the message is looked up in the context before its data can be read.
    DeferredMessageEntity* first = GetEntityWithId(deferred, queue.front());
    ASSERT_NE(first, nullptr);
    ASSERT_TRUE(first->hasSubscriptionData());
    // Called by the test itself, to show that the message carries the very function that was
    // passed in.
    first->subscriptionData().Callback();
    EXPECT_EQ(called, 1);
}

} // namespace

namespace {

// Checks the shipped offer for being usable and not for particular values, so its product can
// change without touching the test.
TEST(VipDatabaseTest, TheShippedOfferReadsAndAnotherIdIsRefused) {
    const auto vip = Ui::Subscriptions::VipDatabase::Load(std::string(VARNHOLT_CONTENT_DIR) + "/store/" +
                                                          std::string(Ui::Subscriptions::VipDatabase::FileName));
    EXPECT_FALSE(vip->ProductId.Value().empty());
    EXPECT_GE(vip->ShowInterval, 0);
    const nlohmann::json other = nlohmann::json::parse(R"({"Id": "VipOther", "ProductId": "Product.Vip.Default"})");
    EXPECT_THROW((void)Ui::Subscriptions::VipDatabase::Read(other, "vip.json"), Platform::DataException);
    // The id is the accepted one and the product is given, which leaves the interval of -1 as the
    // reason for the refusal.
    const nlohmann::json negative =
        nlohmann::json::parse(R"({"Id": "VipDefault", "ProductId": "Product.Vip.Default", "ShowInterval": -1})");
    EXPECT_THROW((void)Ui::Subscriptions::VipDatabase::Read(negative, "vip.json"), Platform::DataException);
}

} // namespace

namespace {

// The funnel's steps go out under the kept sub-event; the opening only after a button's click.
TEST(SubscriptionAnalyticsTest, TheOpenStepNeedsAClickAndASubEventAndTheStartScreenOffersTheFirstSheet) {
    // The opening step needs two things. The first OnOpen has neither, the second has the click
    // but no sub-event, and both must send nothing.
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Support::Economy::FixedSubscriptions subscriptions;
    Platform::Di::SignalBus bus{"Funnel test"};
    Ecs::Analytics::SubscriptionAnalytics funnel{{analytics, subscriptions, bus}};
    funnel.OnOpen();
    funnel.IsButtonClicked(true);
    funnel.OnOpen();
    EXPECT_TRUE(sent.calls.empty());

    Support::Analytics::EntryStatistics statistics;
    Ui::Subscriptions::ShowIosSubscriptionWindowController controller{statistics, funnel, subscriptions};
    // Offers the first sheet, counts the showing and gives the funnel its sub-event, after which
    // OnOpen is sent.
    controller.Initialize();
    EXPECT_EQ(subscriptions.shown, Strings{"First"});
    EXPECT_EQ(statistics.GetEntry("SubscriptionShowCount").Count, 1);
    EXPECT_EQ(funnel.SubEvent(), "StartScreen");
    funnel.OnOpen();
    // Sheets are numbered from 0 here but from 1 in what is sent, so closing on sheet 1 is
    // reported as "Screen_2".
    funnel.OnClose(1);
    ASSERT_EQ(sent.calls.size(), 2u);
    EXPECT_NE(sent.calls[0].find("Open"), std::string::npos) << sent.calls[0];
    EXPECT_NE(sent.calls[1].find("Screen_2"), std::string::npos) << sent.calls[1];
}

} // namespace

namespace {

// Refuses each upgrade. The building mode model needs a controller to be built, and this test does
// not go through it.
struct NoUpgrades final : Ecs::Building::Ui::IBuildingUpgradeController {
    bool Upgrade(BuildingEntity&) override { return false; }
};

// A building item that needs a subscription, once selected, offers the last sheet: the first of a
// run only, and never for an item without the requirement. (Leaving building mode while its window
// is open is the building mode's own Quit, tested with it.)
TEST(BuildingOpenSubscriptionPanelSystemTest, TheFirstSelectedItemThatNeedsASubscriptionOffersTheLastSheet) {
    DuderoContext dudero;
    dudero.InitializeEntityIndices();
    BuildingContext building;
    Ecs::Building::ApplyBuildingProvider apply{{{}}};
    Ecs::Building::Ui::BuildingFilterPresenter filter;
    NoUpgrades upgrades;
    Ecs::Building::Ui::BuildingDescriptionPresenter description;
    CountingSaves saves;
    Platform::Nav::ActiveNavigation navigation;
    Platform::Physics::LayerTable layers;
    // The real model, though building mode is never entered; the last check of the test depends on
    // that.
    Ecs::Building::BuildingModeModel mode{{building, apply, filter, upgrades, description, saves, navigation, layers}};
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    Support::Economy::FixedSubscriptions subscriptions;
    Platform::Di::SignalBus bus{"Funnel test"};
    Ecs::Analytics::SubscriptionAnalytics funnel{{analytics, subscriptions, bus}};
    Ecs::Subscriptions::BuildingOpenSubscriptionPanelSystem system{{dudero, mode, funnel, subscriptions}};
    // Comes before anything is selected, so the selections below happen while the system is
    // listening.
    system.Activate();

    DuderoEntity& plain = *dudero.CreateEntity();
    // The component is present but its text is empty, which must count as needing no subscription.
    plain.AddNeedBuySubscription("");
    plain.isSelected(true);
    system.Execute();
    EXPECT_TRUE(subscriptions.shown.empty());
    EXPECT_FALSE(funnel.IsButtonClicked());

    DuderoEntity& tower = *dudero.CreateEntity();
    tower.AddNeedBuySubscription("Subscription.Default");
    tower.AddBuildingId(Ecs::Building::BuildingId("Tower"));
    DuderoEntity& wall = *dudero.CreateEntity();
    wall.AddNeedBuySubscription("Subscription.Default");
    // Both are selected before one Execute, the tower first, so a single offer is due. The wall
    // has no building id, and the event sent has to name the tower.
    tower.isSelected(true);
    wall.isSelected(true);
    system.Execute();
    EXPECT_EQ(subscriptions.shown, Strings{"Last"});
    EXPECT_TRUE(funnel.IsButtonClicked());
    // The panel's own sub-event, set before the opening is reported, tells this route apart from
    // the start screen's.
    EXPECT_EQ(funnel.SubEvent(), "BuildingPanel");
    ASSERT_EQ(sent.calls.size(), 1u);
    EXPECT_NE(sent.calls[0].find("Tower"), std::string::npos) << sent.calls[0];
    EXPECT_EQ(saves.merged, 0) << "building mode was not left: its window is not there";
}

} // namespace
