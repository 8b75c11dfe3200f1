// A complete quest's reward given once, the automatic and delayed rewards in a scene's runner, the
// reward dialogue queued on readiness, the nest incident's completion and the quests' scripted events.

#include "character/entities/UmpireContextExtension.h"
#include "economy/store/keys/IInventory.h"
#include "ecs/Contexts.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/equip/IItemEquipProvider.h"
#include "items/entities/storage/GiveStrategies.h"
#include "items/storekeeper/ItemServices.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/LogSink.h"
#include "progression/dialogues/language/talmis/TalmisDialogue.h"
#include "progression/dialogues/language/talmis/TalmisInterpreter.h"
#include "progression/dialogues/language/talmis/TalmisLibrary.h"
#include "progression/dialogues/language/talmis/TalmisTokenizer.h"
#include "progression/dialogues/language/talmis/ValueDatabase.h"
#include "progression/dialogues/language/talmis/compiler/TalmisCompiler.h"
#include "progression/dialogues/runtime/CompiledDialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsDatabase.h"
#include "progression/dialogues/runtime/DialogsKnowledgeDatabase.h"
#include "progression/dialogues/runtime/DialogueExecuteSystem.h"
#include "progression/dialogues/runtime/DialogueRuntime.h"
#include "progression/dialogues/runtime/TalmisDialogueCompiler.h"
#include "progression/dialogues/runtime/window/DialogueWindow.h"
#include "progression/quests/IQuestFactory.h"
#include "progression/quests/IQuestRewardListener.h"
#include "progression/quests/IncidentCompleteCommand.h"
#include "progression/quests/QuestCompletionSystems.h"
#include "progression/quests/QuestEventTest.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "progression/quests/rewards/QuestCommandWorker.h"
#include "progression/quests/rewards/QuestCompleteOpenDialogueWindowSystem.h"
#include "progression/quests/rewards/QuestRewardProcessor.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/InventoryAnalytics.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/core/ManualTime.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/guidance/radio/RadioQuestManager.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Strings = std::vector<std::string>;
using Zelk::Storekeeper::EItemType;
using Zelk::Storekeeper::ItemId;

QuestId Id(const std::string& text) { return QuestId(text); }

// Matches a substring anywhere in a captured line, so a test names just the part of a message it
// cares about. The capture has to be alive before the code that logs runs.
bool Logged(const Platform::LogCapture& log, const std::string& part) {
    for (const auto& line : log.Lines())
        if (line.text.find(part) != std::string::npos) return true;
    return false;
}

// A three-item catalogue with one item for each route a reward can take: a tool, a booster and a
// structure. Only Id and Type are filled in; other fields keep their defaults.
class Items final : public Zelk::Storekeeper::IItemsDatabase {
public:
    Items() {
        Add("Hammer", EItemType::Tool);
        Add("Boost.Craft", EItemType::Booster);
        Add("Wall.Wood", EItemType::Structure);
    }
    const Zelk::Storekeeper::Item& Get(const ItemId& id) const override {
        for (const auto& item : _items)
            if (item.Id == id) return item;
        // Throwing, rather than returning a default item, is what lets a reward with an unlisted
        // id abort a claim.
        throw Platform::Exception("Can't find item with id \"" + id.Value() + "\"");
    }
    const std::vector<Zelk::Storekeeper::Item>& All() const override { return _items; }
    bool Has(const ItemId& id) const override {
        for (const auto& item : _items)
            if (item.Id == id) return true;
        return false;
    }

private:
    void Add(const std::string& id, EItemType type) {
        Zelk::Storekeeper::Item item;
        item.Id = ItemId(id);
        item.Type = type;
        _items.push_back(item);
    }
    std::vector<Zelk::Storekeeper::Item> _items;
};

// Keeps a record of additions and no balance: Count stays 0 and Has stays false even after Add, so
// code that reads a quantity back sees an empty inventory.
class TradeInventory final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override {
        // Id and quantity are joined by a space, so 2 of Boost.Craft reads "Boost.Craft 2". The
        // tests compare the whole list, which checks order and count together.
        added.push_back(id.Value() + " " + std::to_string(quantity));
    }
    void Remove(const Trade::TradeItemId&, std::int32_t) override {}
    void Set(const Trade::TradeItemId&, std::int32_t) override {}
    std::int32_t Count(const Trade::TradeItemId&) const override { return 0; }
    bool Has(const Trade::TradeItemId&) const override { return false; }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }
    Strings added;
};

struct RecordingGive final : Storekeeper::PickingUp::ISafeGiveStrategy {
    bool Give(InstanceId, const ItemId& item, std::int32_t quantity) override {
        given.push_back(item.Value() + " " + std::to_string(quantity));
        return true;
    }
    bool GiveToPlayer(const ItemId& item, std::int32_t quantity) override {
        // Uses the id that the fixture gives the game's player entity. Give ignores the id, so
        // both ways of giving leave the same text in the list.
        return Give(InstanceId(1), item, quantity);
    }
    Strings given;
};

