// The end-of-content notice: the reward popup with its coins, count and save the first time for a
// reward version, the wait popup every later time, the reward again for a new version; and the
// table's reward row as the content gives it.

#include "commands/states/interaction/WaitForUpdateNotifyProcessor.h"
#include "commands/states/interaction/UpdateGameVersionInfoDatabase.h"
#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "persistence/saves/ISaveBridge.h"
#include "platform/core/Exception.h"
#include "services/analytics/statistics/IStatistics.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>
#include <string>
#include <vector>

namespace InteractionTest::WaitForUpdateNotifyProcessorTest {
namespace {

using namespace Ui::Popup;

// Counters only; the rest of the statistics is not asked for.
class Counters final : public Zelk::Statistics::IStatistics {
public:
    // Adds one more count of the value under its key, so a single call leaves an entry whose Count
    // is 1, which is what the tests read back.
    void IncrementValue(const std::string& parameter, double value) override {
        // The first call for a key starts from the default entry that operator[] makes, so no
        // separate insert is needed.
        entries[parameter] = entries[parameter] + Zelk::Statistics::StatisticsEntry::Of(value);
    }
    void StartStopwatch(const std::string&) override {}
    double StopStopwatch(const std::string&, const std::string&) override { return 0.0; }
    Zelk::Statistics::ElapsedGroup StopStopwatchGroup(const std::string&) override { return {}; }
    // An unknown key gives a default entry instead of an error, and the lookup goes through find
    // so that asking leaves the map as it was.
    Zelk::Statistics::StatisticsEntry GetEntry(const std::string& key) const override {
        const auto found = entries.find(key);
        return found == entries.end() ? Zelk::Statistics::StatisticsEntry{} : found->second;
    }
    Zelk::Statistics::EntryGroup GetSessionEntryGroup(const std::string&) const override { return {}; }
    Zelk::Statistics::StatisticsEntry GetSessionEntry(const std::string&) const override { return {}; }
    // The global total is the same map as the plain entry, while the two session getters answer
    // empty. A counter set before Show is therefore visible here, but not to a caller that asks
    // for the session.
    Zelk::Statistics::StatisticsEntry GetGlobalEntry(const std::string& key) const override { return GetEntry(key); }
    bool HasEntry(const std::string& key) const override { return entries.contains(key); }
    void SessionComplete() override {}
    void SessionClear() override {}

    std::map<std::string, Zelk::Statistics::StatisticsEntry> entries;
};

// An inventory kept as a plain map from item id to quantity. It sets no limit on the amounts, so a
// test sees exactly what was granted.
class Holdings final : public Trade::IInventory {
public:
    void Add(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] += quantity; }
    void Remove(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] -= quantity; }
    void Set(const Trade::TradeItemId& id, std::int32_t quantity) override { counts[id.Value()] = quantity; }
    // An item never added counts as 0, and asking for it adds no entry to the map.
    std::int32_t Count(const Trade::TradeItemId& id) const override {
        const auto found = counts.find(id.Value());
        return found == counts.end() ? 0 : found->second;
    }
    bool Has(const Trade::TradeItemId& id) const override { return counts.contains(id.Value()); }
    std::vector<std::pair<Trade::TradeItemId, std::int32_t>> Items() const override { return {}; }

    // Public so that a test can require the map to be empty. That is stricter than a count of 0,
    // because even an Add of 0 would leave an entry behind.
    std::map<std::string, std::int32_t> counts;
};

// Keeps the force flag of each request in call order, so one comparison checks both how many saves
// were asked for and whether they were forced.
struct SaveRequests final : Saves::ISaveBridge {
    void Save(bool force) override { requests.push_back(force); }
    std::vector<bool> requests;
};

struct NoticeScene : ::testing::Test {
    NoticeScene() : notice(statistics, popups, inventory, saves, info) {
        info.CompleteGameReward.Version = 3;
        info.CompleteGameReward.Reward = 250;
    }

    // Fetches one block of one flushed popup as the wanted type. The popup index is the order of
    // flushing, and at() throws for a popup or block that is not there, so a popup that is too
    // short fails the test instead of reading past the end.
    template <class TBlock>
    const TBlock& Block(std::size_t popup, std::size_t index) const {
        const auto* block = dynamic_cast<const TBlock*>(popups.flushed.at(popup).data->Blocks.at(index).get());
        // A throw, because GoogleTest's fatal assertions work only in functions returning void and
        // this one returns a reference.
        if (block == nullptr) throw std::runtime_error("another kind of block");
        return *block;
    }

