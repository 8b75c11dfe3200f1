/*
 * Runs scenario states one at a time, without a state machine around them. A test puts a settings
 * blueprint on a state entity, calls Enter, Update and Exit by hand with one brain, and reads the
 * outcome from the brain, the state entity, the contexts or a recording test double. States hand
 * data on through the brain: one stores a spawn group, a list of required items or a bot id, and a
 * later one reads it. The order of the calls is therefore part of what is tested, and several
 * tests expect an exception when the earlier state has not run.
 */
#include "progression/dialogues/scenario/ScenarioWorld.h"

#include "ai/fsm/FsmDependencies.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/TreeTable.h"
#include "core/time/Clock.h"
#include "economy/offers/keys/IOfferController.h"
#include "economy/store/ProductWindow.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Shared/SharedContext.h"
#include "items/entities/inventory/PlayerInventories.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/LogSink.h"
#include "progression/dialogues/scenario/states/ScenarioBasicStates.h"
#include "progression/dialogues/scenario/states/ScenarioBotStates.h"
#include "progression/dialogues/scenario/states/ScenarioOfferStates.h"
#include "progression/dialogues/scenario/states/ScenarioPointingStates.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/analytics/IAnalytics.h"
#include "support/core/ManualTime.h"
#include "support/core/ScriptedRandom.h"
#include "support/services/analytics/NullStatistics.h"
#include "ui/framework/windows/keys/WindowTypeKey.h"
#include "ui/inventory/repair/RepairPanelPresenter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace ScenarioTests {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps a running total for each key, so that a state which counts and a state which reads can be
// tested against the same numbers.
class CountingStatistics final : public Support::Analytics::NullStatistics {
public:
    void IncrementValue(const std::string& key, double value) override { totals[key] += value; }
    // Fills in only the total, and leaves the entry at its defaults for an unknown key. Using find
    // keeps a mere question from adding the key, which operator[] would do.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        auto found = totals.find(key);
        if (found != totals.end()) entry.Total = found->second;
        return entry;
    }
    std::map<std::string, double> totals;
};

class RecordingSaves final : public Saves::ISaveBridge {
public:
    // Keeps the force flag of each request in order, so a test sees both how many saves were asked
    // for and of which kind.
    void Save(bool force) override { saves.push_back(force); }
    std::vector<bool> saves;
};

// Time stands still at now unless a test changes it, so stamps derived from it can be compared
// exactly.
class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return 0; }
    std::int64_t Timestamp() const override { return now; }
    double RealtimeTimestamp() const override { return static_cast<double>(now); }
    // The cast drops the fraction: an offset of 1.9 moves the stamp by 1.
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return now + static_cast<std::int64_t>(duration);
    }
    // Positive for a later stamp and negative for an earlier one: now + 60 gives 60. The
    // difference is narrowed to 32 bits.
    std::int32_t GetTimeOffset(std::int64_t timestamp) const override {
        return static_cast<std::int32_t>(timestamp - now);
    }
    std::int64_t now = 1'000'000;
};

class RecordingOffers final : public Ecs::Offers::IOfferController {
public:
    // Refuses every offer. The situational offer test still expects its offer to be started, so
    // that state must not depend on this answer.
    bool CanShowOffer(const TradeImplementation::Assets::OfferId&) override { return false; }
    // Records the id and returns null, so a state under test has to cope with getting no offer
    // entity.
    OffersEntity* StartOffer(const TradeImplementation::Assets::OfferId& offerId) override {
        started.push_back(offerId.ToString());
        return nullptr;
    }
    OffersEntity* StartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    OffersEntity* PreparingToStartNextOffer(Ecs::Offers::EOfferGroup) override { return nullptr; }
    void StartReadyOffers() override {}
    std::vector<std::string> started;
};