// Nothing can be equipped although all cells report empty, so a given item is not put on the
// character.
struct NoEquip final : Ecs::Storekeeper::IItemEquipProvider {
    bool IsEquippable(const ItemsEntity&) override { return false; }
    bool IsEquippableAndEmpty(const ItemsEntity&) override { return false; }
    void Equip(ItemsEntity&) override {}
    void Unequip(ItemsEntity&) override {}
    std::pair<bool, bool> IsPetItemAndPetOnSameLocation(const ItemsEntity&) override { return {false, false}; }
    bool CanUnequip() override { return true; }
    bool IsWeaponCellEmpty(Ecs::Shared::EWeaponType) override { return true; }
    bool IsClothCellEmpty(Ecs::Shared::ECloth) override { return true; }
};

// The key is written as its number in front of the item, which is where the leading "1" in the
// expected strings comes from.
struct RecordingInventoryAnalytics final : Zelk::Analytics::InventoryAnalytics {
    void AddFree(Zelk::Analytics::ECoinsAnalyticsKeys key, const std::string& itemId, std::int32_t quantity) override {
        free.push_back(std::to_string(static_cast<int>(key)) + " " + itemId + " " + std::to_string(quantity));
    }
    Strings free;
};

struct CountingSaves final : Saves::ISaveBridge {
    // The conditional picks one of the two counters itself, not a copy of it, so the increment
    // lands in forced for true and in merged for false.
    void Save(bool force) override { (force ? forced : merged) += 1; }
    int merged = 0;
    int forced = 0;
};

// Reads the id during the callback, so the quest must still carry its QuestId component when the
// listeners are told.
struct RecordingListener final : Ecs::Quests::IQuestRewardListener {
    void OnRewardReceived(QuestEntity& quest) override { told.push_back(quest.questId().Value.Value()); }
    Strings told;
};

// One scene's reward chain over the project's Quest context, with the player's character.
class QuestRewardTest : public ::testing::Test {
protected:
    // The indices are set up before a test creates its first quest, since Claim finds a quest by
    // its id.
    QuestRewardTest() {
        quests.InitializeEntityIndices();
        game.InitializeEntityIndices();
        // Setting the flag comes first because it brings the player entity into being;
        // playerEntity is then used to give it its id.
        game.isPlayer(true);
        game.playerEntity()->AddId(InstanceId(1));
    }

    // Kept out of the constructor so that a test can run without a character in the umpire
    // context. The player in the game context exists in each test and does not stand in for this
    // one.
    UmpireEntity& AddPlayer() {
        UmpireEntity& player = Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, Ecs::Umpire::Character{});
        player.isPlayer(true);
        return player;
    }

    // Makes a quest with an id and a type and nothing more. Rewards and flags such as Complete are
    // left to the test. The context owns the entity; the pointer is just for access.
    QuestEntity* Quest(const std::string& id, EQuestType type) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestId(Id(id));
        quest->AddQuestType(type);
        return quest;
    }

    // Members are built in the order they are declared. The contexts and recorders come first
    // because the give proxy, the analytics controller and the processor are built from them, and
    // they are destroyed last for the same reason.
    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    UmpireContext umpire;
    GameContext game;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Items items;
    TradeInventory trade;
    RecordingGive safe;
    NoEquip equip;
    Storekeeper::Weapons::WeaponDatabase weapons{Storekeeper::WeaponData{}};
    Storekeeper::Clothes::ClothDatabase cloth{Storekeeper::ClothData{}};
    // The project's own give processor over the recording strategy, so what lands in safe.given
    // has passed through the real routing.
    Storekeeper::PickingUp::NotifyGiveProcessorProxy give{{items, safe, game, equip, weapons, cloth}, sharedProvider};
    Support::Analytics::RecordingAnalyticsProvider sent;
    CoreTests::ManualTime time;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    RecordingInventoryAnalytics inventoryAnalytics;
    CountingSaves saves;
    RecordingListener listener;
    // The object under test. What goes out of it ends in a recorder above, apart from experience,
    // which is written to the player's umpire entity.
    Ecs::Quests::QuestRewardProcessor processor{
        {inventoryAnalytics, umpire, analytics, items, saves, trade, give, {&listener}}, provider};
};

