// The start-up queue's own members: the daily reward, the damaged-backpack notice, the backpack
// offer's counter and the quest alerts.

#include "ui/hud/startup/StartupWindows.h"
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
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/QuestContextProvider.h"
#include "services/localization/ILocalization.h"
#include "support/services/analytics/NullStatistics.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using Ecs::Storekeeper::BackpackRemoveData;
using Ecs::Storekeeper::EBackpackRemoveResult;
using Ui::Hud::Startup::BackpackOfferStartupWindow;
using Ui::Hud::Startup::DailyRewardHelper;
using Ui::Hud::Startup::DailyRewardStartupWindow;
using Ui::Hud::Startup::DeathMessageStartupWindow;
using Ui::Hud::Startup::QuestAlertStartupWindow;
using Ui::Offers::BackpackOfferOpener;

class Statistics final : public Support::Analytics::NullStatistics {
public:
    bool HasEntry(const std::string& key) const override { return keys.contains(key); }
    std::set<std::string> keys;
};

class Remover final : public Ecs::Storekeeper::IBrokenBackpackRemover {
public:
    BackpackRemoveData CanRemove(InstanceId) override {
        ++asked;
        BackpackRemoveData data;
        data.Item = item;
        data.BackpackRemoveResult = result;
        return data;
    }
    BackpackRemoveData& Remove(BackpackRemoveData& data) override { return data; }
    bool TryRemove(InstanceId, BackpackRemoveData&) override { return false; }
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
    Zelk::Localization::LocalizedText Find(std::string_view domain, std::string_view key) const override {
        return Find(std::string(domain) + "." + std::string(key));
    }
    std::optional<std::string> damaged{"{0} of {1}"};
};

class StartupWindows : public ::testing::Test {
protected:
    StartupWindows() {
        shared.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        SharedEntity* player = shared.CreateEntity();
        player->isPlayer(true);
        player->AddCurrentLocation(Plan::LocationId(std::string("Location.Base")));
    }

    void At(const char* location) {
        shared.playerEntity()->ReplaceCurrentLocation(Plan::LocationId(std::string(location)));
    }
    SharedEntity& Notice(float count) {
        SharedEntity* notice = shared.CreateEntity();
        notice->AddName(std::string(DeathMessageStartupWindow::NoticeName));
        notice->AddFloat(count);
        notice->isActive(true);
        return *notice;
    }
    ItemsEntity& Backpack(std::int32_t size, std::vector<std::int32_t> broken) {
        ItemsEntity* bag = items.CreateEntity();
        bag->AddItemId(Zelk::Storekeeper::ItemId("Backpack.Small"));
        bag->AddBackpackSize(size);
        bag->AddBrokenCells(std::make_shared<std::vector<std::int32_t>>(std::move(broken)));
        return *bag;
    }
    void GamePlayer() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(7));
    }
    void PlayersContainerMade() {
        StorekeeperEntity* container = storekeeper.CreateEntity();
        container->isPlayerProperty(true);
        death.OnContainerCreated(*container);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            time.BeginFrame(0.02);
            scheduler.Update();
        }
    }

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
    DeathMessageStartupWindow death{{sharedProvider, game, remover, popup, texts, scheduler}};
};