// Stored values only; every other call does nothing.
class StoringAnalytics final : public Zelk::Analytics::IAnalytics {
public:
    // Returning the same object keeps chained calls working when a call does nothing.
    IAnalytics& Create(const std::string&) override { return *this; }
    IAnalytics& Create(const std::string&, const Zelk::Analytics::AnalyticsParameters&) override { return *this; }
    IAnalytics& SubEvent(const std::string&) override { return *this; }
    // Of the StoreValue overloads only this one keeps its value. The two numeric ones drop theirs,
    // so a test cannot find such a value in stored.
    IAnalytics& StoreValue(const std::string& key, const std::string& value) override {
        stored[key] = value;
        return *this;
    }
    IAnalytics& StoreValue(const std::string&, std::int32_t) override { return *this; }
    IAnalytics& StoreValue(const std::string&, float, std::int32_t) override { return *this; }
    bool HasValue(const std::string& key) const override { return stored.contains(key); }
    IAnalytics& StoreAndRetrieveValue(const std::string&, const std::string&, const std::string&) override {
        return *this;
    }
    IAnalytics& RetrieveValue(const std::string&, const std::string&, bool) override { return *this; }
    IAnalytics& TryRetrieveValue(const std::string&, const std::string&, const std::string&, bool) override {
        return *this;
    }
    IAnalytics& RetrieveValue(const std::string&, Zelk::Analytics::OutValue, bool) override { return *this; }
    // A missing key reads as an empty string. HasValue is what tells it from a stored empty one.
    std::string GetValue(const std::string& key) const override {
        auto found = stored.find(key);
        return found == stored.end() ? std::string() : found->second;
    }
    IAnalytics& SetParameter(const std::string&, const std::string&) override { return *this; }
    IAnalytics& SetParameter(const std::string&, std::int32_t) override { return *this; }
    IAnalytics& SetParameter(const std::string&, float, std::int32_t) override { return *this; }
    IAnalytics& AddTimestamp() override { return *this; }
    IAnalytics& Flush(std::source_location) override { return *this; }
    IAnalytics& Revenue(const std::string&, double, const std::string&, const std::string&) override { return *this; }
    std::map<std::string, std::string> stored;
};

// An action that writes its name into the journal, and fails when its name says so.
class RecordingAction final : public AScenarioAction {
public:
    RecordingAction(Journal& journal, std::string name) : _journal(journal), _name(std::move(name)) {}
    // The name is written before the failure is raised, so a failing action still appears in the
    // journal as its last entry.
    void Execute(ScenarioFsmEntity&) const override {
        _journal.calls.push_back("Action " + _name);
        if (_name == "fail") throw Platform::Exception("action failed");
    }

private:
    // Held by reference, so the journal has to outlive the action. The tests pass the one that
    // belongs to the fixture's world.
    Journal& _journal;
    std::string _name;
};

// Holds the items it is given, one instance each.
class HeldItems final : public Ecs::Storekeeper::IPlayerInventory {
public:
    Ecs::Storekeeper::AddResult Add(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return {}; }
    void Remove(const Zelk::Storekeeper::ItemId&, std::int32_t) override {}
    // The map's value is an instance number and not an amount, so an item held as {"Knife", 5}
    // counts as 1.
    std::int32_t Count(const Zelk::Storekeeper::ItemId& item) override { return held.contains(item.Value()) ? 1 : 0; }
    bool Has(const Zelk::Storekeeper::ItemId& item) override { return Count(item) > 0; }
    bool IsEnoughSpace(const Zelk::Storekeeper::ItemId&, std::int32_t) override { return true; }
    Zelk::Storekeeper::ItemInstanceId Find(const Zelk::Storekeeper::ItemId& item) override {
        // Counted before the lookup, so searches that find nothing are included. The required item
        // test depends on that.
        ++finds;
        auto found = held.find(item.Value());
        return found == held.end() ? Zelk::Storekeeper::ItemInstanceId::None()
                                   : Zelk::Storekeeper::ItemInstanceId(found->second, item);
    }
    // Item name to the number of its one instance.
    std::map<std::string, std::int32_t> held;
    int finds = 0;
};

// One state entity of a brain with the given settings, as construction makes it.
class StatesTest : public ::testing::Test {
protected:
    // The brain is created inside world, so world has to be declared before it: members are
    // constructed in the order of their declaration.
    StatesTest() : brain(ScenarioFsmContextExtensions::Create(world.brains)) {
        // The indices are set up before a test adds entities to these contexts. The offer tests,
        // for one, rely on the message index to keep a second message for the same offer out.
        shared.InitializeEntityIndices();
        dudero.InitializeEntityIndices();
        messages.InitializeEntityIndices();
        game.InitializeEntityIndices();
        items.InitializeEntityIndices();
        brain.AddScenarioId(ScenarioId("Tutorial"));
        // The blackboard starts empty but present, so a state that reads too early fails on the
        // missing key and not on a missing blackboard.
        brain.AddScenarioBlackboard({});
    }

    // Makes a new state entity on each call, even for settings used before. The settings are
    // shared and not copied, so a change made through the caller's pointer is seen by the state
    // too.
    ScenarioFsmStateEntity& State(std::shared_ptr<AScenarioFsmStateBlueprint> settings, const std::string& name = "S") {
        // The name goes to the settings as well as to the entity, so passing the same settings
        // again under another name renames them for the earlier state too.
        settings->Name = name;
        ScenarioFsmStateEntity& state = *world.states.CreateEntity();
        state.AddId(::InstanceId(++lastId));
        state.AddStateName(name);
        state.AddScenarioFsmStateBlueprint(std::move(settings));
        return state;
    }