// Covers one of each: a tool, a booster, a structure, a currency and experience. Hammer goes
// through the give strategy, while the other two items and the currency go to the trade inventory
// in the order they were added to the quest, items before currency.
TEST_F(QuestRewardTest, ACompleteQuestGivesEachKindOfRewardOnce) {
    UmpireEntity& player = AddPlayer();
    QuestEntity* quest = Quest("Q", EQuestType::Regular);
    quest->AddRewards(std::vector<Blueprints::Ingredient>{{ItemId(std::string("Hammer")), 1},
                                                          {ItemId(std::string("Boost.Craft")), 2},
                                                          {ItemId(std::string("Wall.Wood")), 3}});
    quest->AddCurrencyReward(std::vector<Trade::Currency>{{Trade::TradeItemId(std::string("SoftCurrency")), 50}});
    quest->AddExperienceReward(30);
    quest->isComplete(true);

    processor.Claim(Id("Q"));
    // The repeat is the point of the test: a second payout would show as doubled lists, a second
    // listener call and a second save.
    processor.Claim(Id("Q"));

    EXPECT_EQ(safe.given, (Strings{"Hammer 1"})) << "the tool goes to the player's character";
    EXPECT_EQ(trade.added, (Strings{"Boost.Craft 2", "Wall.Wood 3", "SoftCurrency 50"}));
    EXPECT_EQ(inventoryAnalytics.free, (Strings{"1 Boost.Craft 2", "1 SoftCurrency 50"}))
        << "the booster and the currency are reported as free gains of the quest reward; the structure is not";
    // The list is held behind a pointer-like member, so it is checked before it is dereferenced on
    // the next line; ASSERT ends the test if it is empty.
    ASSERT_TRUE(player.experienceModification().List);
    // The whole 30 arrives as one float entry in the modification list, not as a change to a
    // total.
    EXPECT_EQ(*player.experienceModification().List, (std::vector<float>{30.0f}));
    EXPECT_TRUE(quest->isRewarded());
    // Destroyed is a mark on the quest at this stage; the entity can still be read after the
    // claim.
    EXPECT_TRUE(quest->isDestroyed());
    EXPECT_EQ(listener.told, (Strings{"Q"}));
    // Five rewards lead to a single save, and an unforced one.
    EXPECT_EQ(saves.merged, 1);
    EXPECT_EQ(saves.forced, 0);
    EXPECT_TRUE(sent.calls.empty()) << "a regular quest sends no analytics";
}

// Three ways to be refused: not complete yet, rewarded already, and an id no quest has. The
// unknown id must be passed over quietly, as an exception would fail the test.
TEST_F(QuestRewardTest, WhatIsNotClaimableGivesNothing) {
    AddPlayer();
    QuestEntity* open = Quest("Q.Open", EQuestType::Npc);
    QuestEntity* rewarded = Quest("Q.Rewarded", EQuestType::Npc);
    rewarded->isComplete(true);
    rewarded->isRewarded(true);
    // Both quests hold a hammer, so an empty list means the claim was refused and not that there
    // was nothing to give.
    for (QuestEntity* quest : {open, rewarded})
        quest->AddRewards(std::vector<Blueprints::Ingredient>{{ItemId(std::string("Hammer")), 1}});
    for (const char* id : {"Q.Open", "Q.Rewarded", "Q.Unknown"}) processor.Claim(Id(id));
    EXPECT_TRUE(safe.given.empty());
    EXPECT_TRUE(listener.told.empty());
    EXPECT_EQ(saves.merged, 0);
}

// The known item stands before the unknown one on purpose. Wall.Wood would already be in
// trade.added if items were handed out one by one while being looked up, so the empty list shows
// that the lookup of all items comes first.
TEST_F(QuestRewardTest, AnUnknownRewardItemHandsOutNothingAndLeavesTheQuestClaimable) {
    AddPlayer();
    QuestEntity* quest = Quest("Q", EQuestType::Regular);
    quest->AddRewards(std::vector<Blueprints::Ingredient>{{ItemId(std::string("Wall.Wood")), 1},
                                                          {ItemId(std::string("Nothing")), 1}});
    quest->isComplete(true);
    EXPECT_THROW(processor.Claim(Id("Q")), Platform::Exception);
    EXPECT_TRUE(trade.added.empty());
    // With the flag still unset the same quest can be claimed again later, and no part of its
    // reward has been given that a later claim would repeat.
    EXPECT_FALSE(quest->isRewarded());
}

// Gives each type its own id through ToString, so the quest behind a report can be told from the
// text. None of the quests has a reward, which also shows that a claim works without one.
TEST_F(QuestRewardTest, OnlyNpcQuestsReportTheirFinish) {
    AddPlayer();
    for (EQuestType type : {EQuestType::Regular, EQuestType::Daily, EQuestType::Radio, EQuestType::Npc}) {
        const std::string id = "Q." + Ecs::Quests::ToString(type);
        Quest(id, type)->isComplete(true);
        processor.Claim(Id(id));
    }
    // Comparing the full list proves both halves: the Npc quest sends one event, and the Regular,
    // Daily and Radio quests send none.
    EXPECT_EQ(sent.calls, (Strings{R"(Log(Quests, {"Main": {"Q.Npc": {"Progress": "Finish"}}}))"}));
}

// AddPlayer is left out here. The claim marks the quest Delayed and stops before the Rewarded flag
// and the save, so the experience is kept for later.
TEST_F(QuestRewardTest, WithoutThePlayersCharacterTheClaimWaits) {
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    quest->AddExperienceReward(5);
    quest->isComplete(true);
    processor.Claim(Id("Q"));
    EXPECT_TRUE(quest->isDelayed());
    EXPECT_FALSE(quest->isRewarded());
    EXPECT_EQ(saves.merged, 0);
}

