// The session reporters: the first session's milestones over restarts, the base's first load, the
// created character, the renames, the cloud saves and the notifications that bring the player back;
// and the attribution reporters: the SDK's start and the tutorial milestones.

#include "services/analytics/reporters/AttributionReporters.h"
#include "services/analytics/reporters/NotificationAnalytics.h"
#include "services/analytics/reporters/SessionAnalytics.h"

#include "ecs/Shared/SharedContext.h"
#include "platform/engine/Preferences.h"
#include "platform/services/LocalTime.h"
#include "platform/services/Notifications.h"
#include "services/analytics/AnalyticsController.h"
#include "services/analytics/AttributionSettings.h"
#include "services/notifications/local/AndroidNotificationsPlatform.h"
#include "support/engine/TempFolder.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "support/services/analytics/RecordingAttribution.h"
#include "ui/hud/StandInPresenters.h"
#include "ui/playercreation/presenter/CreateCharacterPanelPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using Ecs::Analytics::AndroidNotificationAnalytics;
using Ecs::Analytics::CharacterCreationAnalytics;
using Ecs::Analytics::FirstLoadBaseAnalytics;
using Ecs::Analytics::FirstSessionAnalytics;
using Ecs::Analytics::FirstSessionGameplayAnalytics;
using Ecs::Analytics::NotificationAnalyticsController;
using Ecs::Analytics::RestoredServerSaveAnalyticsSystem;
using Ecs::Analytics::ServerSaveAnalytics;
using Ecs::Analytics::TutorialAttributionAnalyticsSystem;
using Zelk::Statistics::StatisticsEntry;
using Calls = std::vector<std::string>;

// A clock moved by hand: the three time-since-start readings return the same value, and both UTC
// readings stay at zero, so nothing here depends on the date or on how long the test runs.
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

// Counters of an earlier run (saved) and of this one, read together.
class Statistics final : public Support::Analytics::NullStatistics {
public:
    // Set by a test to stand for what was loaded at start-up. IncrementValue never writes here.
    std::map<std::string, StatisticsEntry> saved;
    std::map<std::string, StatisticsEntry> session;

    // Adds to this run's layer only, so a test can read from session exactly what the reporters
    // counted.
    void IncrementValue(const std::string& key, double value) override {
        session[key] = session[key] + StatisticsEntry::Of(value);
    }
    // Starts from the default entry and adds what it finds: the saved entry, this run's, the sum
    // of both, or nothing at all for an unknown key. The fixture's once-per-save check depends on
    // the saved part being seen here.
    StatisticsEntry GetEntry(const std::string& key) const override {
        StatisticsEntry entry;
        if (const auto old = saved.find(key); old != saved.end()) entry = old->second;
        if (const auto now = session.find(key); now != session.end()) entry = entry + now->second;
        return entry;
    }
};

// Members are built from top to bottom and destroyed in reverse: the folder exists before the
// preference store opens in it and outlives the store, and analytics follows the provider and
// clock it is built from.
struct Session : testing::Test {
    Support::Engine::TempFolder folder;
    // Optional so that Restart can end the store and open another in the same place within one
    // test.
    std::optional<Platform::Engine::PreferenceStore> preferences{std::in_place, folder.Path()};
    Support::Analytics::RecordingAnalyticsProvider provider;
    RealTime time;
    Zelk::Analytics::AnalyticsController analytics{provider, time};
    Statistics statistics;
    Support::Analytics::RecordingAttribution attribution;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};

    // A new run of the game over the same data folder.
    void Restart() {
        // The old store is gone before the new one opens the folder, so a value read afterwards
        // must have reached the disk. Only the store and the list of calls are renewed: values
        // stored in analytics, the counters and the shared entities carry over a restart.
        preferences.reset();
        preferences.emplace(folder.Path());
        provider.calls.clear();
    }
    // Creates another player entity on each call, so a test calls it once and then moves that
    // player with ReplaceCurrentLocation.
    SharedEntity& PlayerIn(const char* location) {
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(location));
        return player;
    }
};

// --- the first session ---