    ScenarioWorld world;
    ScenarioFsmEntity& brain;
    SharedContext shared;
    DuderoContext dudero;
    DeferredMessageContext messages;
    GameContext game;
    ItemsContext items;
    CountingStatistics statistics;
    RecordingSaves saves;
    FixedClock clock;
    RecordingOffers offers;
    StoringAnalytics analytics;
    QuestContext quests;
    Ecs::Quests::QuestContextProvider questsProvider{Platform::Di::byHand, quests};
    SituationalTutorialAnalytics tutorialAnalytics{SituationalTutorialAnalyticsNeeds{analytics}};
    Ecs::Duderos::QuestUiPathProcessor questPath{Ecs::Duderos::QuestUiPathProcessorNeeds{dudero, questsProvider}};
    ::Shared::SharedContextProvider sharedProvider{shared};
    // Takes the tutorial analytics, the quest path processor and the shared provider by way of its
    // needs, so those members have to stay declared above it.
    ScenarioFinishHandler finish{ScenarioFinishHandlerNeeds{dudero, sharedProvider, tutorialAnalytics, questPath}};
    // Raised before use, so the first state gets id 101.
    int lastId = 100;
};

// The three flags are independent. Each row makes one entry, two updates and one exit, so the
// update flag alone runs the list twice, and all three together run it 1 + 2 + 1 = 4 times, which
// is 8 calls.
TEST_F(StatesTest, ExecuteActionsRunsItsListAtEachPointItsFlagsName) {
    struct Row {
        bool enter, update, exit;
        std::vector<std::string> calls;
    };
    for (const Row& row :
         {Row{true, false, false, {"Action a", "Action b"}},
          Row{false, true, false, {"Action a", "Action b", "Action a", "Action b"}},
          Row{false, false, true, {"Action a", "Action b"}},
          Row{true,
              true,
              true,
              {"Action a", "Action b", "Action a", "Action b", "Action a", "Action b", "Action a", "Action b"}}}) {
        auto settings = std::make_shared<ExecuteActionsStateSettings>();
        settings->ExecuteAtEnter = row.enter;
        settings->ExecuteAtUpdate = row.update;
        settings->ExecuteAtExit = row.exit;
        settings->Actions = {std::make_shared<RecordingAction>(world.journal, "a"),
                             std::make_shared<RecordingAction>(world.journal, "b")};
        ScenarioFsmStateEntity& state = State(settings);
        ExecuteActionsState executor;
        // Entered, updated in the same frame, updated the next frame, left.
        executor.Enter(brain, state);
        executor.Update(brain, state);
        executor.Update(brain, state);
        executor.Exit(brain, state);
        // The journal is shared by all rows, and each row lists only its own calls, so Take must
        // leave it empty for the next one.
        EXPECT_EQ(world.journal.Take(), row.calls) << row.enter << row.update << row.exit;
    }
}

TEST_F(StatesTest, AnActionThatFailsStopsTheRestOfTheList) {
    auto settings = std::make_shared<ExecuteActionsStateSettings>();
    // The defaults are checked first because the rest of the test depends on them: the actions run
    // on Enter only while ExecuteAtEnter is on.
    EXPECT_TRUE(settings->ExecuteAtEnter);
    EXPECT_FALSE(settings->ExecuteAtExit);
    EXPECT_FALSE(settings->ExecuteAtUpdate);
    settings->Actions = {std::make_shared<RecordingAction>(world.journal, "a"),
                         std::make_shared<RecordingAction>(world.journal, "fail"),
                         std::make_shared<RecordingAction>(world.journal, "b")};
    ExecuteActionsState executor;
    // The exception reaches the caller of Enter. Action "a" has already run and is not undone,
    // while "b" is never reached.
    EXPECT_THROW(executor.Enter(brain, State(settings)), Platform::Exception);
    EXPECT_THAT(world.journal.Take(), ElementsAre("Action a", "Action fail"));
}