    // The blocks both popups share after their icon: caption, description, button, close cross.
    void ExpectTexts(std::size_t popup, const std::string& buttonKey) const {
        // Checking starts at index 1, since block 0 is the icon, which differs between the two
        // popups and is left to the calling test.
        EXPECT_EQ(Block<TextPopupBlock>(popup, 1).Position, ETextBlockPosition::MiddleCenterCaption);
        EXPECT_EQ(Block<TextPopupBlock>(popup, 1).Label.Text, "Ui.Pop-up.Repair.Station.PickupTruck.Complete.Title");
        EXPECT_FALSE(Block<TextPopupBlock>(popup, 1).Label.IsValue);
        EXPECT_EQ(Block<TextPopupBlock>(popup, 2).Position, ETextBlockPosition::BottomCenter);
        EXPECT_EQ(Block<TextPopupBlock>(popup, 2).Label.Text, "Ui.Pop-up.GameComplete.WaitForUpdate.Description");
        EXPECT_EQ(Block<ButtonPopupBlock>(popup, 3).Type(), EPopupBlock::Button);
        EXPECT_EQ(Block<ButtonPopupBlock>(popup, 3).Position, EButtonBlockPosition::Bottom);
        EXPECT_EQ(Block<ButtonPopupBlock>(popup, 3).Label.Text, buttonKey);
        EXPECT_FALSE(Block<ButtonPopupBlock>(popup, 3).Label.IsValue);
        EXPECT_EQ(Block<ClosePopupBlock>(popup, 4).Position, ECloseButtonBlockPosition::TopRight);
        EXPECT_TRUE(Block<ClosePopupBlock>(popup, 4).ShowButton);
        // These two flags belong to the flush itself and not to a block, so they are read from the
        // recorded popup.
        EXPECT_TRUE(popups.flushed.at(popup).showImmediate);
        EXPECT_FALSE(popups.flushed.at(popup).isSingle);
    }

    Counters statistics;
    PopupTests::RecordingPopupBuilder popups;
    Holdings inventory;
    SaveRequests saves;
    Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase info;
    // Declared last because members are built in declaration order: everything passed to its
    // constructor exists by then, and it is destroyed before any of it.
    Ecs::Structures::WaitForUpdateNotifyProcessor notice;
};

TEST_F(NoticeScene, TheFirstTimeForAVersionTheRewardIsGivenCountedAndSaved) {
    notice.Show();
    ASSERT_EQ(popups.flushed.size(), 1u);
    const IconPopupBlock& icon = Block<IconPopupBlock>(0, 0);
    EXPECT_EQ(icon.Position, EIconBlockPosition::TopCenter);
    EXPECT_EQ(icon.IconId, "Coins");
    // The sign and the amount are separate fields, so the 250 stays a number in Count and the plus
    // stands alone in the label.
    EXPECT_EQ(icon.Label, "+");
    EXPECT_EQ(icon.Count, 250);
    EXPECT_EQ(icon.Style, Ui::Styles::ETextType::Lightblue);
    EXPECT_EQ(icon.LabelSize, EIconPopupLabelSize::Big);
    EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x380);
    ExpectTexts(0, "Ui.Buttons.Claim");

    // The counter's key ends in the reward version, so version 3 is counted under
    // GameCompleteReward.3.
    EXPECT_EQ(statistics.GetEntry("GameCompleteReward.3").Count, 1);
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::Coins), 250);
    // One save, and not a forced one.
    EXPECT_EQ(saves.requests, (std::vector<bool>{false}));
}

TEST_F(NoticeScene, EveryLaterTimeThePlayerIsAskedToWaitAndGetsNothing) {
    notice.Show();
    notice.Show();
    notice.Show();
    ASSERT_EQ(popups.flushed.size(), 3u);
    // Popup 0 is the reward from the first call, so the wait popups are the second and third.
    for (std::size_t popup : {1u, 2u}) {
        const IconPopupBlock& icon = Block<IconPopupBlock>(popup, 0);
        EXPECT_EQ(icon.IconId, "Station.PickupTruck");
        EXPECT_EQ(icon.Position, EIconBlockPosition::TopCenter);
        EXPECT_EQ(icon.IconSize, EIconPopupIconSize::x380);
        // The wait popup promises no amount, unlike the 250 of the reward popup.
        EXPECT_EQ(icon.Count, 0);
        ExpectTexts(popup, "Ui.Buttons.Ok");
    }
    // Still 1 after three calls: the counter marks the version as rewarded and does not count how
    // often the notice was shown.
    EXPECT_EQ(statistics.GetEntry("GameCompleteReward.3").Count, 1);
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::Coins), 250);
    EXPECT_EQ(saves.requests.size(), 1u);
}

