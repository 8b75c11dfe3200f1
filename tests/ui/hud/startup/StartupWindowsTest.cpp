// The start-up queue's own members: the daily reward, the damaged-backpack notice, the backpack
// offer's counter and the quest alerts.

#include "ui/hud/startup/StartupWindows.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Map/MapContext.h"
#include "ecs/Map/MapEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedContextExtensions.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/use/backpack/BackpackDamage.h"
#include "persistence/saves/records/BackpackOfferProcessors.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/localization/IBbCodeFormatter.h"
#include "services/localization/ILocalization.h"
#include "support/core/StillClock.h"
#include "support/economy/offers/RecordingBackpackOfferOpener.h"
#include "support/platform/services/ScriptedServices.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/styles/StyleConfig.h"
#include "world/structures/signals/location/ExitCommands.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::BackpackRemoveData;
using Ecs::Storekeeper::EBackpackRemoveResult;
using Support::Offers::RecordingBackpackOfferOpener;
using Ui::Hud::Startup::BackpackOfferStartupWindow;
using Ui::Hud::Startup::DailyRewardHelper;
using Ui::Hud::Startup::DailyRewardStartupWindow;
using Ui::Hud::Startup::DeathMessageStartupWindow;
using Ui::Hud::Startup::QuestAlertStartupWindow;

// Only `HasEntry` is scripted here, answered from a set the test fills. The backpack offer tests
// use it to make one purchase look done, and the set starts empty, so by default nothing has been
// bought.
class Statistics final : public Support::Analytics::NullStatistics {
public:
    bool HasEntry(const std::string& key) const override { return keys.contains(key); }
    std::set<std::string> keys;
};

// The counter "DogHealing" with the count a test gives it; every other counter is empty.
class DogHealing final : public Support::Analytics::NullStatistics {
public:
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        Zelk::Statistics::StatisticsEntry entry;
        if (key == "DogHealing") {
            // Both numbers take the same value, so the tests hold whichever of the two the helper
            // reads. With the default count of 0 the dog counts as not healed.
            entry.Count = count;
            entry.Total = count;
        }
        return entry;
    }
    std::int32_t count = 0;
};

// Answers `CanRemove` with whatever item and result the test has set, and counts how often it was
// asked. That count is how the tests tell whether the damaged-backpack notice is still waiting or
// has gone on to look at the backpack.
class Remover final : public Ecs::Storekeeper::IBrokenBackpackRemover {
public:
    BackpackRemoveData CanRemove(InstanceId) override {
        ++asked;
        BackpackRemoveData data;
        data.Item = item;
        data.BackpackRemoveResult = result;
        return data;
    }
    // The two removing calls change nothing: the notice tests script only the question of whether
    // the backpack can go.
    BackpackRemoveData& Remove(BackpackRemoveData& data) override { return data; }
    bool TryRemove(InstanceId, BackpackRemoveData&) override { return false; }
    // Points at an entity made in the fixture's `items` context, which owns it. It is null until a
    // test sets it, so it has to be set before the frames in which `CanRemove` is expected.
    ItemsEntity* item = nullptr;
    EBackpackRemoveResult result = EBackpackRemoveResult::Success;
    int asked = 0;
};

// "{0} of {1}" for the damaged-backpack text; other keys read as themselves.
class Texts final : public Zelk::Localization::ILocalization {
public:
    Zelk::Localization::LocalizedText Find(std::string_view key) const override {
        if (key == "Ui.Backpack.Damaged.Description") return Zelk::Localization::LocalizedText::Stored(damaged);
        return Zelk::Localization::LocalizedText::Missing(std::string(key));
    }
    // Joins the two parts with a dot and uses the one-key lookup, so "Ui.DailyDrop" with "Today"
    // reads as "Ui.DailyDrop.Today" and both forms of the call give the same text.
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    std::optional<std::string> damaged{"{0} of {1}"};
};

// Texts are their keys, but a nest's two descriptions take their place's name, which reads "the " + key.
class NestTexts final : public Zelk::BbCode::IBbCodeFormatter {
public:
    std::string Parse(std::string_view value) override { return std::string(value); }
    std::string Localize(std::string_view key) override {
        // The prefix is tested before the suffix, so a place name never gets a placeholder.
        // "Map.Location.City" becomes "the Map.Location.City", and put into
        // "Ui.Incident.Nest.Failed.Description at {0}" it gives the full sentence the block test
        // expects.
        if (key.starts_with("Map.")) return "the " + std::string(key);
        if (key.ends_with("Description")) return std::string(key) + " at {0}";
        return std::string(key);
    }
    std::string Localize(std::string_view domain, std::string_view key) override {
        // Goes through the one-key form so that the place and description rules above also apply
        // to keys given in two parts.
        return Localize(std::string(domain) + "." + std::string(key));
    }
};