TEST_F(Session, TheFirstSessionIsReportedUntilThePlayerNamesTheCharacterAndNeverAfter) {
    {
        // The block is the first run of the game; its reporters and panels are gone before Restart
        // replaces the store.
        FirstSessionAnalytics first{analytics, *preferences};
        first.Initialize();
        Ui::EnterName::EnterNamePanelPresenter enterName;
        Ui::PlayerCreation::CreateCharacterPanelPresenter createCharacter;
        // Takes the first reporter as well as the two panels. The start-up part sends "Launch" on
        // its own; initializing this one adds "LoadingGame", and the panels' events give the other
        // three milestones.
        FirstSessionGameplayAnalytics city{analytics, first, enterName, createCharacter};
        city.Initialize();
        createCharacter.OnOpen->Fire();
        createCharacter.OnAccept->Fire();
        // Creating the character does not end the first session. The store still gives the default
        // passed in, so leaving the game at this point would make the next start a first session
        // again.
        EXPECT_EQ(preferences->GetString("FirstSession", "None"), "None");
        enterName.OnComplete.Fire(Ui::EnterName::EnterNameResult{false, "Ada"}); // a cancelled entry counts too
        EXPECT_EQ(provider.calls, (Calls{R"(Log(FirstSession, {"Launch": "Launch"}))",
                                         R"(Log(FirstSession, {"LoadingGame": "LoadingGame"}))",
                                         R"(Log(FirstSession, {"CharacterStart": "CharacterStart"}))",
                                         R"(Log(FirstSession, {"CharacterDone": "CharacterDone"}))",
                                         R"(Log(FirstSession, {"PlayerName": "PlayerName"}))"}));
    }
    Restart();
    EXPECT_EQ(preferences->GetString("FirstSession"), "IsComplete") << "saved with the store";
    // The same objects wired the same way as in the first run; the only difference is the value
    // found in the store.
    FirstSessionAnalytics first{analytics, *preferences};
    first.Initialize();
    Ui::EnterName::EnterNamePanelPresenter enterName;
    Ui::PlayerCreation::CreateCharacterPanelPresenter createCharacter;
    FirstSessionGameplayAnalytics city{analytics, first, enterName, createCharacter};
    city.Initialize();
    createCharacter.OnOpen->Fire();
    // A confirmed name this time, and still no report: the stored "IsComplete" decides, not the
    // way the panel was closed.
    enterName.OnComplete.Fire(Ui::EnterName::EnterNameResult{true, "Ada"});
    EXPECT_TRUE(provider.calls.empty());
    // Silence alone could also come from a handler that returns early. The zero shows that
    // Initialize did not subscribe at all.
    EXPECT_EQ(enterName.OnComplete.ListenerCount(), 0u) << "it does nothing at all";
}

TEST_F(Session, EveryStartBeforeTheNameIsEnteredIsAFirstSessionStart) {
    // The second pass is the real check: it runs on the store the first pass left behind, and
    // "Launch" must be sent again because no name was entered.
    for (int start = 0; start < 2; ++start) {
        FirstSessionAnalytics first{analytics, *preferences};
        first.Initialize();
        EXPECT_EQ(provider.calls, Calls{R"(Log(FirstSession, {"Launch": "Launch"}))"}) << start;
        // Also empties the list of calls, so each pass is compared with a single "Launch".
        Restart();
    }
}

// --- the base's first load ---

TEST_F(Session, TheBaseLoadTimeIsReportedOncePerStoredHandOver) {
    // The stored text holds seconds and the difference is rounded to the nearest whole one: 65.6 -
    // 5.00 = 60.6 gives "61". For "120.00" at 30.4 the difference would be negative, so 30.4
    // itself is used and gives "30".
    struct Case {
        const char* stored;
        double now;
        const char* sent;
    };
    // Whole seconds since the hand-over; a hand-over stored later than now (a clock that started
    // again) gives the time since start-up.
    for (const Case& c : {Case{"5.00", 65.6, "61"}, Case{"5.25", 5.25, "0"}, Case{"120.00", 30.4, "30"}}) {
        provider.calls.clear();
        FirstLoadBaseAnalytics reporter{{analytics, time}, sharedProvider};
        // The hand-over lies in the analytics values and not in the reporter, so whoever starts
        // the scene change needs no link to the reporter that measures it.
        analytics.StoreValue(FirstLoadBaseAnalytics::ChangeSceneKey, c.stored);
        time.now = c.now;
        reporter.OnLocationLoaded();
        // The first call removed the stored value, and without it there is nothing to measure, so
        // this one sends nothing.
        reporter.OnLocationLoaded(); // the base loaded again
        EXPECT_EQ(provider.calls, Calls{std::string(R"(Log(BaseLogLoading, {"LoadingLog": ")") + c.sent + "\"})"})
            << c.stored;
        EXPECT_FALSE(analytics.HasValue(FirstLoadBaseAnalytics::ChangeSceneKey));
    }
}

