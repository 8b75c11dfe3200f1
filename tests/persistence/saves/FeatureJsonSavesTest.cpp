// The feature records kept as JSON texts and single values: their stored texts, a new game's
// defaults, what survives a restart, damaged texts, and the values a missing entity leaves alone.

#include "persistence/saves/records/FeatureJsonSaves.h"
#include "economy/offers/keys/Database/OfferSettingsDatabase.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Offers/OffersContext.h"
#include "ecs/Offers/OffersEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Shared/SharedMatcher.h"
#include "persistence/saves/records/BackpackOfferProcessors.h"
#include "persistence/saves/records/FeatureJsonProcessors.h"
#include "persistence/saves/records/OfferProcessors.h"
#include "platform/core/LogSink.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace FeatureJsonSavesTest {

namespace {

using namespace Saves;
using Ecs::Offers::EOfferGroup;
using Ecs::Offers::EOfferState;
using Ecs::Shared::EHelpMessageType;
using Support::Persistence::MemoryDataService;

// One run of the game: the project's Shared context over the store that outlives it, with the
// project's loads at start and a location's loads when it is entered.
struct GameRun {
    // Named looks entities up through the name index, so the indices are set up before a processor
    // or a test can ask for one.
    explicit GameRun(MemoryDataService& store) : data(store) { shared.InitializeEntityIndices(); }

    void StartProject() {
        DailyRewardLoadProcessor(data, shared).Initialize();
        HelpMessagesLoadProcessor(data, shared).Initialize();
        TutorialLoaderProcessor(data, shared).Initialize();
        FreeReviveLoadProcessor(data, shared).Initialize();
        SubscriptionProcessor(data, shared).Initialize();
    }
    // These two loads reach the context through the provider, while the project's loads take it
    // directly. Both ways end in the same Shared context, so Named finds the entities of either
    // step.
    void EnterLocation() {
        AdContainerLoadProcessor(data, provider).Initialize();
        FreeReviveBuffLoadProcessor(data, provider).Initialize();
    }
    // Runs the saves in the order written here, not sorted by their SaveOrder values. The free
    // container comes just before the ad container, which lets a test see that a skipped record
    // does not end the pass.
    void Save() {
        Support::Persistence::NullSaveFacade facade;
        HelpMessagesSaveProcessor(facade, data, shared).Save();
        TutorialSaveProcessor(facade, data, shared).Save();
        DailyRewardSaveProcessor(facade, data, provider).Save();
        FreeReviveSaveProcessor(facade, data, provider).Save();
        FreeReviveBuffSaveProcessor(facade, data, provider).Save();
        FreeContainerSaveProcessor(facade, data, provider).Save();
        AdContainerSaveProcessor(facade, data, provider).Save();
    }
    // Gives null when no entity has the name, so tests check the result wherever the entity's
    // existence is in question.
    SharedEntity* Named(const std::string& name) { return GetEntityWithName(shared, name); }