// Assert and Exception are log types like the others here: both write an Error line, and neither
// stops the run or throws.
TEST_F(StatesTest, LogWritesAtTheSettingsLevelAndWithoutSettingsItsName) {
    struct Row {
        Ecs::Fsm::ELogType type;
        Platform::ELogLevel level;
    };
    for (const Row& row : {Row{Ecs::Fsm::ELogType::Error, Platform::ELogLevel::Error},
                           Row{Ecs::Fsm::ELogType::Assert, Platform::ELogLevel::Error},
                           Row{Ecs::Fsm::ELogType::Warning, Platform::ELogLevel::Warning},
                           Row{Ecs::Fsm::ELogType::Log, Platform::ELogLevel::Log},
                           Row{Ecs::Fsm::ELogType::Exception, Platform::ELogLevel::Error}}) {
        auto settings = std::make_shared<LogStateSettings>();
        settings->LogType = row.type;
        settings->Message = "hello";
        ScenarioFsmStateEntity& state = State(settings, "Greeter");
        LogScenarioState log;
        // A new capture for each row, so its three lines are exactly those of Enter, Update and
        // Exit.
        Platform::LogCapture capture;
        log.Enter(brain, state);
        log.Update(brain, state);
        log.Exit(brain, state);
        ASSERT_EQ(capture.Lines().size(), 3u);
        EXPECT_EQ(capture.Count(row.level), 3u) << static_cast<int>(row.type);
        EXPECT_THAT(capture.Lines()[0].text, ::testing::HasSubstr("[Greeter.Enter] hello"));
        EXPECT_THAT(capture.Lines()[2].text, ::testing::HasSubstr("[Greeter.Exit] hello"));
    }
    auto bad = std::make_shared<LogStateSettings>();
    // 9 is outside the known log types. The state refuses it instead of falling back to some
    // level.
    bad->LogType = static_cast<Ecs::Fsm::ELogType>(9);
    LogScenarioState log;
    EXPECT_THROW(log.Enter(brain, State(bad)), Platform::Exception);

    // Built by hand because State always attaches settings. Without them the state writes its own
    // name at the plain Log level.
    ScenarioFsmStateEntity& bare = *world.states.CreateEntity();
    bare.AddStateName("Bare");
    Platform::LogCapture capture;
    log.Update(brain, bare);
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_EQ(capture.Lines()[0].level, Platform::ELogLevel::Log);
    EXPECT_THAT(capture.Lines()[0].text, ::testing::HasSubstr("[UpdateLOG] Bare"));
}

// Both ending states write the same component on the brain, and the later one wins. Entering the
// complete state after the terminated one turns IsSuccess from false to true, so the result can be
// set twice without an error.
TEST_F(StatesTest, TheEndingStatesReplaceScenarioComplete) {
    ScenarioCompleteState complete{finish};
    ScenarioTerminatedState terminated{finish};
    terminated.Enter(brain, State(std::make_shared<ScenarioTerminatedStateSettings>()));
    EXPECT_FALSE(brain.scenarioComplete().IsSuccess);
    complete.Enter(brain, State(std::make_shared<ScenarioCompleteStateSettings>()));
    EXPECT_TRUE(brain.scenarioComplete().IsSuccess);
    EXPECT_TRUE(ScenarioCompleteStateCondition(false).Check(brain, State(std::make_shared<IdleScenarioStateSettings>()),
                                                            nullptr));
}

// Each entry adds 1 to the key, whichever state entity it comes from: two states sharing one
// settings object bring "Kills" to 2.0.
TEST_F(StatesTest, StatisticsAreCountedAndTheirTotalStoredUnderTheirKey) {
    auto increment = std::make_shared<IncrementStatisticsStateSettings>();
    increment->Key = "Kills";
    IncrementStatisticsState incrementer{statistics};
    incrementer.Enter(brain, State(increment));
    incrementer.Enter(brain, State(increment));
    EXPECT_EQ(statistics.totals["Kills"], 2.0);

    auto save = std::make_shared<SaveStatisticsStateSettings>();
    save->Key = "Kills";
    SaveStatisticsState saver{statistics};
    saver.Enter(brain, State(save));
    // The total is stored on the blackboard under the statistic's own key and is read back as a
    // double, the type it has in the statistics.
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<double>(brain, "Kills"), 2.0);
}

// The lists are not merged: "Knife" is gone after the second entry, and the new items keep the
// order of the settings.
TEST_F(StatesTest, ASecondSetRequiredItemsReplacesTheList) {
    SetRequiredItemsScenarioState setter;
    auto first = std::make_shared<SetRequiredItemsStateSettings>();
    first->RequiredItems = {Zelk::Storekeeper::ItemId("Knife")};
    auto second = std::make_shared<SetRequiredItemsStateSettings>();
    second->RequiredItems = {Zelk::Storekeeper::ItemId("Axe"), Zelk::Storekeeper::ItemId("Saw")};
    setter.Enter(brain, State(first));
    setter.Enter(brain, State(second));
    EXPECT_THAT(brain.scenarioRequiredItems().List,
                ElementsAre(Zelk::Storekeeper::ItemId("Axe"), Zelk::Storekeeper::ItemId("Saw")));
}