TEST_F(Session, TheBasesFirstRunReportsTheLoadOnlyWhenThePlayerIsInTheBase) {
    // Only Build looks at the player's location. The test before calls OnLocationLoaded with no
    // player entity at all and still gets its report.
    SharedEntity& player = PlayerIn("Location.City");
    FirstLoadBaseAnalytics reporter{{analytics, time}, sharedProvider};
    analytics.StoreValue(FirstLoadBaseAnalytics::ChangeSceneKey, "1.00");
    time.now = 3.0;
    // In the city this call must neither send nor remove the hand-over. Using it up here would
    // leave the base's load without a starting time.
    reporter.Build();
    EXPECT_TRUE(provider.calls.empty());
    EXPECT_TRUE(analytics.HasValue(FirstLoadBaseAnalytics::ChangeSceneKey)) << "kept for the base's own load";
    player.ReplaceCurrentLocation(Plan::LocationId("Location.Base"));
    // Now in the base: 3.0 - 1.00 gives the "2" sent below.
    reporter.Build();
    EXPECT_EQ(provider.calls, Calls{R"(Log(BaseLogLoading, {"LoadingLog": "2"}))"});
}

// --- the character ---

TEST_F(Session, TheCreatedCharactersLooksGoInOrderThenTheAttributionEvent) {
    CharacterCreationAnalytics reporter{analytics, statistics, attribution};
    // The arguments are female or not, hair, hair colour, beard and skin colour. The numbers
    // within each call differ, so two arguments swapped on the way to the report would show.
    reporter.OnCharacterCreation(true, 3, 1, 0, 2);
    reporter.OnCharacterCreation(false, 0, 4, 5, 6);
    EXPECT_EQ(provider.calls, (Calls{R"(Log(CharacterCreation, {"State": "Done", "Gender": "Female", "Hair": "3", )"
                                     R"("HairColor": "1", "Beard": "0", "SkinColor": "2"}))",
                                     R"(Log(CharacterCreation, {"State": "Done", "Gender": "Male", "Hair": "0", )"
                                     R"("HairColor": "4", "Beard": "5", "SkinColor": "6"}))"}));
    EXPECT_EQ(attribution.Sent(), (Calls{"character_created", "character_created"}));
    // The attribution event carries no looks; those go to analytics only.
    EXPECT_TRUE(attribution.Sdk().Entries()[0].parameters.empty());
    // Counted for each creation, as is the attribution event; nothing here limits either to once
    // per player.
    EXPECT_EQ(statistics.session["CharacterCreated"].Count, 2);

    reporter.OnNameAssigned();
    EXPECT_EQ(statistics.session["NameAssigned"].Count, 1);
    EXPECT_EQ(provider.calls.size(), 2u) << "a name sends nothing";
}

TEST_F(Session, ARenameIsCountedOncePerRunWhenThePlayersNameChanged) {
    using Ecs::Shared::CharacterName;
    Ecs::Shared::PlayerReplaceNameStatisticsSystem system{{statistics}, sharedProvider};
    // Each entry gives whose name it is, the name now and the name before. Rex was Dog, which is a
    // change; Ada was Ada, which is none, so only the dog was renamed.
    shared.SetCharacterNames({CharacterName{"Dog", "Rex", "Dog"}, CharacterName{"Player", "Ada", "Ada"}});
    system.Execute();
    // Asked with contains, because operator[] would add an empty entry under the key.
    EXPECT_FALSE(statistics.session.contains("Player.ChangeName")) << "the dog's name alone changed";

    shared.ReplaceCharacterNames({CharacterName{"Player", "Bea", "Ada"}});
    // A second rename before the system has run. The two together count as one, since the system
    // looks at the names once per run and not at each replacement.
    shared.ReplaceCharacterNames({CharacterName{"Player", "Cy", "Bea"}});
    system.Execute();
    // No names were replaced since the last run, so the counter stays at 1 although the player's
    // entry still shows a changed name.
    system.Execute();
    EXPECT_EQ(statistics.session["Player.ChangeName"].Count, 1);
}