    MemoryDataService& data;
    // Declared before the provider that refers to it: members are built in this order and
    // destroyed in reverse, so the provider never outlives its context.
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
};

TEST(FeatureJsonSaves, EachRecordHasItsStoredTextAndReadsItBack) {
    OfferSave offers;
    // The values follow the order of the stored fields, from OfferId to State. The third flag,
    // IsNeedChange, is deliberately true here, because the text below must hold false for it.
    offers.Offers.push_back({"Offer.Starter", 1700000000, 2, 1, true, false, true, true, false, EOfferState::Refused});
    offers.Queues.push_back({EOfferGroup::Backpack, {"Offer.A", "Offer.B"}});
    MemoryDataService data;
    data.SetObject(OfferSave::Key, offers);
    EXPECT_EQ(
        data.GetString(OfferSave::Key),
        R"({"Offers":[{"OfferId":{"_value":"Offer.Starter"},"EndTime":1700000000,"Count":2,"ShowRemainCount":1,)"
        R"("IsCurrentOffer":true,"IsFirstRun":false,"IsNeedChange":false,"IsBlocked":true,"IsReadyToStart":false,)"
        R"("State":2}],"Queues":[{"Group":3,"Queue":[{"_value":"Offer.A"},{"_value":"Offer.B"}]}]})");
    // Reading back gives the same record except for IsNeedChange, which is lost on the way, so the
    // comparison needs a copy with that one flag cleared.
    OfferSave expected = offers;
    expected.Offers[0].IsNeedChange = false;
    EXPECT_EQ(data.GetObject<OfferSave>(OfferSave::Key), expected);

    // The timestamp is kept as a fractional number in this record, unlike the timers that are
    // stored as whole seconds.
    data.SetObject(AdContainerSave::Key, AdContainerSave{1234.5});
    EXPECT_EQ(data.GetString(AdContainerSave::Key), R"({"Timestamp":1234.5})");
    EXPECT_EQ(data.GetObject<AdContainerSave>(AdContainerSave::Key), AdContainerSave{1234.5});

    data.SetObject(BackpackOfferSave::Key, BackpackOfferSave{3, 7});
    EXPECT_EQ(data.GetString(BackpackOfferSave::Key), R"({"Show":3,"Delay":7})");
    EXPECT_EQ(data.GetObject<BackpackOfferSave>(BackpackOfferSave::Key), (BackpackOfferSave{3, 7}));

    data.SetObject(DailyRewardSaveData::Key, DailyRewardSaveData{1700000000, 4, 250});
    EXPECT_EQ(data.GetString(DailyRewardSaveData::Key), R"({"Timestamp":1700000000,"Day":4,"Coins":250})");
    EXPECT_EQ(data.GetObject<DailyRewardSaveData>(DailyRewardSaveData::Key), (DailyRewardSaveData{1700000000, 4, 250}));

    // Message types are stored as numbers, here 1 for Radio and 6 for StealthAttack. Renumbering
    // the enum would therefore change the meaning of saves that already exist.
    const HelpMessagesSave help{{EHelpMessageType::Radio, EHelpMessageType::StealthAttack}};
    data.SetObject(HelpMessagesSave::Key, help);
    EXPECT_EQ(data.GetString(HelpMessagesSave::Key), R"({"ShownMessages":[1,6]})");
    EXPECT_EQ(data.GetObject<HelpMessagesSave>(HelpMessagesSave::Key), help);

    // The record puts HighestIndex before Index, so 5 is the highest step reached and 3 the
    // current one. The entity's AddTutorial takes the two the other way round.
    const TutorialSave tutorial{{{"Tutorial.Base", 5, 3, "Craft"}}};
    data.SetObject(TutorialSave::Key, tutorial);
    EXPECT_EQ(data.GetString(TutorialSave::Key),
              R"({"List":[{"Name":"Tutorial.Base","HighestIndex":5,"Index":3,"Step":"Craft"}]})");
    EXPECT_EQ(data.GetObject<TutorialSave>(TutorialSave::Key), tutorial);
}

TEST(FeatureJsonSaves, AStoredTrueIsNeedChangeIsIgnored) {
    MemoryDataService data;
    // The flag is dropped on reading as well as on writing, so a text that holds true cannot bring
    // it back. Count is checked beside it to show that the rest of the entry was read.
    data.SetString(OfferSave::Key, R"({"Offers":[{"OfferId":{"_value":"A"},"IsNeedChange":true,"Count":4}]})");
    const auto read = data.GetObject<OfferSave>(OfferSave::Key);
    ASSERT_EQ(read.Offers.size(), 1u);
    EXPECT_FALSE(read.Offers[0].IsNeedChange);
    EXPECT_EQ(read.Offers[0].Count, 4);
}

TEST(FeatureJsonSaves, ANewGameStartsFromTheDefaults) {
    MemoryDataService data;
    GameRun run(data);
    run.StartProject();
    run.EnterLocation();
    ASSERT_TRUE(run.shared.hasDailyReward());
    // With no record the daily reward's time is -1, whereas the timers below start at 0. Code that
    // tests for "no time yet" cannot use one value for both.
    EXPECT_EQ(run.shared.dailyReward().Timestamp, -1.0);
    EXPECT_EQ(run.shared.dailyReward().Day, 0);
    EXPECT_EQ(run.shared.dailyReward().Coins, 0);
    EXPECT_TRUE(run.shared.shownHelpMessages().List.empty());
    EXPECT_TRUE(run.shared.GetGroup(SharedMatcher::Tutorial()).count() == 0);
    const auto* freeRevive = run.Named("FreeRevive");
    ASSERT_NE(freeRevive, nullptr);
    EXPECT_EQ(freeRevive->timestamp().Value, 0.0);
    // Of the three timers only this one gets no entity by default. The other two always have an
    // entity after the loads, with 0 as their time.
    EXPECT_EQ(run.Named("FreeReviveBuffCooldown"), nullptr);
    const auto* adContainer = run.Named("AdContainer");
    ASSERT_NE(adContainer, nullptr);
    EXPECT_EQ(adContainer->timestamp().Value, 0.0);
    ASSERT_TRUE(run.shared.hasSubscriptions());
    EXPECT_TRUE(run.shared.subscriptions().List.empty());
    EXPECT_TRUE(run.shared.subscriptionsEntity()->hasAdditionalBuildings());
}

TEST(FeatureJsonSaves, TheStateComesBackAfterARestart) {
    MemoryDataService data;
    // The fraction of .75 shows which records keep whole seconds: the daily reward and both free
    // revive timers lose it, while the ad container keeps it.
    const double now = 1700000000.75;
    {
        GameRun first(data);
        first.StartProject();
        first.EnterLocation();
        first.shared.ReplaceDailyReward(now, 3, 120);
        first.shared.ReplaceShownHelpMessages({EHelpMessageType::Nests, EHelpMessageType::Pet});
        SharedEntity* tutorial = first.shared.CreateEntity();
        tutorial->AddName("Tutorial.Base");
        // The arguments are Index, HighestIndex, Step and IsNewRecord. The last has no field in
        // the stored text, so the true set here is expected to be false after the restart.
        tutorial->AddTutorial(3, 5, "BuildFire", true);
        // This entity and the ad container's were made by the loads, so their times are replaced.
        // The buff cooldown has no entity in a new game and must be created by hand below.
        first.Named("FreeRevive")->ReplaceTimestamp(now + 86400);
        first.Named("AdContainer")->ReplaceTimestamp(now + 60);
        SharedEntity* buff = first.shared.CreateEntity();
        buff->AddName("FreeReviveBuffCooldown");
        buff->AddTimestamp(now + 7200);
        first.Save();
    }
    // 1700000000.75 + 86400 is 1700086400.75, stored as 1700086400. The cooldown's 1700007200.75
    // becomes 1700007200 in the same way.
    EXPECT_EQ(data.GetLong("FreeRevive"), 1700086400);
    EXPECT_EQ(data.GetLong("FreeReviveBuffCooldown"), 1700007200);
    GameRun second(data);
    second.StartProject();
    second.EnterLocation();
    EXPECT_EQ(second.shared.dailyReward().Timestamp, 1700000000.0);
    EXPECT_EQ(second.shared.dailyReward().Day, 3);
    EXPECT_EQ(second.shared.dailyReward().Coins, 120);
    EXPECT_EQ(second.shared.shownHelpMessages().List,
              (std::vector<EHelpMessageType>{EHelpMessageType::Nests, EHelpMessageType::Pet}));
    SharedEntity* tutorial = second.Named("Tutorial.Base");
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(tutorial->hasTutorial());
    EXPECT_EQ(tutorial->tutorial().Index, 3);
    EXPECT_EQ(tutorial->tutorial().HighestIndex, 5);
    EXPECT_EQ(tutorial->tutorial().Step, "BuildFire");
    EXPECT_FALSE(tutorial->tutorial().IsNewRecord);
    EXPECT_EQ(second.Named("FreeRevive")->timestamp().Value, 1700086400.0);
    // The sum 1700000060.75 has an exact double value, so plain equality is enough to show that
    // neither the text nor the load rounded it.
    EXPECT_EQ(second.Named("AdContainer")->timestamp().Value, now + 60);
    const auto* freeReviveBuffCooldown = second.Named("FreeReviveBuffCooldown");
    ASSERT_NE(freeReviveBuffCooldown, nullptr);
    EXPECT_EQ(freeReviveBuffCooldown->timestamp().Value, 1700007200.0);
}

TEST(FeatureJsonSaves, NoBuffCooldownIsStoredAsZeroAndLeavesNoTimer) {
    MemoryDataService data;
    {
        GameRun first(data);
        first.StartProject();
        first.EnterLocation();
        first.Save();
    }
    ASSERT_TRUE(data.Has("FreeReviveBuffCooldown"));
    // Zero stands for "no cooldown". The save writes it when the entity is missing, which also
    // replaces an older time under the key, and the load turns it back into no entity rather than
    // a timer at 0.
    EXPECT_EQ(data.GetLong("FreeReviveBuffCooldown"), 0);
    GameRun second(data);
    second.StartProject();
    second.EnterLocation();
    EXPECT_EQ(second.Named("FreeReviveBuffCooldown"), nullptr);
}

// The free container's entity comes from the store's loader; without it one pass writes nothing
// and says so, and the other records of the pass are still written.
TEST(FeatureJsonSaves, AMissingFreeContainerEntityWritesNothingAndTheRestOfThePassRuns) {
    MemoryDataService data;
    GameRun run(data);
    run.StartProject();
    run.EnterLocation();
    {
        Platform::LogCapture log;
        run.Save();
        // The buff cooldown's entity is missing in this pass too, but that is a normal state and
        // stays silent. The single warning belongs to the free container.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front().level, Platform::ELogLevel::Warning);
        EXPECT_NE(log.Lines().front().text.find("FreeContainerSave"), std::string::npos);
    }
    EXPECT_FALSE(data.Has("FreeContainerSave"));
    EXPECT_TRUE(data.Has(DailyRewardSaveData::Key));
    // The ad container is saved after the free container in GameRun::Save, so its key proves that
    // the pass went on past the missing entity.
    EXPECT_TRUE(data.Has(AdContainerSave::Key));

    SharedEntity* container = run.shared.CreateEntity();
    // The same text serves as the entity's name and as its key in the store. Once the entity
    // exists, the save writes its time, with 1700000123.9 cut to 1700000123.
    container->AddName("FreeContainerSave");
    container->AddTimestamp(1700000123.9);
    run.Save();
    EXPECT_EQ(data.GetLong("FreeContainerSave"), 1700000123);
}

TEST(FeatureJsonSaves, WholeSecondsTruncateTowardZeroAndClampOutOfRange) {
    struct Case {
        double timestamp;
        std::int64_t seconds;
    };
    constexpr auto Max = std::numeric_limits<std::int64_t>::max();
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    // Converting a double that is NaN or outside the range of int64 is undefined in C++, so
    // WholeSeconds has to settle those inputs itself: too large gives Max, too small gives Min and
    // NaN gives 0. Truncation differs from flooring below zero: -1.7 becomes -1, not -2.
    const Case cases[] = {
        {0.0, 0},          {1700000000.999, 1700000000},
        {-1.7, -1},        {1e300, Max},
        {-1e300, Min},     {std::numeric_limits<double>::infinity(), Max},
        {std::nan(""), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.timestamp);
        EXPECT_EQ(WholeSeconds(c.timestamp), c.seconds);
    }
}

// A damaged text is logged, kept beside the record and read as the default, so the game starts.
TEST(FeatureJsonSaves, ADamagedTextIsKeptAsABackupAndReadAsTheDefault) {
    struct Case {
        const char* key;
        const char* text;
    };
    // The damage is a cut-off text, a text for a number, an object for a list, a boolean for a
    // number, and an array for the root object. Each case spoils one record, so exactly one error
    // line is expected.
    const Case cases[] = {
        {DailyRewardSaveData::Key, R"({"Timestamp":)"},
        {DailyRewardSaveData::Key, R"({"Day":"three"})"},
        {HelpMessagesSave::Key, R"({"ShownMessages":{}})"},
        {TutorialSave::Key, R"({"List":[{"Index":true}]})"},
        {AdContainerSave::Key, R"([1,2])"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        MemoryDataService data;
        data.SetString(c.key, c.text);
        GameRun run(data);
        {
            Platform::LogCapture log;
            run.StartProject();
            // Both steps are needed, since the ad container's record is read only when a location
            // is entered and its case would otherwise log nothing.
            run.EnterLocation();
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.Lines().front().level, Platform::ELogLevel::Error);
            EXPECT_NE(log.Lines().front().text.find(c.key), std::string::npos);
        }
        // The backup's key is the record's key with ".bak" added, and it holds the text unchanged.
        EXPECT_EQ(data.GetString(std::string(c.key) + ".bak"), c.text);
        EXPECT_EQ(run.shared.dailyReward().Timestamp, -1.0);
        EXPECT_TRUE(run.shared.shownHelpMessages().List.empty());
        EXPECT_TRUE(run.shared.GetGroup(SharedMatcher::Tutorial()).count() == 0);
        // The entity is used without a null check because the load creates it even when its own
        // record is damaged.
        EXPECT_EQ(run.Named("AdContainer")->timestamp().Value, 0.0);
    }
}

TEST(FeatureJsonSaves, TheVipShowPairKeepsNothing) {
    MemoryDataService data;
    Support::Persistence::NullSaveFacade facade;
    VipShowLoadProcessor().Initialize();
    VipShowSaveProcessor save(facade);
    // The processor still reports a place in the save order, although its Save stores no record.
    EXPECT_EQ(save.Order(), 25);
    save.Save();
    EXPECT_FALSE(data.Has("VipSave"));
}

TEST(FeatureJsonSaves, SaveOrdersAreThoseOfTheKeyTable) {
    EXPECT_EQ(AdContainerSaveProcessor::SaveOrder, 1200000);
    // Several processors share the value 25, so these numbers are not unique and cannot tell which
    // of those processors runs first. Code that needs one before the other must give them
    // different values.
    EXPECT_EQ(DailyRewardSaveProcessor::SaveOrder, 25);
    EXPECT_EQ(HelpMessagesSaveProcessor::SaveOrder, 20);
    EXPECT_EQ(TutorialSaveProcessor::SaveOrder, 1000);
    EXPECT_EQ(FreeContainerSaveProcessor::SaveOrder, 100000);
    EXPECT_EQ(FreeReviveSaveProcessor::SaveOrder, 25);
    EXPECT_EQ(FreeReviveBuffSaveProcessor::SaveOrder, 25);
}

// The offers as the product table makes them: one entity per known offer.
struct OfferRun {
    // Each offer starts with counts of 3, no end time and the first-run flag set. These differ
    // from the values in the stored texts below, so a test can tell an offer that was loaded from
    // one left alone.
    explicit OfferRun(MemoryDataService& store) : data(store) {
        for (const char* id : {"Offer.Starter", "Offer.Backpack"}) {
            OffersEntity* offer = contexts.offers().CreateEntity();
            offer->AddOfferId(TradeImplementation::Assets::OfferId(std::string(id)));
            offer->AddOfferState(EOfferState::Available);
            offer->AddShowCount(3);
            offer->AddShowRemain(3);
            offer->AddOfferEndTime(0);
            offer->isFirstRun(true);
        }
    }
    void Start() { OfferLoadProcessor(data, contexts).Initialize(); }
    void Save() {
        Support::Persistence::NullSaveFacade facade;
        // The facade is a local that outlives the temporary processor, which is gone at the end of
        // this statement.
        OfferSaveProcessor({data}, facade, provider).Save();
    }
    // Dereferences the lookup without a check, so only the two ids made in the constructor may be
    // asked for.
    OffersEntity& Offer(const char* id) {
        return *GetEntityWithOfferId(contexts.offers(), TradeImplementation::Assets::OfferId(std::string(id)));
    }