// The gameplay scene's quest systems in their binding order; the completion commands record.
class GameplayRunnerTest : public QuestRewardTest {
protected:
    // Accepts whichever quest it is offered and notes its id, so the list shows how often and for
    // whom the completion step ran.
    struct Command final : Ecs::IQuestCompletedCommand {
        bool Accept(QuestEntity&) override { return true; }
        void Apply(QuestEntity& quest) override { applied.push_back(quest.questId().Value.Value()); }
        Strings applied;
    } command;
    Ecs::QuestCompletedStrategy strategy{{&command}};
    Ecs::Quests::QuestAutoRewardSystem autoReward{{processor}, provider};
    Ecs::Quests::QuestAutoCompleteSystem autoComplete{provider};
    Ecs::Quests::DecisiveConditionIsCompleteSystem decisive{{provider}};
    Ecs::Quests::QuestDelayedSystem delayed{{umpire, provider}};
    Support::Analytics::NullStatistics statistics;
    Ecs::Quests::QuestCompleteSystem complete{{strategy, statistics}, provider};

    // The order decides the timing. The reward system goes first, so a quest completed further
    // down the tick waits for the next one. The delay system also runs after it, so a lifted delay
    // is acted on a tick later.
    void Tick() {
        autoReward.Execute();
        autoComplete.Execute();
        decisive.Execute();
        delayed.Execute();
        complete.Execute();
    }
};

// In the first tick the reward system has its turn while the quest is merely ready; the later
// systems then complete it and apply the command. The second tick's first step finds it complete
// and claims it.
TEST_F(GameplayRunnerTest, AReadyQuestCompletesInOneTickAndIsRewardedInTheNext) {
    AddPlayer();
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    quest->isAutoComplete(true);
    quest->isAutoReward(true);
    quest->isReadyToComplete(true);

    Tick();
    EXPECT_TRUE(quest->isComplete());
    EXPECT_EQ(command.applied, (Strings{"Q"}));
    // Would fail if the reward system were moved behind the completion systems in Tick.
    EXPECT_FALSE(quest->isRewarded());

    Tick();
    EXPECT_TRUE(quest->isRewarded());
    EXPECT_EQ(listener.told, (Strings{"Q"}));
}

TEST_F(GameplayRunnerTest, ADelayedRewardIsClaimedInTheFirstTickWithThePlayer) {
    QuestEntity* quest = Quest("Q", EQuestType::Npc);
    quest->isAutoReward(true);
    quest->isComplete(true);
    Tick();
    // A second tick without a player shows that the delay holds and is not lifted just because
    // time has passed.
    Tick();
    EXPECT_TRUE(quest->isDelayed());
    EXPECT_FALSE(quest->isRewarded());

    AddPlayer();
    Tick(); // the delay is lifted after the reward's turn: Complete is announced again
    Tick();
    EXPECT_FALSE(quest->isDelayed());
    EXPECT_TRUE(quest->isRewarded());
    // The earlier attempts without a player told the listener nothing; it hears of the quest once,
    // when the reward is really given.
    EXPECT_EQ(listener.told, (Strings{"Q"}));
}

// --- The reward dialogue ---

class RewardDialogueTest : public ::testing::Test {
protected:
    RewardDialogueTest() {
        quests.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        // Each entry holds the quest id, the dialogue, its node and a delay. One delay is clearly
        // above zero and the other is close enough to zero to be dropped.
        dialogs.OpenDialogList = {{"Q.Ellie", "Ellie", "Reward", 1.5f}, {"Q.Now", "Bob", "Done", 0.005f}};
    }
    // The quest is flagged for a dialogue reward but not ready, so a test decides when it reaches
    // the system by setting ReadyToComplete.
    QuestEntity* Quest(const std::string& id) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestId(Id(id));
        quest->isDialogueReward(true);
        return quest;
    }
    // Returns a copy of the ids in queue order, head first, so the result does not follow later
    // changes to the queue.
    std::vector<InstanceId> Waiting() { return deferred.queue().List; }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    DeferredMessageContext deferred;
    Dialogs::DialogsDatabase dialogs;
    Ecs::Quests::QuestCompleteOpenDialogueWindowSystem system{{dialogs, deferred}, provider};
};

TEST_F(RewardDialogueTest, AReadyQuestQueuesItsDialogueAtTheHeadOfTheQueue) {
    using Ecs::DeferredMessage::EDeferredMessageType;
    DeferredMessageEntity* waiting = nullptr;
    // A shop message is put in the queue beforehand; without it, head and tail would be the same
    // place and the test could not tell them apart.
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(deferred, EDeferredMessageType::Shop,
                                                                                  waiting, false));
    Quest("Q.Ellie")->isReadyToComplete(true);
    system.Execute();

    const std::vector<InstanceId> queue = Waiting();
    ASSERT_EQ(queue.size(), 2u);
    // The shop message has moved from index 0 to index 1, so the dialogue was put in front of it
    // and not in its place.
    EXPECT_EQ(queue[1], waiting->id().Value);
    DeferredMessageEntity* message = GetEntityWithId(deferred, queue[0]);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->type().Value, EDeferredMessageType::Dialogue);
    EXPECT_EQ(message->dialogueData().Id, "Ellie");
    EXPECT_EQ(message->dialogueData().Node, "Reward");
    EXPECT_TRUE(message->windowType().Value.Is<Dialogs::DialogueWindow>());
    EXPECT_TRUE(message->isSelfSufficient());
    // Asserted rather than expected, because the next line reads the delay component and needs it
    // to be there.
    ASSERT_TRUE(message->hasDelay());
    EXPECT_FLOAT_EQ(message->delay().Value, 1.5f);
}