// Entering twice appends the scenario's id twice, since the state does not look for duplicates.
// The two arrow flags copy the brain's setting, so a false one leaves both off.
TEST_F(StatesTest, ActiveOneTimeScenarioStartsTheActivePhase) {
    for (bool disableArrows : {false, true}) {
        // New contexts for each pass keep the completed list from growing across the loop.
        SharedContext fresh;
        DuderoContext elements;
        RecordingSaves requests;
        ::Shared::SharedContextProvider freshProvider{fresh};
        ActiveOneTimeScenarioState active{freshProvider, elements, requests};
        brain.isDisableArrowsInActiveState(disableArrows);
        // The brain is shared by both passes, so the flag set by the first one has to be cleared
        // for the second to prove anything.
        brain.isActiveState(false);
        active.Enter(brain, State(std::make_shared<ActiveOneTimeScenarioStateSettings>()));
        active.Enter(brain, State(std::make_shared<ActiveOneTimeScenarioStateSettings>()));
        EXPECT_TRUE(brain.isActiveState());
        EXPECT_THAT(fresh.completedOneTimeScenarios().List,
                    ElementsAre(ScenarioId("Tutorial"), ScenarioId("Tutorial")));
        EXPECT_EQ(fresh.isDisableArrowDestinationAddress(), disableArrows);
        EXPECT_EQ(elements.isBlockQuestUiPath(), disableArrows);
        EXPECT_THAT(requests.saves, ElementsAre(false, false)) << "a debounced save";
    }
}

// Enter sets the path and remembers the target on the state. Update acts only when no path is
// left, so the arrow comes back after a removal but does not override a path set by something
// else.
TEST_F(StatesTest, ArrowPointAtPointsAgainAtARemovedPathAndResetsOnExit) {
    auto settings = std::make_shared<ArrowPointAtStateSettings>();
    settings->UiTarget = "Root.Hud.Organizer";
    ScenarioFsmStateEntity& state = State(settings);
    ArrowPointAtState pointer{dudero};
    pointer.Enter(brain, state);
    EXPECT_THAT(dudero.uiPath().Value, ElementsAre("Root.Hud.Organizer"));
    EXPECT_EQ(state.pointAt().Name, "Root.Hud.Organizer");
    // Plays the part of another owner that has taken over the path.
    dudero.ReplaceUiPath({"Root.Quest"});
    pointer.Update(brain, state);
    EXPECT_THAT(dudero.uiPath().Value, ElementsAre("Root.Quest")) << "another path is left alone";
    dudero.RemoveUiPath();
    pointer.Update(brain, state);
    EXPECT_THAT(dudero.uiPath().Value, ElementsAre("Root.Hud.Organizer"));
    // Here the path is the state's own again. Exit removes both the path and the remembered
    // target.
    pointer.Exit(brain, state);
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_FALSE(state.hasPointAt());
}

// Entering twice shows which effects repeat: the offer is started twice and the player gets two
// cooldown entries, while only one message waits in the queue.
TEST_F(StatesTest, ShowSituationalOfferWithItsDefaults) {
    auto settings = std::make_shared<ShowSituationalOfferStateSettings>();
    settings->OfferId = TradeImplementation::Assets::OfferId("Offer.Knife");
    // The state keeps its offer records on the player entity, so one has to exist before Enter.
    shared.CreateEntity()->isPlayer(true);
    ::Shared::SharedContextProvider project{shared};
    ShowSituationalOfferState show{offers, messages, project, clock};
    ScenarioFsmStateEntity& state = State(settings);
    show.Enter(brain, state);
    show.Enter(brain, state);
    EXPECT_THAT(offers.started, ElementsAre("Offer.Knife", "Offer.Knife"));
    int offersQueued = 0;
    for (DeferredMessageEntity* message : messages) {
        // The type is read only after hasType has confirmed it, because the context may hold
        // messages without one.
        if (!message->hasType() || message->type().Value != Ecs::DeferredMessage::EDeferredMessageType::Offer) continue;
        ++offersQueued;
        EXPECT_EQ(message->offerId().Value.ToString(), "Offer.Knife");
        EXPECT_TRUE(message->isSelfSufficient());
        EXPECT_TRUE(message->windowType().Value.Is<TradeImplementation::Ui::ProductWindow>());
    }
    EXPECT_EQ(offersQueued, 1) << "the messages' index holds one message per offer";
    SharedEntity& player = *shared.playerEntity();
    EXPECT_FALSE(player.hasOncePerSessionSituationalOffers());
    ASSERT_EQ(player.situationalOffersData().List.size(), 2u) << "appended, not replaced";
    // With the clock at 1,000,000 the default settings give a reset stamp of 1,086,400.
    EXPECT_EQ(player.situationalOffersData().List[0].ResetTimestamp, clock.now + 86400);
}