    MemoryDataService& data;
    ::Contexts contexts;
    ::Shared::OffersContextProvider provider{Platform::Di::ByHand{}, contexts.offers()};
};

TEST(OfferSaves, NoRecordGivesEmptyQueuesAndLeavesTheOffersAsMade) {
    MemoryDataService data;
    OfferRun run(data);
    run.Start();
    // The queues component is created even without a record, so code that reads the queues after
    // the load finds an empty dictionary instead of a missing component.
    ASSERT_TRUE(run.contexts.offers().hasOfferQueues());
    EXPECT_EQ(run.contexts.offers().offerQueues().Dictionary.Count(), 0u);
    EXPECT_TRUE(run.Offer("Offer.Starter").isFirstRun());
    EXPECT_EQ(run.Offer("Offer.Starter").showRemain().Count, 3);
}

TEST(OfferSaves, AnUnknownOfferIsSkippedAndTheOthersLoad) {
    MemoryDataService data;
    // Only the last of the three offers matches an entity, so the counts 9 and 8 must not appear
    // anywhere. Group 3 is listed twice with different queues to show which one is kept.
    data.SetString(
        OfferSave::Key,
        R"({"Offers":[{"OfferId":{"_value":"Offer.Gone"},"Count":9},)"
        R"({"OfferId":{"_value":""},"Count":8},)"
        R"({"OfferId":{"_value":"Offer.Backpack"},"EndTime":1700000000,"Count":2,"ShowRemainCount":1,)"
        R"("IsCurrentOffer":true,"IsFirstRun":false,"IsNeedChange":true,"IsBlocked":true,"IsReadyToStart":true,)"
        R"("State":1}],"Queues":[{"Group":3,"Queue":[{"_value":"Offer.A"}]},)"
        R"({"Group":1,"Queue":[{"_value":"Offer.B"}]},{"Group":3,"Queue":[{"_value":"Offer.C"}]}]})");
    OfferRun run(data);
    Platform::LogCapture log;
    run.Start();
    // An offer that the product table no longer makes is an expected case, so skipping it logs
    // nothing.
    EXPECT_TRUE(log.Lines().empty());
    OffersEntity& backpack = run.Offer("Offer.Backpack");
    EXPECT_TRUE(backpack.isCurrentOffer());
    EXPECT_FALSE(backpack.isFirstRun());
    EXPECT_TRUE(backpack.isBlocked());
    EXPECT_TRUE(backpack.isReadyToStart());
    EXPECT_EQ(backpack.offerEndTime().Timestamp, 1700000000);
    EXPECT_EQ(backpack.showCount().Count, 2);
    EXPECT_EQ(backpack.showRemain().Count, 1);
    EXPECT_EQ(backpack.offerState().State, EOfferState::Bought);
    // This offer is not in the record at all, and it keeps the count of 3 it was made with.
    EXPECT_EQ(run.Offer("Offer.Starter").showCount().Count, 3);
    const auto& queues = run.contexts.offers().offerQueues().Dictionary;
    // Three stored queues give two groups, because the second queue for group 3 replaces the
    // first: "Offer.C" remains and "Offer.A" is gone.
    ASSERT_EQ(queues.Count(), 2u);
    const auto* backpackQueue = queues.Find(EOfferGroup::Backpack);
    const auto* regularQueue = queues.Find(EOfferGroup::Regular);
    ASSERT_TRUE(backpackQueue != nullptr && regularQueue != nullptr);
    EXPECT_EQ(backpackQueue->at(0).Value(), "Offer.C");
    EXPECT_EQ(regularQueue->at(0).Value(), "Offer.B");

    // Written back: the offers in the context's order, the queues by group, "IsNeedChange" false.
    run.Save();
    // The save writes what the context holds, not what was read: "Offer.Starter" appears though
    // the record lacked it, and "Offer.Gone" is dropped for good. The queues were read as groups
    // 3, 1, 3 and come out as 1, 3.
    EXPECT_EQ(
        data.GetString(OfferSave::Key),
        R"({"Offers":[{"OfferId":{"_value":"Offer.Starter"},"EndTime":0,"Count":3,"ShowRemainCount":3,)"
        R"("IsCurrentOffer":false,"IsFirstRun":true,"IsNeedChange":false,"IsBlocked":false,"IsReadyToStart":false,)"
        R"("State":0},{"OfferId":{"_value":"Offer.Backpack"},"EndTime":1700000000,"Count":2,"ShowRemainCount":1,)"
        R"("IsCurrentOffer":true,"IsFirstRun":false,"IsNeedChange":false,"IsBlocked":true,"IsReadyToStart":true,)"
        R"("State":1}],"Queues":[{"Group":1,"Queue":[{"_value":"Offer.B"}]},)"
        R"({"Group":3,"Queue":[{"_value":"Offer.C"}]}]})");
}

TEST(OfferSaves, QueuesWithoutAnOffersArrayAreTakenAsNoRecord) {
    MemoryDataService data;
    // This text is valid JSON with a usable queue, so it is the missing "Offers" list alone that
    // makes the load treat it as no record.
    data.SetString(OfferSave::Key, R"({"Queues":[{"Group":3,"Queue":[{"_value":"Offer.A"}]}]})");
    OfferRun run(data);
    run.Start();
    ASSERT_TRUE(run.contexts.offers().hasOfferQueues());
    EXPECT_EQ(run.contexts.offers().offerQueues().Dictionary.Count(), 0u);
    EXPECT_TRUE(run.Offer("Offer.Starter").isFirstRun());

    // An empty "Offers" array is a record: its queues load.
    MemoryDataService withEmptyOffers;
    withEmptyOffers.SetString(OfferSave::Key, R"({"Offers":[],"Queues":[{"Group":3,"Queue":[{"_value":"Offer.A"}]}]})");
    OfferRun second(withEmptyOffers);
    second.Start();
    ASSERT_EQ(second.contexts.offers().offerQueues().Dictionary.Count(), 1u);
    const auto* kept = second.contexts.offers().offerQueues().Dictionary.Find(EOfferGroup::Backpack);
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(kept->at(0).Value(), "Offer.A");
}

TEST(OfferSaves, ADamagedRecordIsKeptAndNoOfferChanges) {
    MemoryDataService data;
    // OfferId must be an object with a "_value" field. A plain text in its place damages the whole
    // record, not just this one entry.
    data.SetString(OfferSave::Key, R"({"Offers":[{"OfferId":"Offer.Starter"}]})");
    OfferRun run(data);
    {
        Platform::LogCapture log;
        run.Start();
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front().level, Platform::ELogLevel::Error);
    }
    EXPECT_EQ(data.GetString("OfferSaveData.bak"), R"({"Offers":[{"OfferId":"Offer.Starter"}]})");
    EXPECT_TRUE(run.Offer("Offer.Starter").isFirstRun());
    // The queues component exists after a failed read too, so a damaged record leaves the same
    // starting state as a missing one.
    EXPECT_EQ(run.contexts.offers().offerQueues().Dictionary.Count(), 0u);
}