// Two quests are ready in the same run and one message results, for Q.Now, which was created
// first. Its delay of 0.005 leaves the message without a delay component, whereas 1.5 in the test
// above is kept.
TEST_F(RewardDialogueTest, OneDialogueWaitsAtATimeAndANearZeroDelayIsLeftOut) {
    Quest("Q.Now")->isReadyToComplete(true);
    Quest("Q.Ellie")->isReadyToComplete(true);
    system.Execute();
    ASSERT_EQ(Waiting().size(), 1u);
    DeferredMessageEntity* message = GetEntityWithId(deferred, Waiting()[0]);
    EXPECT_EQ(message->dialogueData().Id, "Bob");
    EXPECT_FALSE(message->hasDelay());
}

// Q.Missing has no entry in OpenDialogList. It comes first, so the test shows that the failed
// lookup neither ends the loop nor uses up the one waiting place.
TEST_F(RewardDialogueTest, AQuestWithoutItsDialogueIsLoggedAndTheOthersGoOn) {
    Platform::LogCapture log;
    Quest("Q.Missing")->isReadyToComplete(true);
    Quest("Q.Ellie")->isReadyToComplete(true);
    system.Execute();
    EXPECT_TRUE(Logged(log, "No dialog for [Q.Missing]!"));
    ASSERT_EQ(Waiting().size(), 1u);
    EXPECT_EQ(GetEntityWithId(deferred, Waiting()[0])->dialogueData().Id, "Ellie");
}

// --- Incident completion ---

TEST(IncidentCompleteCommandTest, ANestQuestEndsItsIncidentWithSuccessAndAnEscortQuestDoesNot) {
    ::Contexts contexts;
    ::Shared::IncidentContextProvider provider{contexts};
    // Works on the same contexts the test fills, so it finds an incident through the id stored on
    // the quest.
    Ecs::Incidents::IncidentCompleteCommand command{provider};
    struct Case {
        const char* id;
        Ecs::Incidents::EIncidentType type;
        bool accepts;
    };
    // The three quests differ in nothing but the type of their incident, and the nest is the one
    // accepted.
    const std::vector<Case> cases = {
        {"Nest.A", Ecs::Incidents::EIncidentType::Nest, true},
        {"Escort.A", Ecs::Incidents::EIncidentType::Escort, false},
        {"Attack.A", Ecs::Incidents::EIncidentType::MutantAttack, false},
    };
    for (const Case& c : cases) {
        IncidentEntity* incident = contexts.incident().CreateEntity();
        incident->AddIncidentId(Ecs::Incidents::IncidentId(std::string(c.id)));
        incident->AddIncidentType(c.type);
        // Starts as previous None, current InProgress, so the expected previous state later on can
        // only come from the current value being moved over.
        incident->AddIncidentState(Ecs::Incidents::EIncidentState::None, Ecs::Incidents::EIncidentState::InProgress);
        incident->AddIncidentResult(Ecs::Incidents::EIncidentResult::None);
        QuestEntity* quest = contexts.quest().CreateEntity();
        quest->AddQuestId(Id(std::string("Q.") + c.id));
        quest->AddQuestType(EQuestType::Incident);
        quest->AddIncident(Ecs::Incidents::IncidentId(std::string(c.id)));
        ASSERT_EQ(command.Accept(*quest), c.accepts) << c.id;
        // Apply is called just for a quest that Accept has let through.
        if (!c.accepts) continue;
        // The state changes first, then the result.
        std::vector<int> replaced;
        // Subscribed after the components were added, so the list holds nothing but the
        // replacements made by Apply.
        const auto subscription =
            incident->OnComponentReplaced().Subscribe([&](Platform::Ecs::Entity*, int index, Platform::Ecs::IComponent*,
                                                          Platform::Ecs::IComponent*) { replaced.push_back(index); });
        command.Apply(*quest);
        // The callback refers to the local list, which ends with this pass of the loop, so it has
        // to be removed before then.
        incident->OnComponentReplaced().Unsubscribe(subscription);
        EXPECT_EQ(incident->incidentState().Previous, Ecs::Incidents::EIncidentState::InProgress);
        EXPECT_EQ(incident->incidentState().Current, Ecs::Incidents::EIncidentState::Success);
        EXPECT_EQ(incident->incidentResult().Value, Ecs::Incidents::EIncidentResult::Success);
        // The equality also fixes the number: one replacement of each component, with the state
        // already changed when the result follows.
        EXPECT_EQ(replaced, (std::vector<int>{IncidentComponentsLookup::IncidentState,
                                              IncidentComponentsLookup::IncidentResult}));
    }

    QuestEntity* npc = contexts.quest().CreateEntity();
    npc->AddQuestId(Id("Q.Npc"));
    npc->AddQuestType(EQuestType::Npc);
    // Points at the nest incident from the first case, so the incident exists and has the accepted
    // type; the quest's own type is Npc.
    npc->AddIncident(Ecs::Incidents::IncidentId(std::string("Nest.A")));
    EXPECT_FALSE(command.Accept(*npc)) << "only incident quests";
    QuestEntity* lost = contexts.quest().CreateEntity();
    lost->AddQuestId(Id("Q.Lost"));
    lost->AddQuestType(EQuestType::Incident);
    // No incident with this id was created. Accept has to answer false for it and not throw.
    lost->AddIncident(Ecs::Incidents::IncidentId(std::string("Nowhere")));
    EXPECT_FALSE(command.Accept(*lost)) << "an incident that does not exist";
}