class StartupWindows : public ::testing::Test {
protected:
    // The indices are set up before the first entity is made. The player starts in the base, so a
    // test that says nothing about location runs there, and `At` has a current location to
    // replace.
    StartupWindows() {
        shared.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        dailyMap.InitializeEntityIndices();
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
    }

    // Moves the player by replacing the current location. This is a different component from the
    // `Location` that the nest button test watches.
    void At(const char* location) {
        shared.playerEntity()->ReplaceCurrentLocation(Plan::LocationId(std::string(location)));
    }
    // Makes a pending damaged-backpack notice: the name the window looks for, the count its text
    // will show, and the active flag. The reference points into `shared`, so a test can later
    // switch the notice off or see whether the window destroyed it.
    SharedEntity& Notice(float count) {
        SharedEntity* notice = shared.CreateEntity();
        notice->AddName(std::string(DeathMessageStartupWindow::NoticeName));
        notice->AddFloat(count);
        notice->isActive(true);
        return *notice;
    }
    // `size` counts all cells and `broken` lists the broken ones, so the cells left are the size
    // less the length of the list: 6 with {0, 1} leaves 4.
    ItemsEntity& Backpack(std::int32_t size, std::vector<std::int32_t> broken) {
        ItemsEntity* bag = items.CreateEntity();
        bag->AddItemId(Zelk::Storekeeper::ItemId("Backpack.Small"));
        bag->AddBackpackSize(size);
        bag->AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::move(broken)));
        return *bag;
    }
    // The first of the two things a shown notice waits for. The id is arbitrary, because `Remover`
    // ignores the id it is given.
    void GamePlayer() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(7));
    }
    // The second thing a shown notice waits for. The container's creation is handed to the window
    // by hand, so it happens exactly where the test calls this.
    void PlayersContainerMade() {
        StorekeeperEntity* container = storekeeper.CreateEntity();
        container->isPlayerProperty(true);
        death.OnContainerCreated(*container);
    }
    // Waiting work moves on only inside `scheduler.Update`, so nothing that follows `Show` can be
    // expected until frames have run. The frame begins first, so that the scheduler works with
    // that frame's time.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.02);
            scheduler.Update();
        }
    }

    // Members are constructed in the order written, and later ones are built from earlier ones:
    // the scheduler from the time, `death` and `nestDrawer` from the providers and doubles above
    // them. A new member has to stand above whatever takes it.
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    GameContext game;
    ItemsContext items;
    StorekeeperContext storekeeper;
    DeferredMessageContext deferred;
    Platform::Engine::EngineTime time;
    Platform::Tasks::MainThreadScheduler scheduler{time};
    Remover remover;
    PopupTests::RecordingPopupBuilder popup;
    Texts texts;
    // Shares the `popup` recorder with `nestDrawer`, so a popup found there may come from either.
    // The tests keep them apart by using one of the two at a time.
    DeathMessageStartupWindow death{{sharedProvider, game, remover, popup, texts, scheduler}};
    // The failed nest's notice and what it stands on.
    Ui::Styles::StyleConfig style = [] {
        Ui::Styles::StyleConfig config;
        // The only label style given, so the red found on the nest notice's sticker can only have
        // come from this entry.
        config.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Red, Platform::Color{1, 0, 0, 1}});
        return config;
    }();
    Platform::Di::SignalBus signals{"Location"};
    NestTexts nestTexts;
    // Its time does not move by itself, so the sums on `clock.now` come out exact and the tests
    // can check a limit to the second.
    CoreTests::StillClock clock;
    DogHealing healed;
    Support::Services::ManualLocalClock localClock;
    // Stays without entities in all these tests. The nest tests that need map entries make a map
    // of their own.
    MapContext dailyMap;
    ::Shared::MapContextProvider dailyMapProvider{Platform::Di::ByHand{}, dailyMap};
    Ecs::Incidents::FailNestIncidentPopupDrawer nestDrawer{{popup, style, signals, sharedProvider, nestTexts, clock}};
};