// The rotation follows the MultiBackpack choice, whose second element is its primary one.
Ui::Offers::Database::OfferSettingsDatabase BackpackSettings() {
    using namespace Ui::Offers::Database;
    using TradeImplementation::Assets::OfferId;
    // Built in code so that the tests fix both the chosen type and the choices it is looked up in.
    OfferSettingsDatabase settings;
    settings.BackpackOffersSettings.OfferType = EBackpackOfferType::MultiBackpack;
    settings.BackpackOffersSettings.InitialShowCount = 4;
    BackpackOfferElement vip{EBackpackOfferType::VipBackpack, 0, {1, 5}, {}};
    vip.Elements.push_back({{Trade::SkuId("Sku.Vip.Discount"), OfferId("Offer.Vip.Discount")}, {}});
    // The 1 is a zero-based index into Elements, so it picks the second one pushed,
    // "Offer.Backpack.Discount". The VIP choice uses 0 and holds a single element.
    BackpackOfferElement multi{EBackpackOfferType::MultiBackpack, 1, {1, 5}, {}};
    multi.Elements.push_back({{Trade::SkuId("Sku.First.Discount"), OfferId("Offer.First.Discount")}, {}});
    multi.Elements.push_back({{Trade::SkuId("Sku.Backpack.Discount"), OfferId("Offer.Backpack.Discount")}, {}});
    // The choice that matches OfferType is placed last, and a later test relies on this when it
    // removes the last entry.
    settings.Backpacks = {vip, multi};
    return settings;
}