// --- Scripted events ---

namespace Talmis = Orvantis::Languages::Talmis;

// Takes script text through the steps that lead to bytecode: tokenize, check the syntax, drop line
// ends, compile. This way the tests can keep their scripts as readable text.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    static Talmis::TalmisTokenizer tokenizer;
    auto checked = tokenizer.SyntaxCheck(text, tokenizer.Parse(text).Tokens);
    // An ASSERT needs a function that returns void, so a syntax error is reported here and the
    // function carries on.
    EXPECT_TRUE(checked.Ok());
    Talmis::Tokens tokens = std::move(checked.Tokens);
    // Line ends are removed after the syntax check, so the checker still sees them and the
    // compiler does not.
    tokens.RemoveIf([](const Talmis::SyntaxToken& token) { return token.Type == Talmis::Token::NewLine; });
    Talmis::Compiler::TalmisCompiler compiler;
    return compiler.Compile(tokens);
}

// Stands for the script verb "QuestState": writes the scene's event result, and counts its calls.
class QuestStateVerb final : public Talmis::ITalmisFunction {
public:
    // Keeps a reference, so the event test must outlive the verb; the fixture declares it first.
    explicit QuestStateVerb(Ecs::Quests::QuestEventTest& test) : _test(test) {}
    const std::string& Name() const override { return _name; }
    Talmis::Value Execute(const std::vector<Talmis::Value>& values) override {
        // The call is noted before the argument is looked at. A call without arguments is noted as
        // an empty string and changes no state.
        calls.push_back(values.empty() ? std::string() : values[0].AsString());
        // Just two words write a state. Any other, such as "Silent", is noted and leaves State as
        // it was, which gives the tests a script that runs but reports nothing.
        if (!values.empty() && values[0].AsString() == "Complete") _test.State = Talmis::EState::Complete;
        if (!values.empty() && values[0].AsString() == "Error") _test.State = Talmis::EState::Error;
        // The outcome travels through the shared State, so the script itself gets a null value.
        return Talmis::Value(nullptr);
    }
    Strings calls;

private:
    // Held as a member because Name returns a reference to it.
    std::string _name = "QuestState";
    Ecs::Quests::QuestEventTest& _test;
};

class PlainLocalization final : public Talmis::ITalmisLocalization {
public:
    std::string GetString(const std::string& key) override { return key; }
};

// Hands text back unchanged; the form of Localize with two arguments returns the key and drops the
// first one.
class NoFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view, std::string_view key) override { return std::string(key); }
};

// One dialogue with three nodes, each calling the verb once. An event names a node as dialogue,
// dot, node: "Ellie.Done" runs the call with "Complete".
const std::string Events = "## Ellie\n"
                           "== Done ==\n"
                           "~{QuestState(\"Complete\")}\n"
                           "===\n"
                           "== Silent ==\n"
                           "~{QuestState(\"Silent\")}\n"
                           "===\n"
                           "== Broken ==\n"
                           "~{QuestState(\"Error\")}\n"
                           "===\n";