TEST_F(StartupWindows, TheDailyRewardIsNotDueWithoutItsStateAndItsMessageIsMadeOnce) {
    DailyRewardHelper helper{{sharedProvider, clock, texts, healed, localClock, dailyMapProvider}};
    DailyRewardStartupWindow daily{{helper, deferred}};
    EXPECT_FALSE(daily.IsAvailable());
    EXPECT_EQ(daily.Order(), 10);
    // `Show` makes its message although `IsAvailable` was just false: the condition is for the
    // caller to check. The second call must add nothing, which the count of 1 below proves.
    daily.Show();
    daily.Show();
    int messages = 0;
    for (DeferredMessageEntity* message : deferred.GetEntities()) {
        // Counts only entities that have a message type, so any other entity in the context does
        // not spoil the count.
        if (!message->hasType()) continue;
        ++messages;
        EXPECT_EQ(message->type().Value, Ecs::DeferredMessage::EDeferredMessageType::DailyReward);
        EXPECT_TRUE(message->windowType().Value.Is<Ui::DailyRewardWindow>());
        EXPECT_FALSE(message->boolean().Value);
        EXPECT_TRUE(message->isSelfSufficient());
        EXPECT_TRUE(message->isSingle());
    }
    EXPECT_EQ(messages, 1);
}

TEST_F(StartupWindows, TheDailyRewardIsOfferedAtTheBaseOnceTheDogWasHealedAndARewardIsClaimable) {
    DailyRewardHelper helper{{sharedProvider, clock, texts, healed, localClock, dailyMapProvider}};
    DailyRewardStartupWindow daily{{helper, deferred}};
    // The reward's moment lies one second in the past, so the reward itself is claimable. The
    // refusal on the next line can then only be due to the dog.
    shared.SetDailyReward(static_cast<double>(clock.now) - 1, 2, 0);
    EXPECT_FALSE(daily.IsAvailable()) << "the dog not healed yet";
    healed.count = 1;
    EXPECT_TRUE(daily.IsAvailable());
    At("Location.Forest");
    EXPECT_FALSE(daily.IsAvailable()) << "away from the base";
}

TEST_F(StartupWindows, TheDailyRewardIsClaimableOnceItsMomentPassedAndItsDaysReadFromToday) {
    DailyRewardHelper helper{{sharedProvider, clock, texts, healed, localClock, dailyMapProvider}};
    EXPECT_FALSE(helper.IsAvailable());
    const auto now = static_cast<double>(clock.now);
    // A moment equal to now is not yet claimable, since the comparison is strict. One second
    // earlier, as set below, is enough.
    shared.SetDailyReward(now, 2, 0);
    EXPECT_FALSE(helper.IsAvailable());
    shared.ReplaceDailyReward(now - 1, 2, 0);
    EXPECT_TRUE(helper.IsAvailable());
    // Days are counted from zero and the reward stands at day 2. So 2 is today and 3 is tomorrow,
    // while other days show their number plus one: 4 reads "Day 5" and 0 reads "Day 1".
    EXPECT_EQ(helper.GetLabelDay(2), "Ui.DailyDrop.Today");
    EXPECT_EQ(helper.GetLabelDay(3), "Ui.DailyDrop.Tomorrow");
    EXPECT_EQ(helper.GetLabelDay(4), "Ui.DailyDrop.Day 5");
    EXPECT_EQ(helper.GetLabelDay(0), "Ui.DailyDrop.Day 1");
}

TEST_F(StartupWindows, TheDailyRewardOpensOnceTheDogWasHealedAndNeverOnTheMap) {
    DailyRewardHelper helper{{sharedProvider, clock, texts, healed, localClock, dailyMapProvider}};
    EXPECT_FALSE(helper.IsDailyRewardUnlocked()) << "the dog not healed yet";
    healed.count = 1;
    EXPECT_TRUE(helper.IsDailyRewardUnlocked()) << "at the base";
    // The unlock is wider than the window's own condition. It needs no reward state, which this
    // test never sets, and it holds in the forest, where the window refuses; of the places tried,
    // only the map refuses it.
    At("Location.MapWorld");
    EXPECT_FALSE(helper.IsDailyRewardUnlocked());
    At("Location.Forest");
    EXPECT_TRUE(helper.IsDailyRewardUnlocked());
}

TEST_F(StartupWindows, TheDamagedBackpackNoticeIsDueOnlyWhileActiveAndInTheBase) {
    EXPECT_FALSE(death.IsAvailable());
    SharedEntity& notice = Notice(2.0f);
    EXPECT_TRUE(death.IsAvailable());
    At("Location.Forest");
    EXPECT_FALSE(death.IsAvailable());
    At("Location.Base");
    // The entity keeps its name and count and the player is back in the base, so the active flag
    // alone decides here.
    notice.isActive(false);
    EXPECT_FALSE(death.IsAvailable());
}

