/*
 * Builds the small world in which the upgrade tests run: real contexts and providers, with fakes
 * for the services around them. A test fills the world through the helpers of UpgradeWorld, runs a
 * processor over its members, and then reads either the entities or the lists in which the fakes
 * keep their calls. Those lists are public and grow until a test clears them, so a test that runs
 * several cases on one world has to empty them in between. The order of the members matters, since
 * later ones are built from earlier ones.
 */
#pragma once

// The project contexts and the collaborators the upgrade processors are built over, as fakes that
// record what they were asked.

#include "ai/npc/entities/NpcContextProvider.h"
#include "economy/offers/keys/IOfferController.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Npc/NpcContext.h"
#include "ecs/Npc/NpcEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storage/StorageContext.h"
#include "ecs/Storage/StorageEntity.h"
#include "items/entities/storage/IStorage.h"
#include "persistence/saves/location/LocationSave.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/QuestContextProvider.h"
#include "support/economy/CountingInventory.h"
#include "support/persistence/MemoryDataService.h"
#include "support/services/analytics/NullStatistics.h"

#include <map>

#include <cstdint>
#include <string>
#include <vector>

namespace UpgradeProcessorsTests {

// Counters kept as the real ones keep them, all of one session that is also the whole game: the
// global entry is the combined one.
class GameStatistics final : public Support::Analytics::NullStatistics {
public:
    // Adds the value to Total but 1 to Count, so one call with 3 leaves Total 3, Count 1 and Last
    // 3. The first use of a key starts from an empty entry.
    void IncrementValue(const std::string& key, double value) override {
        Zelk::Statistics::StatisticsEntry& entry = entries[key];
        entry.Total += value;
        ++entry.Count;
        entry.Last = value;
    }
    // Looks the key up without inserting it. Using operator[] here would create the entry, and
    // HasEntry would then be true merely because someone had asked.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        return found != entries.end() ? found->second : Zelk::Statistics::StatisticsEntry{};
    }
    Zelk::Statistics::StatisticsEntry GetGlobalEntry(const std::string& key) const override { return GetEntry(key); }
    bool HasEntry(const std::string& key) const override { return entries.contains(key); }

    // Sorted by key, not by time of use; tests that list the counters depend on that order.
    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
};

// Starts nothing; keeps the quests asked for, in order.
class RecordingQuestFactory final : public Ecs::Quests::IQuestFactory {
public:
    // An untracked quest gets a suffix, so a test that expects plain "Quest.1" also checks that
    // the quest was asked for as tracked. No entity is made, so a repeated upgrade does not find
    // the quest unless the test adds it.
    void Create(const Ecs::Quests::CreateQuestEntry& entry) override {
        created.push_back(entry.QuestId.Value() + (entry.IsTracked ? "" : " untracked"));
    }
    void ForceCreate(const Ecs::Quests::CreateQuestEntry& entry) override { Create(entry); }

    std::vector<std::string> created;
};

// Keeps the groups whose next offer was asked for.
class RecordingOfferController final : public Ecs::Offers::IOfferController {
public:
    // Null stands for "no offer was started"; only the request is recorded.
    OffersEntity* StartNextOffer(Ecs::Offers::EOfferGroup group) override {
        started.push_back(group);
        return nullptr;
    }
    OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId&) override { return nullptr; }
    OffersEntity* PreparingToStartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    void StartReadyOffers() override {}
    bool CanShowOffer(const TradeImplementation::Assets::OfferId&) override { return true; }

    std::vector<Ecs::Offers::EOfferGroup> started;
};

// A mailbox whose every new entry starts claimable, new and highlighted, as a real purchase's does;
// it keeps what was added as "item quantity".
class FlaggedMailbox final : public Trade::IStorage {
public:
    std::vector<StorageEntity*> GetItems(const Zelk::Storekeeper::ItemId&) override { return {}; }
    // Raises all three flags so that a processor that wants them down has to lower them itself.
    // `added` and `entries` grow together, so the same index in both means the same call.
    StorageEntity& Add(const Zelk::Storekeeper::ItemId& item, std::int32_t quantity) override {
        added.push_back(item.Value() + " " + std::to_string(quantity));
        StorageEntity& entry = *context.CreateEntity();
        entry.isClaimable(true);
        entry.isNew(true);
        entry.isHighlight(true);
        entries.push_back(&entry);
        return entry;
    }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    std::int32_t Count(const Zelk::Storekeeper::ItemId&) override { return 0; }
    // The set is empty whatever was added; tests look at `entries` instead.
    const Platform::Ecs::EntitySet<StorageEntity>& GetAll() override { return _none; }
    void MarkAllAsViewed() override {}
    void Load() override {}

    StorageContext context;
    std::vector<std::string> added;
    std::vector<StorageEntity*> entries;

private:
    // Declared before _none, which is built over it; members are initialised in the order they are
    // declared.
    std::vector<Platform::Ecs::EntitySet<StorageEntity>::Position> _positions;
    Platform::Ecs::EntitySet<StorageEntity> _none{_positions};
};

struct UpgradeWorld {
    // Returns the existing player if there is one, so repeated calls within a test work on the
    // same entity. A new player starts with an empty inventory.
    SharedEntity& Player() {
        if (SharedEntity* player = contexts.shared().playerEntity()) return *player;
        SharedEntity& player = *contexts.shared().CreateEntity();
        player.isPlayer(true);
        player.AddInventory({});
        return player;
    }
    // Sets only id and whereabouts. A test that needs an NPC state adds it to the returned entity.
    NpcEntity& Npc(const std::string& id, const std::string& location, const std::string& point) {
        NpcEntity& record = *contexts.npc().CreateEntity();
        record.AddNpcId(Ecs::Npc::NpcId(id));
        record.AddWhereabouts(Plan::LocationId(location), point);
        return record;
    }
    QuestEntity& Quest(const std::string& id) {
        QuestEntity& quest = *contexts.quest().CreateEntity();
        quest.AddQuestId(Ecs::Quests::QuestId(id));
        return quest;
    }
    void StoreBase(const Saves::LocationSave& save) { data.SetBinaryObject("Location.Base", save); }
    // Gives a separate value, or an empty save when nothing is stored. Changes made to it reach
    // the data only through StoreBase.
    Saves::LocationSave Base() {
        return data.GetBinaryObject<Saves::LocationSave>("Location.Base", Saves::LocationSave{});
    }

    ::Contexts contexts;
    ::Shared::SharedContextProvider shared{contexts.shared()};
    ::Shared::OffersContextProvider offers{contexts};
    Ecs::Npc::NpcContextProvider npc{contexts};
    Ecs::Quests::QuestContextProvider quests{contexts};
    Support::Persistence::MemoryDataService data;
    GameStatistics statistics;
    Support::Economy::CountingInventory inventory;
    FlaggedMailbox mailbox;
    RecordingQuestFactory factory;
    RecordingOfferController controller;
    Platform::Engine::EngineTime time;
    // Built from `time`, so it has to stay below it.
    Platform::Tasks::MainThreadScheduler scheduler{time};
};

} // namespace UpgradeProcessorsTests