// --- cloud saves ---

TEST_F(Session, ARestoredSaveIsReportedOnceAtStart) {
    // An empty flag means the key is not in the store at all, which has to behave like 0: no
    // report.
    struct Case {
        std::optional<std::int32_t> flag;
        std::size_t sent;
    };
    for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{std::nullopt, 0}}) {
        provider.calls.clear();
        if (c.flag) preferences->SetInt("ServerSave.IsRestored", *c.flag);
        ServerSaveAnalytics reporter{analytics};
        RestoredServerSaveAnalyticsSystem system{reporter, *preferences};
        system.Initialize();
        // The message shows -1 for the case without a key, which tells it apart from the stored 0.
        EXPECT_EQ(provider.calls.size(), c.sent) << c.flag.value_or(-1);
        if (c.sent == 1) {
            EXPECT_EQ(provider.calls[0], R"(Log(CloudSaving, {"Load": "Load"}))");
        }
        // The store is shared by the cases. Without this the last case would find the 0 of the one
        // before and no longer test a missing key.
        preferences->DeleteKey("ServerSave.IsRestored");
    }
}

TEST_F(Session, AnActivatedCloudSaveSaysWhereItCameFromOrUndefinedAndKeepsTheValue) {
    ServerSaveAnalytics reporter{analytics};
    // Nothing is stored under the save key yet, so the report falls back to "Undefined" and is
    // still sent.
    reporter.OnActivatedServerSave();
    analytics.StoreValue(ServerSaveAnalytics::SaveKey, "Login");
    reporter.OnActivatedServerSave();
    // The value is read and not removed, unlike the hand-over of the base's first load, so a
    // second activation reports "Login" again.
    reporter.OnActivatedServerSave();
    EXPECT_EQ(provider.calls,
              (Calls{R"(Log(CloudSaving, {"Save": "Undefined"}))", R"(Log(CloudSaving, {"Save": "Login"}))",
                     R"(Log(CloudSaving, {"Save": "Login"}))"}));
}

// --- notifications ---

class TellingPlatform final : public Zelk::LocalNotification::ILocalNotificationsPlatform {
public:
    // Hands the subscription to the event below and returns its token, which
    // RemoveNotificationReceived needs to end that same subscription. Scheduling and cancelling do
    // nothing, as the reporters only listen.
    Received::Token AddNotificationReceived(Received::Handler handler) override {
        return received.Subscribe(std::move(handler));
    }
    void RemoveNotificationReceived(Received::Token token) override { (void)received.Unsubscribe(token); }
    std::shared_ptr<Zelk::LocalNotification::ILocalNotification> CreateNotification() override { return nullptr; }
    void ScheduleNotification(const std::shared_ptr<Zelk::LocalNotification::ILocalNotification>&) override {}
    void CancelNotification(std::int32_t) override {}
    void DismissNotification(std::int32_t) override {}
    void CancelAllScheduledNotifications() override {}
    void DismissAllDisplayedNotifications() override {}
    void OnForeground() override {}
    void OnBackground() override {}
    // Public so that a test can fire it as if the phone had delivered a notification.
    Received received;
};

// Builds the one kind of notification the Android reporter accepts; only the intent data, the text
// that is reported, differs between calls.
std::shared_ptr<Zelk::LocalNotification::ILocalNotification> Android(const std::string& intentData) {
    Platform::Services::NotificationRecord record;
    record.intentData = intentData;
    return std::make_shared<Zelk::LocalNotification::Android::AndroidLocalNotification>(record, 7, "game_channel");
}