TEST_F(NoticeScene, ANewRewardVersionGivesTheRewardAgain) {
    notice.Show();
    // Changed in place under the living processor. GameCompleteReward.4 has no count yet, so the
    // next call is a first time again.
    info.CompleteGameReward.Version = 4;
    info.CompleteGameReward.Reward = 100;
    notice.Show();
    EXPECT_EQ(Block<IconPopupBlock>(1, 0).IconId, "Coins");
    EXPECT_EQ(statistics.GetEntry("GameCompleteReward.4").Count, 1);
    // The second reward is added to the first: 250 for version 3 plus 100 for version 4.
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::Coins), 350);
    EXPECT_EQ(saves.requests, (std::vector<bool>{false, false}));
}

TEST_F(NoticeScene, ACounterCountedBeforeThisRunShowsTheWait) {
    // The processor has not shown anything yet, so the counter alone must decide. This is how a
    // reward given in an earlier run is recognised.
    statistics.IncrementValue("GameCompleteReward.3", 1.0);
    notice.Show();
    EXPECT_EQ(Block<IconPopupBlock>(0, 0).IconId, "Station.PickupTruck");
    EXPECT_TRUE(inventory.counts.empty());
    EXPECT_TRUE(saves.requests.empty());
}

// --- The table's reward row ---

using Ui::UpdateGameVersionInfo::UpdateGameVersionInfoDatabase;

TEST(UpdateGameVersionInfoDatabaseTest, ReadsTheRewardRow) {
    // The second argument is the source name that goes with the parsed text.
    const auto table = UpdateGameVersionInfoDatabase::Read(
        nlohmann::json::parse(R"({"CompleteGameReward": {"Version": 2, "Reward": 500}})"), "info.json");
    EXPECT_EQ(table->CompleteGameReward.Version, 2);
    EXPECT_EQ(table->CompleteGameReward.Reward, 500);
}

// One refused table: the case's name, the JSON to read and a piece of the error text that must
// appear.
struct BadTable {
    // Becomes part of the GoogleTest name, so it must be unique in the list and hold only letters,
    // digits and underscores.
    const char* name;
    const char* text;
    const char* message;
};

class BadTables : public ::testing::TestWithParam<BadTable> {};

TEST_P(BadTables, AreRefusedNamingTheField) {
    // Written out as a try block because the message has to be examined, not just the exception's
    // type.
    try {
        UpdateGameVersionInfoDatabase::Read(nlohmann::json::parse(GetParam().text), "info.json");
        // Reached only when Read accepts the table. An exception of another type passes the catch
        // below and fails the test too.
        FAIL() << "read";
    } catch (const Platform::DataException& error) {
        // A substring search, so a case may pin the whole complaint or, as TextVersion does, just
        // the field it names.
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos) << error.what();
    }
}

// Each table has one thing wrong, so the expected message can come from one cause. UnknownField,
// for example, holds a valid Version and Reward beside the extra Coins.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadTables,
    ::testing::Values(BadTable{"NoRow", R"({})", "field \"CompleteGameReward\": missing"},
                      BadTable{"NoReward", R"({"CompleteGameReward": {"Version": 1}})",
                               "field \"CompleteGameReward.Reward\": missing"},
                      BadTable{"NegativeReward", R"({"CompleteGameReward": {"Version": 1, "Reward": -5}})",
                               "field \"CompleteGameReward.Reward\": expected zero or more coins"},
                      BadTable{"UnknownField", R"({"CompleteGameReward": {"Version": 1, "Reward": 5, "Coins": 1}})",
                               "field \"CompleteGameReward.Coins\": unknown field"},
                      BadTable{"TextVersion", R"({"CompleteGameReward": {"Version": "1", "Reward": 5}})",
                               "field \"CompleteGameReward.Version\""}),
    [](const auto& param) { return std::string(param.param.name); });

} // namespace
} // namespace InteractionTest::WaitForUpdateNotifyProcessorTest