TEST(BackpackOfferSaves, ANewGameStartsAtTheInitialShowCountAndTheCountsComeBack) {
    MemoryDataService data;
    const Ui::Offers::Database::OfferSettingsDatabase settings = BackpackSettings();
    {
        SharedContext shared;
        shared.InitializeEntityIndices();
        BackpackOfferLoadProcessor(data, shared, settings).Initialize();
        SharedEntity* offer = GetEntityWithName(shared, "BackpackOffer");
        ASSERT_NE(offer, nullptr);
        EXPECT_EQ(offer->offerShow().OfferId.Value(), "Offer.Backpack.Discount");
        EXPECT_EQ(offer->offerShow().Show, 4);
        EXPECT_EQ(offer->offerShow().Delay, 0);
        // Only the two counts change here. The offer's id is passed through unchanged and is not
        // part of the stored text, so after a restart it has to come from the settings again.
        offer->ReplaceOfferShow(offer->offerShow().OfferId, 2, 3);
        Support::Persistence::NullSaveFacade facade;
        BackpackOfferSaveProcessor save(facade, data, shared);
        EXPECT_EQ(save.Order(), 25);
        save.Save();
    }
    EXPECT_EQ(data.GetString(BackpackOfferSave::Key), R"({"Show":2,"Delay":3})");
    // A new context over the same store plays the restart. It has no entity until the load creates
    // one.
    SharedContext shared;
    shared.InitializeEntityIndices();
    BackpackOfferLoadProcessor(data, shared, settings).Initialize();
    const SharedEntity* offer = GetEntityWithName(shared, "BackpackOffer");
    ASSERT_NE(offer, nullptr);
    // The stored 2 wins over the initial show count of 4, which applies only when there is no
    // record.
    EXPECT_EQ(offer->offerShow().Show, 2);
    EXPECT_EQ(offer->offerShow().Delay, 3);
}

