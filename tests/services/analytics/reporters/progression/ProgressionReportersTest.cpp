// The progression reporters over the analytics builder and counters: character quests and their
// conditions, tracked blueprints, tutorial steps, the minimised base tutorial and the drawings.

#include "services/analytics/reporters/progression/DrawingsAnalytics.h"
#include "services/analytics/reporters/progression/QuestAnalytics.h"
#include "services/analytics/reporters/progression/TutorialAnalytics.h"

#include "economy/store/analytics/PurchaseCurrencyAnalytics.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "ecs/Contexts.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Scene/SceneContext.h"
#include "ecs/Scene/SceneEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/reporters/SceneAnalytics.h"
#include "startup/project/ApplicationSignals.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

using Ecs::Quests::EQuestType;
using Ecs::Quests::QuestId;
using Calls = std::vector<std::string>;

// A clock moved by hand. The three readings of time since the start all return now, so a test does
// not depend on which of them a reporter asks for; the other readings are constants.
class RealTime final : public Platform::Engine::ITime {
public:
    double now = 0.0;

    float DeltaTime() const override { return 0.0f; }
    float UnscaledDeltaTime() const override { return 0.0f; }
    float FixedDeltaTime() const override { return 0.02f; }
    float TimeScale() const override { return 1.0f; }
    void TimeScale(float) override {}
    std::int64_t FrameCount() const override { return 0; }
    double ScaledTimeSinceStart() const override { return now; }
    double UnscaledTimeSinceStart() const override { return now; }
    double RealtimeSinceStartup() const override { return now; }
    std::int64_t UtcNowSeconds() const override { return 0; }
    std::int64_t UtcNowMilliseconds() const override { return 0; }
};

// Base of the fixtures below. The provider and the clock come before the controller, which holds
// on to both. Sent hands over the recorded calls and leaves the list empty, so each expectation
// covers just what happened since the previous one.
struct Reporters : testing::Test {
    Support::Analytics::RecordingAnalyticsProvider provider;
    RealTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Support::Analytics::EntryStatistics statistics;

    // The events sent since the last call.
    Calls Sent() { return std::exchange(provider.calls, {}); }
};

// --- quests ---

struct Quests : Reporters {
    ::Contexts contexts; // with the entity indices
    // A short name for the context inside contexts, not a second one: entities made through it are
    // the ones the systems see through questProvider.
    QuestContext& quests = contexts.quest();
    Ecs::Quests::QuestContextProvider questProvider{contexts};
    Ecs::Analytics::NewQuestAnalyticsSystem started{{analytics, statistics}, questProvider};
    Ecs::Analytics::QuestCompleteSendAnalyticsSystem completed{{analytics, statistics}, questProvider};
    // This system is given no analytics controller, just the quests and the counters, which fits
    // the rule that conditions are counted and not sent.
    Ecs::Analytics::QuestConditionCompleteSendAnalyticsSystem conditions{{questProvider, statistics}};
    Ecs::Analytics::NewTrackingBlueprintAnalyticsSystem tracked{{analytics, statistics}, questProvider};
    Ecs::Analytics::TrackingBlueprintCompleteSendAnalyticsSystem crafted{{analytics, statistics}, questProvider};

    // Sets up a quest as freshly given. The tests run more frames on the same quest afterwards and
    // still expect a single start report from it.
    QuestEntity& Give(const std::string& id, EQuestType type) {
        QuestEntity& quest = *quests.CreateEntity();
        quest.AddQuestId(QuestId(id));
        quest.AddQuestType(type);
        quest.isNew(true);
        return quest;
    }
    // A condition is an entity of its own, tied to its quest by id alone. It can therefore name a
    // quest that does not exist, which one test below relies on.
    QuestEntity& ConditionOf(const std::string& quest, const std::string& key) {
        QuestEntity& condition = *quests.CreateEntity();
        condition.AddConditionOwner(QuestId(quest));
        condition.AddKey(key);
        return condition;
    }
    // One frame of the five systems in their binding order.
    void Frame() {
        conditions.Execute();
        completed.Execute();
        tracked.Execute();
        started.Execute();
        crafted.Execute();
    }
};