TEST_F(StartupWindows, TheNoticeWaitsForThePlayerAndItsContainersThenShowsAndGoes) {
    // 2.9 separates truncating from rounding: the text must say 2, not 3.
    SharedEntity& notice = Notice(2.9f);
    remover.item = &Backpack(6, {0, 1});
    // The results are flags and can be combined, here for a backpack that still holds things and
    // still has intact cells.
    remover.result = EBackpackRemoveResult::NotEmpty | EBackpackRemoveResult::HasIntact;
    // Only starts the wait. The two checks that follow show that neither the start alone nor the
    // game's player without its containers lets the remover be asked.
    death.Show();
    Frames(3);
    EXPECT_EQ(remover.asked, 0);
    GamePlayer();
    Frames(3);
    EXPECT_EQ(remover.asked, 0);
    PlayersContainerMade();
    Frames(2);
    EXPECT_EQ(remover.asked, 1);
    ASSERT_EQ(popup.flushed.size(), 1u);
    EXPECT_FALSE(popup.flushed[0].showImmediate);
    EXPECT_FALSE(popup.flushed[0].isSingle);
    // Pins the order of the blocks, which the index below relies on: `Blocks[2]` is the second
    // text, the one with the numbers.
    EXPECT_EQ(popup.flushed[0].data->ToString(), "[Icon][Text][Text][Button][CloseButton][Background]");
    // The count truncated, then the cells left: six less the two broken.
    const auto* text = dynamic_cast<const Ui::Popup::TextPopupBlock*>(popup.flushed[0].data->Blocks[2].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Label.Text, "2 of 4");
    // The text is already put together, so the popup must not take it for a localization key.
    EXPECT_TRUE(text->Label.IsValue);
    // A notice that has been shown is gone, so the same loss is not told again by a later `Show`.
    EXPECT_TRUE(notice.isDestroyed());
}

TEST_F(StartupWindows, AResultThatNeedsNoNoticeKeepsItPending) {
    GamePlayer();
    PlayersContainerMade();
    const struct {
        EBackpackRemoveResult result;
        std::int32_t size;
        std::vector<std::int32_t> broken;
    } rows[] = {
        {EBackpackRemoveResult::Success, 6, {0}},
        {EBackpackRemoveResult::NotExist, 6, {0}},
        // Every cell broken and only the intact flag: nothing to tell.
        {EBackpackRemoveResult::HasIntact, 2, {0, 1}},
    };
    // The player and the containers were there before the first row, so each `Show` gets to the
    // remover within the two frames. A missing popup therefore comes from the result and not from
    // an unfinished wait.
    for (const auto& row : rows) {
        SharedEntity& notice = Notice(1.0f);
        remover.item = &Backpack(row.size, row.broken);
        remover.result = row.result;
        death.Show();
        Frames(2);
        EXPECT_TRUE(popup.flushed.empty()) << static_cast<int>(row.result);
        EXPECT_FALSE(notice.isDestroyed()) << static_cast<int>(row.result);
        // The window left the notice in place, so it is removed by hand. Otherwise the next row
        // would run with two notices of the same name.
        notice.Destroy();
    }
}

TEST_F(StartupWindows, AShowStillWaitingWhenTheSceneEndsNeverReachesThePopup) {
    Notice(1.0f);
    remover.item = &Backpack(6, {0});
    remover.result = EBackpackRemoveResult::NotEmpty;
    death.Show();
    Frames(2);
    // Ends the wait before its two conditions come true. Both are met right after and three frames
    // run, one more than the notice needs elsewhere, so a wait that had lived on would have asked
    // the remover.
    death.Dispose();
    GamePlayer();
    PlayersContainerMade();
    Frames(3);
    EXPECT_EQ(remover.asked, 0);
    EXPECT_TRUE(popup.flushed.empty());
}

// Adds the offer's entity to the start-up fixture and moves the player to the forest, because in
// the base the window refuses and its counter does not move.
class BackpackOffer : public StartupWindows {
protected:
    BackpackOffer() {
        offer = shared.CreateEntity();
        offer->AddName(std::string(BackpackOfferStartupWindow::OfferEntityName));
        offer->AddOfferShow(TradeImplementation::Assets::OfferId("Offer.Backpack"), 0, 0);
        At("Location.Forest");
    }
    // Asks a new window `collections` times in a row. Asking is not free of effects: a call can
    // move the counter, which is kept in the offer entity's `OfferShow` and not in the window. A
    // second call of this helper therefore goes on from where the first one stopped, unless the
    // test resets the component.
    std::vector<bool> Answers(std::int32_t interval, int collections) {
        Ui::Offers::Database::OfferSettingsDatabase settings;
        settings.BackpackOffersSettings.ShowInterval = interval;
        BackpackOfferStartupWindow window{{sharedProvider, statistics, settings, opener}};
        std::vector<bool> answers;
        for (int i = 0; i < collections; ++i) answers.push_back(window.IsAvailable());
        return answers;
    }