class QuestCommandsTest : public ::testing::Test {
protected:
    QuestCommandsTest() { quests.InitializeEntityIndices(); }
    // Static because it runs while the fixture's members are still being built, and so must not
    // touch them.
    static Dialogs::DialogsDatabase Scripts() {
        Dialogs::DialogsDatabase database;
        database.Dialogs.push_back({Bytes(Events)});
        return database;
    }
    QuestEntity* Quest(const std::string& id) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestId(Id(id));
        return quest;
    }
    // One pass is one tick of the command system, which does its own counting towards the tenth.
    void Ticks(int count) {
        for (int i = 0; i < count; ++i) system.Execute();
    }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::byHand, quests};
    // Shared by the verb, which writes State from inside a script, and the worker, which reads it
    // after the script has run. Both must be given this same object or no event would ever count
    // as complete.
    Ecs::Quests::QuestEventTest test;
    QuestStateVerb verb{test};
    Talmis::TalmisLibrary library{std::vector<Talmis::ITalmisFunction*>{&verb}};
    PlainLocalization localization;
    Dialogs::InMemoryVariableStorage values;
    Talmis::TalmisInterpreter interpreter{{library, localization, values}};
    Dialogs::TalmisDialogue dialogue{interpreter};
    Dialogs::DialogsKnowledgeDatabase knowledge;
    Dialogs::TalmisDialogueCompiler compiler;
    Dialogs::DialogsDatabase database = Scripts();
    Dialogs::CompiledFromBytesDialogsDatabase compiled{compiler, database};
    Dialogs::DialogueRuntime runtime{{knowledge, dialogue, compiled}};
    NoFormatter formatter;
    Dialogs::DialogueExecuteSystem execute{runtime, formatter};
    Ecs::Quests::QuestCommandWorker worker{test, execute};
    Ecs::Quests::QuestCommandsExecuteSystem system{{worker, provider}};
};

// Ticks 1 to 9 run nothing and tick 10 runs both events, in the order the quests were made. The
// reported one loses its event; the silent one keeps it and runs again on tick 20, which makes
// three calls in all.
TEST_F(QuestCommandsTest, EventsRunOnEveryTenthTickUntilTheirScriptReportsComplete) {
    QuestEntity* reported = Quest("Q.Reported");
    reported->AddStartEvent("Ellie.Done");
    QuestEntity* silent = Quest("Q.Silent");
    silent->AddStartEvent("Ellie.Silent");

    Ticks(9);
    EXPECT_TRUE(verb.calls.empty()) << "nothing before the tenth tick";
    Ticks(1);
    EXPECT_EQ(verb.calls, (Strings{"Complete", "Silent"}));
    // A finished event is removed from the quest, and that removal is what stops it from running
    // again.
    EXPECT_FALSE(reported->hasStartEvent());
    EXPECT_TRUE(silent->hasStartEvent());

    Ticks(9);
    EXPECT_EQ(verb.calls.size(), 2u);
    Ticks(1);
    EXPECT_EQ(verb.calls, (Strings{"Complete", "Silent", "Silent"})) << "the silent one is run again";
}

TEST_F(QuestCommandsTest, EachEventKindRunsWhenItIsDue) {
    // The first flag is set on the quest; the other three say whether each event is still there
    // afterwards. For the open quest, false, false, true means that start and update have run and
    // the complete event is kept.
    struct Case {
        const char* what;
        bool complete;
        bool start;
        bool update;
        bool completeEvent;
    };
    // What is left after one run of the worker when every script reports Complete.
    const std::vector<Case> cases = {
        {"an open quest runs its start and update events", false, false, false, true},
        {"a complete one its start and complete events", true, false, true, false},
    };
    for (const Case& c : cases) {
        QuestEntity* quest = Quest(std::string("Q.") + c.what);
        quest->AddStartEvent("Ellie.Done");
        quest->AddUpdateEvent("Ellie.Done");
        quest->AddCompleteEvent("Ellie.Done");
        quest->isComplete(c.complete);
        // Calls the worker directly, so the count of ten ticks plays no part here.
        worker.Update(*quest);
        EXPECT_EQ(quest->hasStartEvent(), c.start) << c.what;
        EXPECT_EQ(quest->hasUpdateEvent(), c.update) << c.what;
        EXPECT_EQ(quest->hasCompleteEvent(), c.completeEvent) << c.what;
        quest->Destroy();
    }
}

// The order of the runs matters: the broken script leaves Error behind, and the silent one, which
// writes nothing, then ends in Running. That shows the state is reset before each run.
TEST_F(QuestCommandsTest, OnlyAReportedCompleteIsSuccess) {
    Platform::LogCapture log;
    EXPECT_TRUE(worker.Execute("Ellie.Done"));
    EXPECT_FALSE(worker.Execute("Ellie.Broken"));
    EXPECT_EQ(test.State, Talmis::EState::Error);
    EXPECT_FALSE(worker.Execute("Ellie.Silent"));
    EXPECT_EQ(test.State, Talmis::EState::Running) << "each run starts from Running";
    // A name without a dot gives a dialogue but no node, so it is logged and counts as a failure
    // without an exception.
    EXPECT_FALSE(worker.Execute("Ellie"));
    EXPECT_TRUE(Logged(log, "\"Ellie\" names no node"));
}

// The radio's tasks over the same reward chain: a task is taken tracked unless a blueprint quest is
// tracked, and a claimed one's slot waits with the quest of the entry after today's.
struct RecordingQuestFactory final : Ecs::Quests::IQuestFactory {
    // Leaves no trace, so an entry in made proves that the quest was created by force.
    void Create(const Ecs::Quests::CreateQuestEntry&) override {}
    void ForceCreate(const Ecs::Quests::CreateQuestEntry& entry) override {
        // Records the tracked choice as it arrives in the entry. No quest entity is made, so a
        // test that needs one adds it by hand.
        made.push_back(entry.QuestId.Value() + (entry.IsTracked ? " tracked" : " untracked"));
    }
    Strings made;
};