// Goes through the kinds that must stay silent before the one that reports. Blueprint is not in
// the list because it has reports of its own.
TEST_F(Quests, OnlyACharactersQuestReportsItsStartAndItsEnd) {
    for (const EQuestType type : {EQuestType::Regular, EQuestType::Daily, EQuestType::Radio, EQuestType::Incident}) {
        QuestEntity& quest = Give("Quest.Other", type);
        // One frame after giving and another after completing, so that both the start and the end
        // get their chance to be reported.
        Frame();
        quest.isComplete(true);
        Frame();
        quest.Destroy();
    }
    EXPECT_TRUE(Sent().empty());
    // The counters must be untouched too, not merely the events.
    EXPECT_TRUE(statistics.entries.empty());

    QuestEntity& quest = Give("Quest.Dider", EQuestType::Npc);
    Frame();
    EXPECT_EQ(Sent(), Calls{R"(Log(Quests, {"Main": {"Quest.Dider": {"Progress": "Start"}}}))"});
    // The counter's name is a prefix joined to the full quest id, and the id begins with "Quest."
    // itself, hence the repeated word.
    EXPECT_EQ(statistics.entries["Quest.Start.Quest.Dider"].Count, 1);
    quest.isComplete(true);
    Frame();
    EXPECT_EQ(Sent(), Calls{R"(Log(Quests, {"Main": {"Quest.Dider": {"Progress": "Done"}}}))"});
    EXPECT_EQ(statistics.entries["Quest.Complete.Quest.Dider"].Count, 1);
}

// The quest is a regular one, so counting conditions does not depend on the character kind that
// start and end reports need.
TEST_F(Quests, ACompletedConditionIsCountedUnderItsQuestWhileTheQuestIsThere) {
    Give("Quest.Kill", EQuestType::Regular);
    ConditionOf("Quest.Kill", "Wolf").isComplete(true);
    // No quest with this id was created, so the completed condition has no owner to be counted
    // under.
    ConditionOf("Quest.Gone", "Bear").isComplete(true);
    QuestEntity& open = ConditionOf("Quest.Kill", "Rat");
    Frame();
    // The name is built from the quest id, ".Condition.", the condition's key and ".Complete".
    EXPECT_EQ(statistics.entries["Quest.Kill.Condition.Wolf.Complete"].Count, 1);
    EXPECT_FALSE(statistics.HasEntry("Quest.Gone.Condition.Bear.Complete")) << "its quest is gone";
    EXPECT_FALSE(statistics.HasEntry("Quest.Kill.Condition.Rat.Complete"));
    // The same condition is counted once it completes, which shows that it was skipped earlier for
    // being open and not for its key.
    open.isComplete(true);
    Frame();
    EXPECT_EQ(statistics.entries["Quest.Kill.Condition.Rat.Complete"].Count, 1);
    EXPECT_TRUE(Sent().empty()) << "conditions send nothing";
}

TEST_F(Quests, ATrackedBlueprintReportsItsStartsAndCompletionsOverTheGamesLife) {
    // The counters hold what earlier sessions added.
    statistics.IncrementValue("TrackingBlueprint.Start", 1);
    QuestEntity& first = Give("Blueprint.Axe", EQuestType::Blueprint);
    Frame();
    EXPECT_EQ(Sent(), Calls{R"(Log(Tracking, {"BlueprintId": "Blueprint.Axe", "Start": "2"}))"});
    first.isComplete(true);
    Frame();
    QuestEntity& second = Give("Blueprint.Bow", EQuestType::Blueprint);
    Frame();
    second.isComplete(true);
    Frame();
    // These three events come from three separate frames. The numbers run across different
    // blueprints, and the "Done" event carries no blueprint id.
    EXPECT_EQ(Sent(), (Calls{R"(Log(Tracking, {"Done": "1"}))",
                             R"(Log(Tracking, {"BlueprintId": "Blueprint.Bow", "Start": "3"}))",
                             R"(Log(Tracking, {"Done": "2"}))"}));
    EXPECT_FALSE(statistics.HasEntry("Quest.Start.Blueprint.Axe")) << "no character quest";
}

// --- tutorial steps ---

struct TutorialSteps : Reporters {
    // A single context is enough here, as both systems read the tutorial through the provider
    // built on it.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Ecs::Analytics::TutorialAnalyticsSystem steps{{analytics}, sharedProvider};
    // Sending and counting are done by two separate systems, so the tests run both and check both
    // results.
    Ecs::Analytics::TutorialStatisticsSystem counts{{statistics}, sharedProvider};
    SharedEntity& tutorial = *shared.CreateEntity();