    SharedEntity* offer = nullptr;
    Statistics statistics;
    RecordingBackpackOfferOpener opener;
};

TEST_F(BackpackOffer, OutsideTheBaseTheCounterQueuesEveryIntervalMinusOneCollections) {
    // The offer comes on the first collection and then on every second one, since 3 - 1 = 2. With
    // an interval of 4 the step is 3, so the first and fourth collections of six are true.
    EXPECT_EQ(Answers(3, 6), (std::vector<bool>{true, false, true, false, true, false}));
    // Sets the counter back to zero. Without this the run with interval 4 would begin with what
    // the first run left behind.
    offer->ReplaceOfferShow(offer->offerShow().OfferId, 0, 0);
    EXPECT_EQ(Answers(4, 6), (std::vector<bool>{true, false, false, true, false, false}));
}

TEST_F(BackpackOffer, InTheBaseForAVipOrAfterTheVipBackpackTheCounterStays) {
    At("Location.Base");
    EXPECT_EQ(Answers(3, 2), (std::vector<bool>{false, false}));
    // A refused collection must not count either, or time spent in the base would bring the offer
    // forward or put it off.
    EXPECT_EQ(offer->offerShow().Delay, 0);
    At("Location.Forest");
    shared.playerEntity()->AddCustomer(Ecs::Shared::ECustomerType::Vip);
    EXPECT_EQ(Answers(3, 2), (std::vector<bool>{false, false}));
    // Each reason is taken away before the next is tried, so that the refusal below can only come
    // from the purchase in the statistics.
    shared.playerEntity()->RemoveCustomer();
    statistics.keys.insert("BackpackOffer.OnBuy.VipBackpack");
    EXPECT_EQ(Answers(3, 2), (std::vector<bool>{false, false}));
    EXPECT_EQ(offer->offerShow().Delay, 0);
}

TEST_F(BackpackOffer, ShowingOpensItAsALocationOffer) {
    const Ui::Offers::Database::OfferSettingsDatabase settings;
    BackpackOfferStartupWindow window{{sharedProvider, statistics, settings, opener}};
    window.Show();
    EXPECT_EQ(opener.Opened,
              (std::vector<Ui::Offers::EBackpackOfferOpenType>{Ui::Offers::EBackpackOfferOpenType::LocationOffer}));
}

// Stands on its own contexts and not on `StartupWindows`, because the alerts need only quests,
// deferred messages and something that opens windows.
class QuestAlerts : public ::testing::Test {
protected:
    QuestAlerts() {
        quests.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
    }
    // Makes a quest whose texts and icon follow from its id: "Water" gives "Quest.Water", to which
    // the alert adds ".Name" and ".Description", and "Icon.Water". No notice flag is set, so each
    // test says itself what there is to tell.
    QuestEntity& Quest(const char* id, Ecs::Quests::EQuestType type) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestId(Ecs::Quests::QuestId(std::string(id)));
        quest->AddQuestType(type);
        quest->AddLocalization(std::string("Quest.") + id);
        quest->AddImage(std::string("Icon.") + id);
        return *quest;
    }
    // Turns each alert into one line of kind, caption, message and icon, and skips messages
    // without alert data. The lines keep the order in which the context returns its entities,
    // which the comparison in the test depends on.
    std::vector<std::string> Told() {
        std::vector<std::string> told;
        for (DeferredMessageEntity* message : deferred.GetEntities()) {
            if (!message->hasAlertData()) continue;
            const auto& alert = message->alertData();
            told.push_back(std::string(alert.Type == Ui::Alerts::EAlertType::New ? "New " : "Complete ") +
                           alert.Caption + " " + alert.Message + " " + alert.Icon);
        }
        return told;
    }

    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::ByHand{}, quests};
    DeferredMessageContext deferred;
    PopupTests::NotingOpener opener;
    QuestAlertStartupWindow alerts{{provider, deferred, opener}};
};