class RadioQuestManagerTest : public QuestRewardTest {
protected:
    // Builds two queue entries that point at each other, so the one after the second is the first
    // again. Both slots begin on the first entry.
    RadioQuestManagerTest() {
        auto chain = std::make_shared<std::vector<Ecs::Quests::RadioQueueEntry>>(2);
        (*chain)[0].Id = Ecs::Quests::RadioQuestQueueId(std::string("Radio.Queue.1"));
        (*chain)[0].NextQueue = (*chain)[1].Id = Ecs::Quests::RadioQuestQueueId(std::string("Radio.Queue.2"));
        (*chain)[1].NextQueue = (*chain)[0].Id;
        (*chain)[0].IsStart = true;
        // The position in the list matters: the first entry offers Radio.A and Radio.B and the
        // second Radio.C and Radio.D, in slot order.
        for (const char* id : {"Radio.A", "Radio.B"}) (*chain)[0].Quests.emplace_back().Id = Id(id);
        for (const char* id : {"Radio.C", "Radio.D"}) (*chain)[1].Quests.emplace_back().Id = Id(id);
        std::vector<Ecs::Quests::RadioQueueState> slots(2);
        for (int i = 0; i < 2; ++i) {
            slots[i].Index = i;
            // Slot 0 starts with Radio.A and slot 1 with Radio.B.
            slots[i].Quest = (*chain)[0].Quests[static_cast<std::size_t>(i)].Id;
            slots[i].Queue = (*chain)[0].Id;
        }
        QuestEntity& radio = *quests.CreateEntity();
        radio.AddRadioQueue((*chain)[0].Id, chain);
        radio.AddRadioState(false, slots);
    }

    // The reference leads into the component's current list, so it is taken after the manager has
    // acted. An index past the end throws.
    const Ecs::Quests::RadioQueueState& Slot(std::size_t index) {
        return quests.radioStateEntity()->radioState().List.at(index);
    }

    RecordingQuestFactory factory;
    Support::Analytics::EntryStatistics statistics;
    Ui::Radio::RadioQuestManager manager{{factory, processor, statistics}, provider};
};

TEST_F(RadioQuestManagerTest, ATakenTaskIsTrackedUnlessABlueprintQuestIs) {
    // A regular quest is present from the start to show that it does not keep the new task from
    // being tracked.
    Quest("Daily", EQuestType::Regular);
    manager.CreateQuest(Id("Radio.B"));
    EXPECT_TRUE(Slot(1).HasInstance);
    EXPECT_FALSE(Slot(0).HasInstance);
    // Nothing is set on this quest but its id and the Blueprint type, and the next task is already
    // created untracked.
    Quest("Forge", EQuestType::Blueprint);
    manager.CreateQuest(Id("Radio.A"));
    EXPECT_EQ(factory.made, (Strings{"Radio.B tracked", "Radio.A untracked"}));
    // Both tasks count as started, whether tracked or not.
    EXPECT_EQ(statistics.GetEntry(Ui::Radio::RadioQuestManager::StartStatistic).Total, 2.0);
}

TEST_F(RadioQuestManagerTest, AClaimGivesTheRewardAndTheSlotWaitsWithTheNextEntrysQuest) {
    AddPlayer();
    // The recording factory makes no entity, so the quest is created here under the id of the
    // task, complete and with its reward.
    QuestEntity* quest = Quest("Radio.B", EQuestType::Regular);
    quest->AddCurrencyReward(std::vector<Trade::Currency>{{Trade::TradeItemId(std::string("Currency.RadioCard")), 3}});
    quest->isComplete(true);
    // Taking the task first marks slot 1 as having an instance, so the check for false further
    // down shows that the claim clears it.
    manager.CreateQuest(Id("Radio.B"));
    // Goes through the same processor as the other reward tests, which is why the trade inventory
    // and the listener can be checked here.
    manager.ClaimRewardFor(Id("Radio.B"));

    EXPECT_EQ(trade.added, (Strings{"Currency.RadioCard 3"}));
    EXPECT_EQ(listener.told, (Strings{"Radio.B"}));
    const Ecs::Quests::RadioQueueState& slot = Slot(1);
    // The slot keeps its position when it moves on: slot 1 held the second quest of the first
    // entry, Radio.B, and now holds the second quest of the next entry, Radio.D.
    EXPECT_EQ(slot.Quest, Id("Radio.D"));
    EXPECT_EQ(slot.Queue.Value(), "Radio.Queue.2");
    EXPECT_TRUE(slot.IsAwaiting);
    EXPECT_FALSE(slot.HasInstance);
    EXPECT_FALSE(slot.IsViewed);
    EXPECT_EQ(Slot(0).Quest, Id("Radio.A")) << "the other slot keeps its task";
    EXPECT_EQ(statistics.GetEntry(Ui::Radio::RadioQuestManager::CompleteStatistic).Total, 1.0);
}

} // namespace