TEST_F(StatesTest, AMotorcycleOfferIsQueuedOnceButStillRecorded) {
    auto settings = std::make_shared<ShowSituationalOfferStateSettings>();
    settings->OfferId = TradeImplementation::Assets::OfferId("Offer.Moto");
    settings->IsMotorcycle = true;
    // Switching this off is what keeps the offer from being started. The test above leaves it at
    // its default and does see a start.
    settings->IsShownOnHUD = false;
    settings->IsShownOncePerSession = true;
    shared.CreateEntity()->isPlayer(true);
    ShowMotorcycleOfferState motorcycle{analytics, messages};
    // Has to run before the situational state, so that a motorcycle message is already waiting. It
    // gets settings of its own, left at their defaults, so the analytics keys checked below do not
    // come from the object set up above.
    motorcycle.Enter(brain, State(std::make_shared<ShowMotorcycleOfferStateSettings>()));
    EXPECT_EQ(analytics.stored["Offer.Moto"], "AutoOpen");
    EXPECT_EQ(analytics.stored["Offer.Moto.Value"], "AutoOpen");
    ::Shared::SharedContextProvider project{shared};
    ShowSituationalOfferState show{offers, messages, project, clock};
    show.Enter(brain, State(settings));
    int queued = 0;
    for (DeferredMessageEntity* message : messages) queued += message->hasType() ? 1 : 0;
    EXPECT_EQ(queued, 1) << "a motorcycle message already waits";
    EXPECT_THAT(offers.started, IsEmpty());
    // The records are written although no second message was queued: the session list and the
    // cooldown list each gain one entry.
    SharedEntity& player = *shared.playerEntity();
    EXPECT_EQ(player.oncePerSessionSituationalOffers().List.size(), 1u);
    EXPECT_EQ(player.situationalOffersData().List.size(), 1u);
}

// Follows the order a scenario needs: the spawn state requests a creature and stores its group, a
// creature of that group appears, the spawn state hides it, and the activating state shows it
// again.
TEST_F(StatesTest, TheBotIsHiddenInItsFirstFrameAndNeverBefore) {
    auto settings = std::make_shared<SpawnPlayerBotStateSettings>();
    settings->SpawnGroup = "Bots";
    settings->NpcId = Ecs::Npc::NpcId("Survivor");
    settings->HideUntilActivation = true;
    ScenarioFsmStateEntity& state = State(settings);
    SpawnPlayerBotState spawn{game};
    ActivatePlayerBotState activate{game};
    EXPECT_THROW(activate.Enter(brain, state), Platform::Exception) << "no spawn group stored yet";
    // The location's creature list that the request joins.
    game.SetLocationCreatures({});
    spawn.Enter(brain, state);
    ASSERT_EQ(game.locationCreatures().List.size(), 1u);
    EXPECT_EQ(game.locationCreatures().List[0].Group, "Bots");
    // The request asks for a single creature, since the state is meant to yield one bot.
    EXPECT_EQ(game.locationCreatures().List[0].Maximum, 1);
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<std::string>(brain, "SpawnGroup"), "Bots");
    // No creature has appeared yet, so the update must keep the HideUntilActivation mark for a
    // later one.
    spawn.Update(brain, state);
    EXPECT_TRUE(ScenarioFsmContextExtensions::GetBlackboardValue<bool>(brain, "HideUntilActivation"));
    // The group is on the blackboard by now, so this failure differs from the first: the group is
    // known but has no member.
    EXPECT_THROW(activate.Enter(brain, state), Platform::Exception) << "the group has no creature yet";

    // The creature arrives visible and active, as if just spawned, so the next update has
    // something to switch off.
    GameEntity& bot = *game.CreateEntity();
    bot.AddId(::InstanceId(77));
    bot.AddSpawnGroup("Bots");
    bot.isVisible(true);
    bot.isActive(true);
    spawn.Update(brain, state);
    EXPECT_FALSE(bot.isVisible());
    EXPECT_FALSE(bot.isActive());
    // Removing the mark makes the hiding happen once. If it stayed, a later update could hide the
    // bot again after its activation.
    EXPECT_FALSE(ScenarioFsmContextExtensions::BlackboardContains(brain, "HideUntilActivation"));

    activate.Enter(brain, state);
    EXPECT_TRUE(bot.isVisible());
    EXPECT_TRUE(bot.isActive());
    // The id is stored for states that follow, such as a tree state with SetOwner, which reads the
    // same "BotId" key.
    EXPECT_EQ(ScenarioFsmContextExtensions::GetBlackboardValue<::InstanceId>(brain, "BotId"), ::InstanceId(77));
}