TEST_F(QuestAlerts, NewAndCompletedQuestsAreToldOnceAndBlueprintsNever) {
    QuestEntity& fresh = Quest("Water", Ecs::Quests::EQuestType::Regular);
    // Despite its name, this flag when set means that the alert for a new quest is still to come.
    // `Show` clears it once the alert is made, and that keeps the second `Show` silent.
    fresh.isAddNoticeShowed(true);
    QuestEntity& done = Quest("Wood", Ecs::Quests::EQuestType::Regular);
    done.isAddNoticeShowed(true);
    // The completion alert works the other way round: `isCompleteNoticeShowed` starts unset and is
    // set after telling. This quest has both alerts due, and the new one comes before the complete
    // one.
    done.isComplete(true);
    QuestEntity& recipe = Quest("Knife", Ecs::Quests::EQuestType::Blueprint);
    recipe.isAddNoticeShowed(true);
    recipe.isComplete(true);
    alerts.Show();
    alerts.Show();
    EXPECT_EQ(Told(), (std::vector<std::string>{"New Quest.Water.Name Quest.Water.Description Icon.Water",
                                                "New Quest.Wood.Name Quest.Wood.Description Icon.Wood",
                                                "Complete Quest.Wood.Name Quest.Wood.Description Icon.Wood"}));
    EXPECT_FALSE(fresh.isAddNoticeShowed());
    EXPECT_TRUE(done.isCompleteNoticeShowed());
    // A blueprint is passed over entirely: no alert is made and both its flags stay as they were.
    EXPECT_TRUE(recipe.isAddNoticeShowed());
    EXPECT_FALSE(recipe.isCompleteNoticeShowed());
}

TEST_F(QuestAlerts, AnAlertsCallbackOpensTheQuestBookOnItsQuest) {
    QuestEntity& quest = Quest("Water", Ecs::Quests::EQuestType::Regular);
    quest.isReadyToComplete(true);
    // A change to a quest reaches the window without `Show`. The alert made here carries the
    // callback that the loop below runs in place of the player's press.
    alerts.OnQuestChanged(quest);
    for (DeferredMessageEntity* message : deferred.GetEntities())
        if (message->hasAlertData()) message->alertData().Callback();
    EXPECT_EQ(opener.calls, (std::vector<std::string>{"Open Ui::Guidance::QuestsWindow with argument"}));
}

// The failed nest's notice once the location has loaded: only for a nest the player failed at the
// location it stands in, while it cools down or has just cooled down.
TEST_F(StartupWindows, TheFailedNestNoticeIsDrawnForTheLocationsFailedNestAroundItsCooldown) {
    using Ecs::Incidents::EIncidentResult;
    using Ecs::Incidents::EIncidentState;
    using Ecs::Incidents::EIncidentType;
    const struct {
        const char* name;
        const char* mapEntry; // the map entry that links the incident
        EIncidentType type;
        EIncidentResult result;
        // The states before and after the last change. The notice is due when either is
        // `Cooldown`: the first row has it as the current state, the second as the previous one.
        // Going from `InProgress` to `Failed` has it in neither.
        EIncidentState previous;
        EIncidentState current;
        bool drawn;
    } cases[] = {
        {"cooling down", "Location.Base", EIncidentType::Nest, EIncidentResult::Failed, EIncidentState::Failed,
         EIncidentState::Cooldown, true},
        {"just cooled down", "Location.Base", EIncidentType::Nest, EIncidentResult::Failed, EIncidentState::Cooldown,
         EIncidentState::None, true},
        {"failed, not cooling", "Location.Base", EIncidentType::Nest, EIncidentResult::Failed,
         EIncidentState::InProgress, EIncidentState::Failed, false},
        {"won", "Location.Base", EIncidentType::Nest, EIncidentResult::Success, EIncidentState::Success,
         EIncidentState::Cooldown, false},
        {"an escort", "Location.Base", EIncidentType::Escort, EIncidentResult::Failed, EIncidentState::Failed,
         EIncidentState::Cooldown, false},
        {"elsewhere", "Location.Forest", EIncidentType::Nest, EIncidentResult::Failed, EIncidentState::Failed,
         EIncidentState::Cooldown, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets contexts of its own, so no incident or map entry is carried over. The
        // popup recorder belongs to the fixture and is cleared by hand further down.
        MapContext map;
        IncidentContext incidents;
        map.InitializeEntityIndices();
        incidents.InitializeEntityIndices();
        ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, map};
        ::Shared::IncidentContextProvider incidentProvider{Platform::Di::ByHand{}, incidents};
        const Ecs::Incidents::IncidentId id(std::string("Incident.Nest.1"));
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(id);
        incident.AddIncidentType(c.type);
        incident.AddIncidentResult(c.result);
        incident.AddIncidentState(c.previous, c.current);
        MapEntity& entry = *map.CreateEntity();
        entry.AddName(std::string(c.mapEntry));
        entry.AddIncident(id);
        // The other of the two locations gets an entry without an incident. In the "elsewhere" row
        // the player's base therefore does have an entry, and the refusal comes from the nest
        // being linked to the forest.
        map.CreateEntity()->AddName(
            std::string(c.mapEntry == std::string("Location.Base") ? "Location.Forest" : "Location.Base"));
        popup.flushed.clear();
        Ui::Hud::Startup::NestFailStartupWindow notice{{sharedProvider, mapProvider, incidentProvider, nestDrawer}};
        notice.OnLocationLoaded();
        // Only the number of popups is checked here; their blocks have a test of their own below.
        EXPECT_EQ(popup.flushed.size(), c.drawn ? 1u : 0u);
    }
}