    // The tutorial leaves the step for the next one, a frame runs.
    void Leave(std::int32_t index, const std::string& step, bool newRecord) {
        // The step just left and the step now reached are two components, and both are set before
        // the systems run. Leave(7, "BaseTakeWeapon", true) records 7 as left and puts the
        // tutorial at 8 with the record flag set. For a replay the second number is 1000, far
        // beyond the current step, and the flag is off.
        tutorial.ReplaceTutorialPreviousStep(index, step);
        tutorial.ReplaceTutorial(index + 1, newRecord ? index + 1 : 1000, "Next", newRecord);
        steps.Execute();
        counts.Execute();
    }
};

TEST_F(TutorialSteps, AStepLeftForANewFurthestStepIsReportedByItsIndexAndIdAndCounted) {
    Leave(7, "BaseTakeWeapon", true);
    EXPECT_EQ(Sent(), Calls{R"(Log(Tutorial, {"007_BaseTakeWeapon": "End"}))"});
    EXPECT_EQ(statistics.entries["Tutorial.Complete.BaseTakeWeapon"].Count, 1);

    Leave(7, "BaseTakeWeapon", false); // replayed
    Leave(0, "Intro", true);           // the first step is never reported
    EXPECT_TRUE(Sent().empty());
    EXPECT_EQ(statistics.entries["Tutorial.Complete.BaseTakeWeapon"].Count, 1);
    EXPECT_FALSE(statistics.HasEntry("Tutorial.Complete.Intro"));

    // Three digits are a minimum and not a limit, so a longer index is kept whole.
    Leave(1234, "Late", true);
    EXPECT_EQ(Sent(), Calls{R"(Log(Tutorial, {"1234_Late": "End"}))"});
}

TEST_F(TutorialSteps, NothingIsReportedWithoutAStepLeft) {
    // The record flag is set, but no previous step was ever stored, so there is no step to report
    // as ended.
    tutorial.ReplaceTutorial(3, 3, "Step", true);
    steps.Execute();
    counts.Execute();
    EXPECT_TRUE(Sent().empty());
    EXPECT_TRUE(statistics.entries.empty());
}

// Shorter indices are filled with zeros in front, 42 becoming "042". The largest int checks that
// ten digits still fit.
TEST(TutorialStepName, TheIndexHasThreeDigitsAtLeast) {
    using Ecs::Analytics::TutorialAnalyticsSystem;
    EXPECT_EQ(TutorialAnalyticsSystem::StepName(1, "A"), "001_A");
    EXPECT_EQ(TutorialAnalyticsSystem::StepName(42, "A"), "042_A");
    EXPECT_EQ(TutorialAnalyticsSystem::StepName(999, "A"), "999_A");
    EXPECT_EQ(TutorialAnalyticsSystem::StepName(INT_MAX, "A"), "2147483647_A");
}

// --- the minimised base tutorial ---

struct Minimize : Reporters {
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    Platform::Di::SignalBus bus{"Project"};
    // Takes the bus and the clock along with the controller. Whether a trip arms it depends on the
    // shared context and on the stored scene name, which SetUp fills in.
    Ecs::Analytics::TutorialMinimizeAnalytics reporter{{analytics, bus, time}, sharedProvider};
    SharedEntity& baseTutorial = *shared.CreateEntity();
    SceneContext scenes;
    SceneEntity& scene = *scenes.CreateEntity();

    // Sets up everything that lets a trip to the base arm the reporter: a tutorial under the
    // base's name, standing at step 4 and so unfinished, and "City" stored as the present scene.
    // Tests that need a disarmed reporter change one of these.
    void SetUp() override {
        baseTutorial.AddName("Tutorial.Location.Base");
        baseTutorial.AddTutorial(4, 4, "BaseStep", true);
        analytics.StoreValue(Ecs::Analytics::SceneAnalytics::SceneNameKey, "City");
    }
    // Calls the handler directly and not through the bus, because the reporter does not listen
    // there, as a later test checks.
    void GoTo(const char* location) { reporter.OnGotoLocation(Ui::Hud::OnGotoLocation{Plan::LocationId(location)}); }
    void Pause(bool paused, double at) {
        // The clock is moved first, since the handler reads it during the call.
        time.now = at;
        reporter.OnApplicationPause(Ecs::Installers::OnApplicationPauseSignal{paused});
    }
};