struct Notifications : Session {
    // The clock, the service on top of it and the reporter that asks the service are built in that
    // order, each from the one before. The controller is left to the tests, which decide when
    // listening starts and ends.
    Platform::Services::LocalClock clock{time};
    Platform::Services::HeadlessNotifications service{clock};
    TellingPlatform platform;
    AndroidNotificationAnalytics reporter{analytics, service};
};

TEST_F(Notifications, TheOpeningNotificationIsSentEvenWithoutDataAndNoneWhenTheGameWasNotOpenedFromOne) {
    struct Case {
        // Optional, because opening from a notification with empty data and not opening from one
        // at all give different results: an empty "Return" against no call.
        std::optional<std::string> opening;
        Calls sent;
    };
    for (const Case& c : {Case{std::nullopt, {}}, Case{"", {R"(Log(Push, {"Return": ""}))"}},
                          Case{"DailyReward", {R"(Log(Push, {"Return": "DailyReward"}))"}}}) {
        provider.calls.clear();
        std::optional<Platform::Services::DeliveredNotification> opened;
        if (c.opening) {
            Platform::Services::NotificationRecord record;
            record.intentData = *c.opening;
            opened = Platform::Services::DeliveredNotification{record, 3, "game_channel"};
        }
        // Set before Initialize, which is where the controller asks for the opening notification;
        // each case replaces the answer of the one before.
        service.OpenedFrom(opened);
        NotificationAnalyticsController controller{platform, reporter};
        controller.Initialize();
        EXPECT_EQ(provider.calls, c.sent) << c.opening.value_or("(none)");
        // Ends the subscription before the next case builds its own controller on the same
        // platform.
        controller.Dispose();
    }
}

TEST_F(Notifications, AReceivedNotificationIsSentOnlyWhenItIsThePhonesOwnWithDataWhileListened) {
    NotificationAnalyticsController controller{platform, reporter};
    controller.Initialize();
    platform.received.Fire(Android("EnergyFill"));
    // Empty data is dropped here, while an opening notification with empty data is sent: the two
    // paths follow different rules.
    platform.received.Fire(Android(""));
    // A notification of another class, then a null one. Both must be passed over without a report,
    // so the reporter has to check what it was given before it reads any data.
    platform.received.Fire(std::make_shared<Zelk::LocalNotification::LocalNotificationDummy>());
    platform.received.Fire(nullptr);
    controller.Dispose();
    // This one has data and the right class, so the ended subscription is the only reason it is
    // not sent.
    platform.received.Fire(Android("CraftSuccess"));
    EXPECT_EQ(provider.calls, Calls{R"(Log(Push, {"Return": "EnergyFill"}))"});
}

// --- attribution ---

TEST_F(Session, TheSdkStartsWithTheBuildsKeyAndIdItsDebugLogOffThenTheAdRevenueModule) {
    const auto settings =
        Ecs::Analytics::AttributionSettings::Parse(R"({"DevKey": "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P", "AppId": "123456"})", "a");
    Platform::Services::RecordingAttributionSdk sdk;
    Ecs::Analytics::AttributionAdRevenueReporter adRevenue{sdk};
    Ecs::Analytics::AttributionInitializer initializer{adRevenue, sdk, settings};
    initializer.Initialize();
    std::vector<std::string> kinds;
    // Keeps just the kind of each recorded call, in order, so the whole start sequence can be
    // compared at once: the debug switch is set before the SDK is initialized, and the ad revenue
    // module starts only after the SDK itself.
    for (const auto& entry : sdk.Entries()) kinds.push_back(entry.kind);
    EXPECT_EQ(kinds, (Calls{"debug", "initialize", "start", "ad revenue start"}));
    EXPECT_EQ(sdk.Entries()[0].name, "False");
    EXPECT_EQ(sdk.Entries()[1].name, "Ab3Cd4Ef5Gh6Ij7Kl8Mn9P");
    EXPECT_EQ(sdk.Entries()[1].parameters, (Platform::Services::IAttributionSdk::Parameters{{"appId", "123456"}}));

    // Sent through the reporter the initializer has started, and recorded by the same SDK under
    // the network's name.
    adRevenue.LogAdRevenue("Net", 1, 0.5, "USD", {});
    EXPECT_EQ(sdk.Entries().back().kind, "ad revenue");
    EXPECT_EQ(sdk.Entries().back().name, "Net");
}