// The state runs a clone, not the table's own tree, and keeps that clone on the state entity
// through Exit, so a second entry finds the same one.
TEST_F(StatesTest, ExecuteTreeReusesItsCloneAndPostsTheOutcomeEveryUpdate) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "w207-scenario-trees";
    // Succeeds when the folder already exists, and the stream below overwrites the file, so a
    // repeated run starts from the same tree.
    std::filesystem::create_directories(folder);
    // The stream is a temporary, destroyed at the end of this statement. The file is therefore
    // flushed and closed before the tree table can read it.
    std::ofstream(folder / "Say.json") << R"({"nodes": [{"kind": "Print", "message": "hello", "logType": 0}]})";
    Ecs::Npc::Ai::BehaviourTrees::TreeFolder where{folder};
    CoreTests::ManualTime time;
    Support::Core::ScriptedRandom random;
    Ecs::Fsm::FsmDependencies values;
    Ecs::Npc::Ai::BehaviourTrees::TreeTable trees({where, time, random, values});
    Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies dependencies;
    ExecuteTreeState executor{game, trees, dependencies};

    auto settings = std::make_shared<ExecuteTreeStateSettings>();
    settings->Tree = "Say";
    ScenarioFsmStateEntity& state = State(settings);
    Platform::LogCapture log;
    executor.Enter(brain, state);
    ASSERT_TRUE(state.hasBehaviourTree());
    // Only the address is kept, for comparison. The state entity goes on holding the clone.
    const auto* clone = state.behaviourTree().Reference.get();
    EXPECT_NE(clone, trees.Find("Say"));
    executor.Update(brain, state);
    executor.Update(brain, state);
    // The trigger is posted again on every update, and the list grows because nothing here
    // consumes it.
    EXPECT_THAT(brain.transitionTriggers().List, ElementsAre("Ability.Success", "Ability.Success"));
    executor.Exit(brain, state);
    // Cleared by hand so that the check after the second entry counts its own single update.
    brain.transitionTriggers().List.clear();
    executor.Enter(brain, state);
    EXPECT_EQ(state.behaviourTree().Reference.get(), clone) << "the clone of the first entry";
    executor.Update(brain, state);
    EXPECT_THAT(brain.transitionTriggers().List, ElementsAre("Ability.Success"));

    // Changes the shared settings and puts them on a new state. With an owner wanted, the state
    // reads "BotId", and since nothing stored it on this brain, Enter throws.
    settings->SetOwner = true;
    ScenarioFsmStateEntity& owned = State(settings);
    try {
        executor.Enter(brain, owned);
        FAIL() << "no throw";
    } catch (const Platform::Exception& error) {
        EXPECT_STREQ(error.what(), "Value with key: 'BotId' is not in the blackboard!");
    }
    std::filesystem::remove_all(folder);
}

// The target is found in four steps: a required item, the instance the inventory holds, the items
// entity with that instance and its cell, and the interface element with the same cell, whose name
// becomes the path.
TEST_F(StatesTest, TheRequiredItemArrowPointsAtTheFirstHeldItemsCell) {
    HeldItems inventory;
    ArrowPointAtRequiredInventoryItemState pointer{dudero, items, inventory};
    ScenarioFsmStateEntity& state = State(std::make_shared<ArrowPointAtRequiredInventoryItemStateSettings>());
    // An absent list is an error, whereas a list of items that are not held just leaves the arrow
    // off.
    EXPECT_THROW(pointer.Enter(brain, state), Platform::Exception) << "no SetRequiredItems state before";

    brain.AddScenarioRequiredItems({Zelk::Storekeeper::ItemId("Axe"), Zelk::Storekeeper::ItemId("Knife")});
    pointer.Enter(brain, state);
    pointer.Update(brain, state);
    EXPECT_FALSE(dudero.hasUiPath()) << "none is held";
    EXPECT_FALSE(state.hasPointAt());
    EXPECT_FALSE(brain.hasSelectedInventoryItem());
    // Two required items searched on Enter and again on Update make 2 * 2 = 4. The failed Enter
    // above added none, as it had no list to walk.
    EXPECT_EQ(inventory.finds, 4) << "it looks again every frame while there is no path";

    // "Axe", the first in the list, is still missing, so the state has to move on to "Knife".
    inventory.held = {{"Knife", 5}};
    ItemsEntity& knife = *items.CreateEntity();
    knife.AddItemInstanceId(5, Zelk::Storekeeper::ItemId("Knife"));
    // Cell 12 is the only link between the item and its interface element below, so both must
    // carry the same number.
    knife.AddCellId(Zelk::Storekeeper::CellId(12));
    DuderoEntity& cell = *dudero.CreateEntity();
    cell.AddCellId(Zelk::Storekeeper::CellId(12));
    cell.AddName("Root.Inventory.Cell12");
    pointer.Update(brain, state);
    EXPECT_THAT(dudero.uiPath().Value, ElementsAre("Root.Inventory.Cell12"));
    EXPECT_EQ(state.pointAt().Name, "Root.Inventory.Cell12");
    // The brain also remembers which instance the arrow belongs to, with its number as well as its
    // item id.
    EXPECT_EQ(brain.selectedInventoryItem().Id,
              Zelk::Storekeeper::ItemInstanceId(5, Zelk::Storekeeper::ItemId("Knife")));
    pointer.Exit(brain, state);
    EXPECT_FALSE(dudero.hasUiPath());
    EXPECT_FALSE(state.hasPointAt());
}