TEST_F(Minimize, ThePauseOnTheWayFromTheCityToAnUnfinishedBaseTutorialIsMeasuredOnce) {
    GoTo("Location.Base");
    ASSERT_TRUE(reporter.IsArmed());
    // The pause time is kept as text with two decimals, so 10.254 becomes "10.25". The resume at
    // 73.9 gives 73.9 - 10.25 = 63.65, which is sent as the whole number 64.
    Pause(true, 10.254);
    EXPECT_EQ(analytics.GetValue("Base.PauseGame.Time"), "10.25");
    Pause(false, 73.9);
    EXPECT_EQ(Sent(), Calls{R"(Log(BaseLogLoading, {"MinimaizeLog": "64"}))"});
    EXPECT_FALSE(analytics.HasValue("Base.PauseGame.Time"));
    Pause(false, 80.0);
    EXPECT_TRUE(Sent().empty()) << "a resume with nothing stored";
}

TEST_F(Minimize, ItStaysDisarmedElsewhereAndALoadedSceneDisarmsIt) {
    struct Case {
        const char* scene;
        const char* target;
        bool complete;
    };
    // Each row spoils one condition: the scene left, the place gone to, or the tutorial being
    // unfinished.
    for (const Case& c : {Case{"Forest", "Location.Base", false}, Case{"City", "Location.Forest", false},
                          Case{"City", "Location.Base", true}}) {
        SCOPED_TRACE(std::string(c.scene) + " to " + c.target);
        analytics.StoreValue(Ecs::Analytics::SceneAnalytics::SceneNameKey, c.scene);
        // A step of INT_MAX stands for a finished tutorial, and 4 for one still under way.
        baseTutorial.ReplaceTutorial(c.complete ? INT_MAX : 4, 4, "BaseStep", true);
        GoTo("Location.Base"); // armed here where it can be: the next trip decides
        GoTo(c.target);
        EXPECT_FALSE(reporter.IsArmed());
        // A disarmed reporter must not store a pause time, or a later resume would find one to
        // measure from.
        Pause(true, 1.0);
        EXPECT_FALSE(analytics.HasValue("Base.PauseGame.Time"));
    }

    // Puts back the state that allows arming, as the last row left the tutorial finished.
    analytics.StoreValue(Ecs::Analytics::SceneAnalytics::SceneNameKey, "City");
    baseTutorial.ReplaceTutorial(4, 4, "BaseStep", true);
    GoTo("Location.Base");
    // Beginning to load is still part of the journey, so the reporter stays armed until the scene
    // is loaded.
    reporter.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::PrepareToLoad);
    EXPECT_TRUE(reporter.IsArmed());
    reporter.OnSceneStateChanged(scene, Zelk::Scenes::ESceneState::Loaded);
    EXPECT_FALSE(reporter.IsArmed());
}

// The resume reads 20 after a pause at 50, a difference of -30. No event is sent for it, but the
// stored time is removed so that it cannot spoil a later measurement.
TEST_F(Minimize, AClockThatStartedAgainSendsNothing) {
    GoTo("Location.Base");
    Pause(true, 50.0);
    Pause(false, 20.0);
    EXPECT_TRUE(Sent().empty());
    EXPECT_FALSE(analytics.HasValue("Base.PauseGame.Time")) << "taken all the same";
}

TEST_F(Minimize, TheGameSubscribesNeitherHandler) {
    // Both signals are declared with optional subscribers, since the test fires them expecting
    // nobody to listen.
    bus.DeclareSignal<Ecs::Installers::OnApplicationPauseSignal>().OptionalSubscriber();
    bus.DeclareSignal<Ui::Hud::OnGotoLocation>().OptionalSubscriber();
    bus.Fire(Ui::Hud::OnGotoLocation{Plan::LocationId("Location.Base")});
    EXPECT_FALSE(reporter.IsArmed());
    // Armed by a direct call first. Otherwise the pause fired next would store nothing just for
    // want of arming, and would say nothing about the subscription.
    GoTo("Location.Base");
    bus.Fire(Ecs::Installers::OnApplicationPauseSignal{true});
    EXPECT_FALSE(analytics.HasValue("Base.PauseGame.Time"));
    // Disposing must also work when no handler was connected.
    reporter.Dispose();
}

// --- drawings ---