// A location without a map entry, an entry without an incident, or one whose incident is gone.
TEST_F(StartupWindows, TheFailedNestNoticeLooksNoFurtherThanWhatIsThere) {
    MapContext map;
    IncidentContext incidents;
    map.InitializeEntityIndices();
    incidents.InitializeEntityIndices();
    ::Shared::MapContextProvider mapProvider{Platform::Di::ByHand{}, map};
    ::Shared::IncidentContextProvider incidentProvider{Platform::Di::ByHand{}, incidents};
    Ui::Hud::Startup::NestFailStartupWindow notice{{sharedProvider, mapProvider, incidentProvider, nestDrawer}};
    // The chain from location to entry to incident grows by one link before each call, and each
    // call must stop quietly where the chain breaks. Here the map has no entry at all.
    notice.OnLocationLoaded();
    MapEntity& entry = *map.CreateEntity();
    entry.AddName(std::string("Location.Base"));
    notice.OnLocationLoaded();
    // The entry now names an incident, but `incidents` holds no entity with that id.
    entry.AddIncident(Ecs::Incidents::IncidentId(std::string("Incident.Gone")));
    notice.OnLocationLoaded();
    EXPECT_TRUE(popup.flushed.empty());
}

// A failed nest of the City, started an hour before now and cooling down for the seconds given after
// its 600 s run.
IncidentEntity& FailedNest(IncidentContext& incidents, std::int64_t now, std::int32_t cooldown, bool atPoint) {
    // The entity belongs to the context passed in, so the returned reference is good only as long
    // as that context lives.
    IncidentEntity& nest = *incidents.CreateEntity();
    nest.AddIncidentId(Ecs::Incidents::IncidentId(std::string("Incident.Nest.City")));
    nest.AddIncidentType(Ecs::Incidents::EIncidentType::Nest);
    nest.AddIconId(std::string("Icon.Incident.Nest"));
    nest.AddLocation(Plan::LocationId(std::string("Location.City")));
    // The run goes from now - 3600 to now - 3000, and the cooldown is counted from its end. A
    // cooldown of 3060 thus ends 60 seconds from now, and one of 3000 ends exactly now.
    nest.AddStartTime(now - 3600);
    nest.AddDuration(600.0f);
    Ecs::Incidents::NextIncidentCondition next;
    next.Cooldown = cooldown;
    // The cooldown sits in the condition for a failed incident, the outcome this notice is about.
    nest.AddOnFailedIncident(next);
    nest.isPoint(atPoint);
    return nest;
}