// The shipped settings may hold no choice of the rotation's type: the counter then follows no offer
// instead of failing the project's start.
TEST(BackpackOfferSaves, ARotationTypeWithoutAChoiceFollowsNoOffer) {
    MemoryDataService data;
    Ui::Offers::Database::OfferSettingsDatabase settings = BackpackSettings();
    // Takes away the MultiBackpack choice while OfferType still asks for it. The VIP choice stays
    // in the list, so the test also shows that the load does not fall back to another type.
    settings.Backpacks.pop_back();
    SharedContext shared;
    shared.InitializeEntityIndices();
    BackpackOfferLoadProcessor(data, shared, settings).Initialize();
    const SharedEntity* offer = GetEntityWithName(shared, "BackpackOffer");
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->offerShow().OfferId, TradeImplementation::Assets::OfferId::None());
    // The show count does not depend on finding an offer: it still starts at the initial 4.
    EXPECT_EQ(offer->offerShow().Show, 4);
}

TEST(BackpackOfferSaves, WithoutTheEntityASaveWritesNothing) {
    MemoryDataService data;
    SharedContext shared;
    shared.InitializeEntityIndices();
    Support::Persistence::NullSaveFacade facade;
    Platform::LogCapture log;
    // No load has run, so the context has no "BackpackOffer" entity. The save reports this with
    // one log line and leaves the key absent, rather than storing zero counts that the next start
    // would take as real ones.
    BackpackOfferSaveProcessor(facade, data, shared).Save();
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_FALSE(data.Has(BackpackOfferSave::Key));
}

} // namespace

} // namespace FeatureJsonSavesTest