struct Drawings : Reporters {
    Support::Analytics::RecordingAttribution attribution;
    // Reports the spending of coins and is handed to drawings below, so it has to be declared
    // first.
    Ecs::Analytics::PurchaseCurrencyAnalytics currency{{analytics, statistics, attribution}};
    Ecs::Analytics::DrawingsAnalytics drawings{{statistics, analytics, currency}};

    // Makes the same reroll product, one "Tube", for whatever price is passed in. The price goes
    // over to the product, and its type is what separates a coin reroll from an advert one.
    static std::shared_ptr<Trade::Product> Reroll(std::shared_ptr<Trade::IPrice> price) {
        return std::make_shared<Trade::Product>(
            Trade::ProductId("Product.Tube.Reroll"), std::move(price),
            Trade::Outcome(Trade::ItemRecord{Trade::TradeItemId("Tube"), Trade::ETradeItemType::Item, "Tube", 1}),
            Trade::Discount{});
    }
};

TEST_F(Drawings, ATubeRerollForCoinsReportsTheBuyWithTheRerollTotalThenTheCoinsSpent) {
    const auto product =
        Reroll(std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins, 30));
    // Bought twice with the same product, so that running totals can be told from single amounts:
    // the count goes 1, 2 and the coins go 30, 60.
    drawings.SendTubeCoinsAnalytics(*product);
    drawings.SendTubeCoinsAnalytics(*product);
    EXPECT_EQ(statistics.entries["TubeReroll.Coins.Count"].Count, 2);
    EXPECT_EQ(statistics.entries["TubusRerollSpent"].Total, 60.0);
    Calls coinReports;
    // Keeps just the reports that name the reroll; other events sent along the way are not what
    // this test checks. The search text is the common beginning of both parameter names, so the
    // buy and the spending both pass.
    for (const std::string& call : Sent())
        if (call.find("TubusReroll") != std::string::npos) coinReports.push_back(call);
    EXPECT_EQ(coinReports, (Calls{R"(Log(CoinsBalance, {"CoinsSpent": {"TubusRerollBuy": "1"}}))",
                                  R"(Log(CoinsBalance, {"CoinsSpent": {"TubusRerollSpent": "30"}}))",
                                  R"(Log(CoinsBalance, {"CoinsSpent": {"TubusRerollBuy": "2"}}))",
                                  R"(Log(CoinsBalance, {"CoinsSpent": {"TubusRerollSpent": "60"}}))"}));
}

TEST_F(Drawings, ATubeRerollByAdvertCountsThatTubesAdvertsAndReportsNoCoins) {
    const auto product = Reroll(std::make_shared<Trade::AdvertisePrice>(Trade::TradeItemId("Advert.Counter"), 1));
    // The counts belong to the tube: wood reaches 2 while iron starts again at 1. The coin report
    // is asked for after each advert too, and must do nothing for a product with an advert price.
    for (const char* tube : {"Tube.Wood", "Tube.Wood", "Tube.Iron"}) {
        drawings.SendAdReroll(Zelk::Storekeeper::ItemId(tube));
        drawings.SendTubeCoinsAnalytics(*product);
    }
    // The whole list is compared without a filter, so any coin event would make this fail.
    EXPECT_EQ(Sent(),
              (Calls{R"(Log(Ads, {"TubusReroll": "Tube.Wood_1"}))", R"(Log(Ads, {"TubusReroll": "Tube.Wood_2"}))",
                     R"(Log(Ads, {"TubusReroll": "Tube.Iron_1"}))"}));
    EXPECT_FALSE(statistics.HasEntry("TubeReroll.Coins.Count"));
}

// The event carries the drawing's id and no number. The counter is shared by all drawings, so two
// different ones bring it to 2.
TEST_F(Drawings, ALearntDrawingIsSentThenCounted) {
    drawings.SendDrawingLearned(Zelk::Storekeeper::ItemId("Drawing.Axe"));
    drawings.SendDrawingLearned(Zelk::Storekeeper::ItemId("Drawing.Bow"));
    EXPECT_EQ(Sent(), (Calls{R"(Log(Progress, {"Drawing": {"Learned": "Drawing.Axe"}}))",
                             R"(Log(Progress, {"Drawing": {"Learned": "Drawing.Bow"}}))"}));
    EXPECT_EQ(statistics.entries["Drawing.Learned"].Count, 2);
}

} // namespace