// Its blocks in order; under one second left the failure text is a plain label, else the timer's
// description under the next-incident caption. The run ended 3000 s ago: R is the cooldown less 3000.
TEST_F(StartupWindows, TheFailedNestNoticeShowsItsBlocksInOrderWithATimerOnlyFromOneSecondLeft) {
    using namespace Ui::Popup;
    // The rows stand around the limit: 1000 ended 2000 seconds ago and 3000 leaves 0, so both give
    // a label, while 3001 leaves 1 and 3060 leaves 60, so both give a timer.
    const struct {
        std::int32_t cooldown;
        std::int32_t timer; // 0: a label instead
    } cases[] = {{1000, 0}, {3000, 0}, {3001, 1}, {3060, 60}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cooldown);
        IncidentContext incidents;
        popup.flushed.clear();
        // The drawer is called directly, so neither a map entry nor the incident's result and
        // state are needed.
        nestDrawer.BuildPopup(FailedNest(incidents, clock.now, c.cooldown, false));
        ASSERT_EQ(popup.flushed.size(), 1u);
        EXPECT_FALSE(popup.flushed[0].showImmediate) << "queued";
        EXPECT_FALSE(popup.flushed[0].isSingle);
        const PopupData& data = *popup.flushed[0].data;
        const std::string text = "Ui.Incident.Nest.Failed.Description at the Map.Location.City";
        if (c.timer == 0) {
            ASSERT_EQ(data.ToString(), "[Icon][ColorizableIcon][Text][Text][Text][Button][Background]");
            // The casts are to references, so a block of another kind throws and fails the test
            // instead of giving a null pointer. The layout asserted just before makes the index
            // valid.
            const auto& label = dynamic_cast<const TextPopupBlock&>(*data.Blocks[4]);
            EXPECT_EQ(label.Position, ETextBlockPosition::BottomCenterRestricted);
            EXPECT_EQ(label.Label, (Ui::Windows::PopupText{text, true}));
        } else {
            ASSERT_EQ(data.ToString(), "[Icon][ColorizableIcon][Text][Text][Timer][Button][Background]");
            const auto& timer = dynamic_cast<const TimerPopupBlock&>(*data.Blocks[4]);
            EXPECT_EQ(timer.Position, ETimerBlockPosition::MiddleBottom);
            EXPECT_EQ(timer.Time, static_cast<float>(c.timer));
            EXPECT_EQ(timer.Text, (Ui::Windows::PopupText{text, true}));
            // False marks a key that is passed on as it is. Had it gone through `NestTexts`, it
            // would end in " at {0}".
            EXPECT_EQ(timer.Label, (Ui::Windows::PopupText{"Ui.Incident.NextIncident.Description", false}));
        }
        const auto& icon = dynamic_cast<const IconPopupBlock&>(*data.Blocks[0]);
        EXPECT_EQ(icon.IconId, "Icon.Incident.Nest");
        EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x380);
        EXPECT_EQ(icon.LabelSize, EIconPopupLabelSize::Big);
        const auto& sticker = dynamic_cast<const NonSquareIconPopupBlock&>(*data.Blocks[1]);
        EXPECT_EQ(sticker.IconId, "UiIcons.Sticker");
        EXPECT_EQ(sticker.Color, (Platform::Color{1, 0, 0, 1})) << "the red label colour";
        EXPECT_EQ(sticker.Position, EIconBlockPosition::TopMiddleCenter);
        const auto& name = dynamic_cast<const TextPopupBlock&>(*data.Blocks[2]);
        EXPECT_EQ(name.Position, ETextBlockPosition::TopMiddleCenter);
        EXPECT_EQ(name.Label, (Ui::Windows::PopupText{"Ui.Incident.Nest.Name", false}));
        const auto& finish = dynamic_cast<const TextPopupBlock&>(*data.Blocks[3]);
        EXPECT_EQ(finish.Position, ETextBlockPosition::MiddleCenterCaption);
        EXPECT_EQ(finish.Label, (Ui::Windows::PopupText{"Ui.Incident.Finish", false}));
        const auto& button = dynamic_cast<const ButtonPopupBlock&>(*data.Blocks[5]);
        EXPECT_EQ(button.Label, (Ui::Windows::PopupText{"Ui.Buttons.Good", false}));
    }
}

// The button goes to the map only from the nest's own location; a nest at a point sends the player
// home first.
TEST_F(StartupWindows, TheFailedNestNoticesButtonGoesToTheMapOnlyFromTheNestsLocation) {
    const struct {
        const char* standing;
        bool atPoint;
        bool travels;
        // "Location.Start" is a marker set before each press. If it is still there afterwards, the
        // button left the component alone; "Location.Base" shows that the player was sent home.
        const char* location; // the Shared player's Location after the press
    } cases[] = {
        {"Location.City", false, true, "Location.Start"},
        {"Location.City", true, true, "Location.Base"},
        {"Location.Forest", false, false, "Location.Start"},
        {"Location.MapWorld", true, false, "Location.Start"},
    };
    // The subscriber keeps a reference to this vector, so it has to live until the last button is
    // pressed. For the same reason it is cleared for each row and not made anew.
    std::vector<std::string> trips;
    (void)signals.Subscribe<Ui::Hud::OnGotoLocation>(
        [&trips](const Ui::Hud::OnGotoLocation& signal) { trips.push_back(signal.Location.ToString()); });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.standing) + (c.atPoint ? " at a point" : ""));
        IncidentContext incidents;
        trips.clear();
        popup.flushed.clear();
        // Where the player stands decides whether the button travels. The `Location` replaced on
        // the next line is only watched for changes.
        At(c.standing);
        shared.playerEntity()->ReplaceLocation(Plan::LocationId(std::string("Location.Start")));
        // A cooldown of 0 gives the layout with the label. The button is block 5 in both layouts,
        // so the choice does not matter for the index below.
        nestDrawer.BuildPopup(FailedNest(incidents, clock.now, 0, c.atPoint));
        ASSERT_EQ(popup.flushed.size(), 1u);
        const auto& button = dynamic_cast<const Ui::Popup::ButtonPopupBlock&>(*popup.flushed[0].data->Blocks[5]);
        for (const auto& action : button.Actions) action();
        // Even for a nest at a point there is just one trip, to the map. Being sent home shows
        // only in the player's `Location`, not as a second signal.
        EXPECT_EQ(trips, c.travels ? std::vector<std::string>{"Location.MapWorld"} : std::vector<std::string>{});
        EXPECT_EQ(shared.playerEntity()->location().Name.ToString(), c.location);
    }
}

} // namespace