// The state finds an element showing the selected item, takes its parent as the list to search,
// and points at a weapon beneath that parent.
TEST_F(StatesTest, TheBrokenWeaponArrowPointsAtAWeaponBesideTheSelectedItem) {
    Ui::Repair::RepairPanelPresenter repair;
    ArrowPointAtBrokenWeaponState pointer{dudero, items, repair};
    ScenarioFsmStateEntity& state = State(std::make_shared<ArrowPointAtBrokenWeaponStateSettings>());
    // Gives an instance its type. The elements carry only the instance, so the state must come
    // here to learn whether one is a weapon.
    auto item = [&](std::int32_t id, const char* name, Zelk::Storekeeper::EItemType type) {
        ItemsEntity& entity = *items.CreateEntity();
        entity.AddItemInstanceId(id, Zelk::Storekeeper::ItemId(name));
        entity.AddItemType(type);
    };
    // Adds an interface element that shows an instance. Elements with the same parent count as one
    // list.
    auto element = [&](std::int32_t id, const char* shown, int parent, const std::string& name) {
        DuderoEntity& entity = *dudero.CreateEntity();
        entity.AddItemInstanceId(id, Zelk::Storekeeper::ItemId(shown));
        entity.AddParent(::InstanceId(parent));
        entity.AddName(name);
    };
    item(1, "Kit", Zelk::Storekeeper::EItemType::Tool);
    item(2, "Ammo", Zelk::Storekeeper::EItemType::Ammo);
    item(3, "Rifle", Zelk::Storekeeper::EItemType::Weapon);
    item(4, "Pistol", Zelk::Storekeeper::EItemType::Weapon);
    // The selected kit is a tool, so it decides which list is searched but is not itself a target.
    repair.Selected.Value(Zelk::Storekeeper::ItemInstanceId(1, Zelk::Storekeeper::ItemId("Kit")));
    element(1, "Kit", 7, "Root.Repair.Other.Kit");
    element(4, "Pistol", 7, "Root.Repair.Other.Pistol");

    pointer.Enter(brain, state);
    EXPECT_THAT(dudero.uiPath().Value, ElementsAre("Root.Repair.Other.Pistol"));
    // With the path gone, the update below has to search again and can see the elements added in
    // between.
    dudero.RemoveUiPath();

    // The last element showing the selected item decides the list; its first weapon is taken.
    element(2, "Ammo", 9, "Root.Repair.List.Ammo");
    element(1, "Kit", 9, "Root.Repair.List.Kit");
    element(3, "Rifle", 9, "Root.Repair.List.Rifle");
    element(4, "Pistol", 9, "Root.Repair.List.Pistol");
    // The kit is now shown under parents 7 and 9, and the later element picks 9. In that list
    // "Ammo" and "Kit" are passed over as no weapons, and "Rifle" is taken because it was added
    // before "Pistol".
    pointer.Update(brain, state);
    EXPECT_THAT(dudero.uiPath().Value, ElementsAre("Root.Repair.List.Rifle"));
    EXPECT_EQ(state.pointAt().Name, "Root.Repair.List.Rifle");
    pointer.Exit(brain, state);
    EXPECT_FALSE(dudero.hasUiPath());

    // Instance 9 has no element, so there is no parent to search. Enter then leaves the path unset
    // and does not throw.
    repair.Selected.Value(Zelk::Storekeeper::ItemInstanceId(9, Zelk::Storekeeper::ItemId("Nothing")));
    pointer.Enter(brain, state);
    EXPECT_FALSE(dudero.hasUiPath()) << "no element shows the selected item";
}

} // namespace
} // namespace ScenarioTests