struct Tutorial : Session {
    // Built with the fixture, before SetUp creates the entities, so the system is in place when
    // the first tutorial step is set.
    TutorialAttributionAnalyticsSystem system{{attribution, statistics}, sharedProvider};
    // Null until SetUp runs; the entities are created by the shared context, and the fixture only
    // points at them.
    SharedEntity* player = nullptr;
    SharedEntity* tutorial = nullptr;
    // Number of the furthest step so far. It is never reset within a test, so each new record gets
    // a higher number than the last.
    int index = 0;

    void SetUp() override {
        player = &PlayerIn("Location.Base");
        tutorial = shared.CreateEntity();
    }
    // One step reached, then a frame.
    void Reach(const std::string& step, bool newRecord) {
        // A step reached again keeps the number as it is and differs only in its name and the
        // cleared flag.
        if (newRecord) ++index;
        tutorial->ReplaceTutorial(index, index, step, newRecord);
        system.Execute();
    }
};

TEST_F(Tutorial, AListedStepIsReportedOnceWhenTheTutorialMovesPastItToANewFurthestStep) {
    // A report names the step just left and not the one reached, so the first step has nothing to
    // report.
    Reach("BaseDiderStartDialogue", true);
    EXPECT_TRUE(attribution.Sent().empty()) << "no step before the first";
    // Reaching this step reports BaseDiderStartDialogue, and the next one reports this step in
    // turn.
    Reach("BaseTakeWeapon", true);
    Reach("BaseCraftBackpack", true);
    system.Execute();
    // Back and forth over reached steps is no new record.
    Reach("BaseTakeWeapon", false);
    Reach("BaseCraftBackpack", false);
    // Reports BaseCraftBackpack, the step before it. BaseBuildWall is not on the list, so leaving
    // it in the next line sends nothing.
    Reach("BaseBuildWall", true);
    Reach("BaseOpenMap", true); // the step before was not listed
    EXPECT_EQ(attribution.Sent(), (Calls{"tutorial.part.BaseDiderStartDialogue", "tutorial.part.BaseTakeWeapon",
                                         "tutorial.part.BaseCraftBackpack"}));
    // The step last reached is kept as an attribution value, whether or not it is on the list; the
    // next move reads its "step before" from there.
    EXPECT_EQ(attribution.GetValue("PreviousTutorial"), "BaseOpenMap");
}

TEST_F(Tutorial, TheTutorialsEndIsReportedInTheBaseOncePerSave) {
    player->ReplaceCurrentLocation(Plan::LocationId("Location.City"));
    // Reached in the city, the end is neither sent nor counted. Counting it here would block the
    // report that is due once the player is in the base.
    Reach("CompleteTutorial", true);
    EXPECT_TRUE(attribution.Sent().empty()) << "not in the city";
    EXPECT_FALSE(statistics.session.contains("TutorialComplete"));

    player->ReplaceCurrentLocation(Plan::LocationId("Location.Base"));
    Reach("CompleteTutorial", true);
    // Another new record in the right place, yet not sent: the counter raised by the call before
    // already stands at 1.
    Reach("CompleteTutorial", true);
    EXPECT_EQ(attribution.Sent(), Calls{"tutorial_completed"});
    EXPECT_EQ(statistics.session["TutorialComplete"].Count, 1);

    // A later run of the same save: the counter was saved.
    Support::Analytics::RecordingAttribution restarted;
    // Separate counters with an empty session, so the only thing that can hold back the report is
    // the saved entry, read through GetEntry.
    Statistics loaded;
    loaded.saved["TutorialComplete"] = StatisticsEntry{1.0, 1, 1.0};
    TutorialAttributionAnalyticsSystem again{{restarted, loaded}, sharedProvider};
    // Done by hand because Reach runs the fixture's own system and not this one. The player is
    // still in the base and the step is a new record, so every other condition for the report is
    // met.
    ++index;
    tutorial->ReplaceTutorial(index, index, "CompleteTutorial", true);
    again.Execute();
    EXPECT_TRUE(restarted.Sent().empty());
}

} // namespace