TEST_F(StartupWindows, TheDailyRewardIsNeverDueAndItsMessageIsMadeOnce) {
    DailyRewardHelper helper;
    DailyRewardStartupWindow daily{{helper, deferred}};
    EXPECT_FALSE(daily.IsAvailable());
    EXPECT_EQ(daily.Order(), 10);
    daily.Show();
    daily.Show();
    int messages = 0;
    for (DeferredMessageEntity* message : deferred.GetEntities()) {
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

TEST_F(StartupWindows, TheDamagedBackpackNoticeIsDueOnlyWhileActiveAndInTheBase) {
    EXPECT_FALSE(death.IsAvailable());
    SharedEntity& notice = Notice(2.0f);
    EXPECT_TRUE(death.IsAvailable());
    At("Location.Forest");
    EXPECT_FALSE(death.IsAvailable());
    At("Location.Base");
    notice.isActive(false);
    EXPECT_FALSE(death.IsAvailable());
}

TEST_F(StartupWindows, TheNoticeWaitsForThePlayerAndItsContainersThenShowsAndGoes) {
    SharedEntity& notice = Notice(2.9f);
    remover.item = &Backpack(6, {0, 1});
    remover.result = EBackpackRemoveResult::NotEmpty | EBackpackRemoveResult::HasIntact;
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
    EXPECT_EQ(popup.flushed[0].data->ToString(), "[Icon][Text][Text][Button][CloseButton][Background]");
    // The count truncated, then the cells left: six less the two broken.
    const auto* text = dynamic_cast<const Ui::Popup::TextPopupBlock*>(popup.flushed[0].data->Blocks[2].get());
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->Label.Text, "2 of 4");
    EXPECT_TRUE(text->Label.IsValue);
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
    for (const auto& row : rows) {
        SharedEntity& notice = Notice(1.0f);
        remover.item = &Backpack(row.size, row.broken);
        remover.result = row.result;
        death.Show();
        Frames(2);
        EXPECT_TRUE(popup.flushed.empty()) << static_cast<int>(row.result);
        EXPECT_FALSE(notice.isDestroyed()) << static_cast<int>(row.result);
        notice.Destroy();
    }
}

TEST_F(StartupWindows, AShowStillWaitingWhenTheSceneEndsNeverReachesThePopup) {
    Notice(1.0f);
    remover.item = &Backpack(6, {0});
    remover.result = EBackpackRemoveResult::NotEmpty;
    death.Show();
    Frames(2);
    death.Dispose();
    GamePlayer();
    PlayersContainerMade();
    Frames(3);
    EXPECT_EQ(remover.asked, 0);
    EXPECT_TRUE(popup.flushed.empty());
}

class BackpackOffer : public StartupWindows {
protected:
    BackpackOffer() {
        offer = shared.CreateEntity();
        offer->AddName(std::string(BackpackOfferStartupWindow::OfferEntityName));
        offer->AddOfferShow(TradeImplementation::Assets::OfferId("Offer.Backpack"), 0, 0);
        At("Location.Forest");
    }
    std::vector<bool> Answers(std::int32_t interval, int collections) {
        const Saves::BackpackOfferSettings settings(Saves::EBackpackOfferType::VipBackpack, 1, {}, {}, interval);
        BackpackOfferStartupWindow window{{sharedProvider, statistics, settings, opener}};
        std::vector<bool> answers;
        for (int i = 0; i < collections; ++i) answers.push_back(window.IsAvailable());
        return answers;
    }

    SharedEntity* offer = nullptr;
    Statistics statistics;
    BackpackOfferOpener opener;
};

TEST_F(BackpackOffer, OutsideTheBaseTheCounterQueuesEveryIntervalMinusOneCollections) {
    EXPECT_EQ(Answers(3, 6), (std::vector<bool>{true, false, true, false, true, false}));
    offer->ReplaceOfferShow(offer->offerShow().OfferId, 0, 0);
    EXPECT_EQ(Answers(4, 6), (std::vector<bool>{true, false, false, true, false, false}));
}

TEST_F(BackpackOffer, InTheBaseForAVipOrAfterTheVipBackpackTheCounterStays) {
    At("Location.Base");
    EXPECT_EQ(Answers(3, 2), (std::vector<bool>{false, false}));
    EXPECT_EQ(offer->offerShow().Delay, 0);
    At("Location.Forest");
    shared.playerEntity()->AddCustomer(Ecs::Shared::ECustomerType::Vip);
    EXPECT_EQ(Answers(3, 2), (std::vector<bool>{false, false}));
    shared.playerEntity()->RemoveCustomer();
    statistics.keys.insert("BackpackOffer.OnBuy.VipBackpack");
    EXPECT_EQ(Answers(3, 2), (std::vector<bool>{false, false}));
    EXPECT_EQ(offer->offerShow().Delay, 0);
}

TEST_F(BackpackOffer, ShowingOpensItAsALocationOffer) {
    const Saves::BackpackOfferSettings settings;
    BackpackOfferStartupWindow window{{sharedProvider, statistics, settings, opener}};
    window.Show();
    EXPECT_EQ(opener.Opened,
              (std::vector<Ui::Offers::EBackpackOfferOpenType>{Ui::Offers::EBackpackOfferOpenType::LocationOffer}));
}

class QuestAlerts : public ::testing::Test {
protected:
    QuestAlerts() {
        quests.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
    }
    QuestEntity& Quest(const char* id, Ecs::Quests::EQuestType type) {
        QuestEntity* quest = quests.CreateEntity();
        quest->AddQuestId(Ecs::Quests::QuestId(std::string(id)));
        quest->AddQuestType(type);
        quest->AddLocalization(std::string("Quest.") + id);
        quest->AddImage(std::string("Icon.") + id);
        return *quest;
    }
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
    fresh.isAddNoticeShowed(true);
    QuestEntity& done = Quest("Wood", Ecs::Quests::EQuestType::Regular);
    done.isAddNoticeShowed(true);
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
    EXPECT_TRUE(recipe.isAddNoticeShowed());
    EXPECT_FALSE(recipe.isCompleteNoticeShowed());
}

TEST_F(QuestAlerts, AnAlertsCallbackOpensTheQuestBookOnItsQuest) {
    QuestEntity& quest = Quest("Water", Ecs::Quests::EQuestType::Regular);
    quest.isReadyToComplete(true);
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
        map.CreateEntity()->AddName(
            std::string(c.mapEntry == std::string("Location.Base") ? "Location.Forest" : "Location.Base"));
        Ecs::Incidents::FailNestIncidentPopupDrawer drawer;
        Ui::Hud::Startup::NestFailStartupWindow notice{{sharedProvider, mapProvider, incidentProvider, drawer}};
        notice.OnLocationLoaded();
        EXPECT_EQ(drawer.Built,
                  c.drawn ? std::vector<Ecs::Incidents::IncidentId>{id} : std::vector<Ecs::Incidents::IncidentId>{});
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
    Ecs::Incidents::FailNestIncidentPopupDrawer drawer;
    Ui::Hud::Startup::NestFailStartupWindow notice{{sharedProvider, mapProvider, incidentProvider, drawer}};
    notice.OnLocationLoaded();
    MapEntity& entry = *map.CreateEntity();
    entry.AddName(std::string("Location.Base"));
    notice.OnLocationLoaded();
    entry.AddIncident(Ecs::Incidents::IncidentId(std::string("Incident.Gone")));
    notice.OnLocationLoaded();
    EXPECT_TRUE(drawer.Built.empty());
}

} // namespace
