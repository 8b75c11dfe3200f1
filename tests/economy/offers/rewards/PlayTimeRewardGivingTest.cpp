// A claimed play-time reward handed out: currencies to the trade inventory, anything else to the
// player with the mailbox popup first when it does not fit; and the popup's blocks.

#include "economy/offers/rewards/PlayTimeRewardGiving.h"
#include "economy/offers/analytics/IPlayTimeRewardAnalytics.h"
#include "economy/store/assets/AssetDatabases.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "items/entities/storage/GiveStrategies.h"
#include "services/localization/IBbCodeFormatter.h"
#include "support/economy/CountingInventory.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "world/stations/keys/Ingredient.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace RewardsTests {
namespace {

using Zelk::Storekeeper::ItemId;

// Everything the model does, in order, in one log.
using Log = std::vector<std::string>;

// The room test answers as the test says; the player's give writes "give item quantity" (the
// mailbox takes what does not fit).
class Carrier final : public Storekeeper::PickingUp::IGiveStrategy, public Storekeeper::PickingUp::ISafeGiveStrategy {
public:
    // The log is kept by reference and shared with the reports and the popups, so the order of
    // calls across the three can be compared in one list.
    explicit Carrier(Log& log) : _log(log) {}
    bool CanGive(InstanceId receiver, const ItemId& item, std::int32_t quantity) override {
        _log.push_back("can " + std::to_string(static_cast<std::int32_t>(receiver)) + " " + item.Value() + " " +
                       std::to_string(quantity));
        return fits;
    }
    // These three overloads write nothing to the log. A model that gave through one of them would
    // lack its give line and fail the comparisons of the whole log.
    bool TryGive(InstanceId, const ItemId&, std::int32_t) override { return fits; }
    bool TryGive(InstanceId, const ItemId&, std::int32_t, InstanceId&) override { return fits; }
    bool Give(InstanceId, const ItemId&, std::int32_t) override { return fits; }
    bool GiveToPlayer(const ItemId& item, std::int32_t quantity) override {
        _log.push_back("give " + item.Value() + " " + std::to_string(quantity));
        return fits;
    }
    // The one answer for the room test and for each give. The log line is written either way, so
    // false still shows the give being made.
    bool fits = true;

private:
    Log& _log;
};

class Reports final : public Ecs::Analytics::IPlayTimeRewardAnalytics {
public:
    explicit Reports(Log& log) : _log(log) {}
    void OnOpen() override { _log.push_back("open"); }
    void OnTakeGift(const std::string& value) override { _log.push_back("gift " + value); }

private:
    Log& _log;
};

// Marks what went through the markup parse.
class MarkingFormatter final : public Zelk::BbCode::IBbCodeFormatter {
public:
    // The wrapper makes it visible in the result which text was parsed and how much of it, as the
    // popup test checks.
    std::string Parse(std::string_view value) override { return "parsed(" + std::string(value) + ")"; }
    std::string Localize(std::string_view domainKey) override { return std::string(domainKey); }
    std::string Localize(std::string_view domain, std::string_view key) override {
        return std::string(domain) + "." + std::string(key);
    }
};

// Notes each popup in the log as it is flushed.
class LoggedPopups final : public Ui::Popup::IPopupBuilder {
public:
    explicit LoggedPopups(Log& log) : _log(log) {}
    IPopupBuilder& Create() override { return recorded.Create(); }
    // Logged at the flush, not at Create, so the entry marks when the popup is handed over and can
    // be ordered against the room test and the give.
    void Flush(bool showImmediate, bool isSingle) override {
        _log.push_back("popup");
        recorded.Flush(showImmediate, isSingle);
    }
    Ui::Popup::PopupData* Current() const override { return recorded.Current(); }
    Tarvesk::Windows::IWindowOpener& WindowOpener() const override { return recorded.WindowOpener(); }

    PopupTests::RecordingPopupBuilder recorded;

private:
    Log& _log;
};

class PlayTimeRewardGivingTest : public ::testing::Test {
protected:
    // Sets up the three sorts of reward: coins are in the trade table as a currency, the booster
    // is there as another type, and Axe is absent from it. The player's id 7 is the number seen in
    // the can lines of the log.
    PlayTimeRewardGivingTest() {
        GameEntity* player = game.CreateEntity();
        player->isPlayer(true);
        player->AddId(InstanceId(7));
        coins.Id = Trade::TradeItemId(std::string("Currency.Coins"));
        coins.Type = Trade::ETradeItemType::Currency;
        booster.Id = Trade::TradeItemId(std::string("Booster.Hammer"));
        booster.Type = Trade::ETradeItemType::Booster;
        // The table is given the addresses of the two members, so they are declared before it and
        // outlive it.
        tradeItems.Add(coins.Id, &coins);
        tradeItems.Add(booster.Id, &booster);
        texts.texts = {{"Ui.PlayTimeReward.Popup.Message", "{0} waits in the mailbox"}, {"Axe.Name", "Fire axe"}};
    }

    void Receive(const char* item, std::int32_t quantity) { model.ReceiveReward({ItemId(item), quantity}); }

    // Declared first, because the carrier, reports and popups are constructed with a reference to
    // it.
    Log log;
    GameContext game;
    Carrier carrier{log};
    Reports reports{log};
    Support::Economy::CountingInventory inventory;
    TradeImplementation::Assets::TradeItemEntry coins;
    TradeImplementation::Assets::TradeItemEntry booster;
    TradeImplementation::Assets::TradeItemDatabase tradeItems;
    Testing::TextTable texts;
    MarkingFormatter formatter;
    LoggedPopups popups{log};
    Ui::PlayTimeReward::PlayTimeRewardMailPopup mail{{popups, texts, formatter}};
    // The carrier is passed twice, as it plays both give interfaces: one answers whether there is
    // room, the other hands the item to the player.
    Ui::PlayTimeReward::PlayTimeRewardGiveModel model{{carrier, carrier, game, mail, reports, inventory, tradeItems}};
};

TEST_F(PlayTimeRewardGivingTest, ACurrencyGoesToTheTradeInventoryWithoutAPopup) {
    Receive("Currency.Coins", 250);
    EXPECT_EQ(inventory.Count(coins.Id), 250);
    // The whole log is one line, so neither the room test nor the player's give ran. A currency is
    // reported with its quantity, id and amount joined by an underscore; other items are reported
    // by id alone.
    EXPECT_EQ(log, (Log{"gift Currency.Coins_250"}));
    EXPECT_TRUE(popups.recorded.flushed.empty());
}

// A trade item that is not a currency, or an id only the item table has, goes to the player.
TEST_F(PlayTimeRewardGivingTest, AnItemThatFitsGoesToThePlayer) {
    Receive("Axe", 1);
    Receive("Booster.Hammer", 3);
    EXPECT_EQ(log, (Log{"can 7 Axe 1", "give Axe 1", "gift Axe", "can 7 Booster.Hammer 3", "give Booster.Hammer 3",
                        "gift Booster.Hammer"}));
    EXPECT_TRUE(inventory.Items().empty());
    EXPECT_TRUE(popups.recorded.flushed.empty());
}

TEST_F(PlayTimeRewardGivingTest, AnItemThatDoesNotFitShowsTheMailPopupFirstThenGoesWhole) {
    // The popup must come between the room test and the give. The quantity is not split by what
    // would fit: 4 are asked about and 4 are given in one call.
    carrier.fits = false;
    Receive("Axe", 4);
    EXPECT_EQ(log, (Log{"can 7 Axe 4", "popup", "give Axe 4", "gift Axe"}));
}

TEST_F(PlayTimeRewardGivingTest, NoPlayerAsksNothingAndShowsNoPopup) {
    // Takes the player mark off the entity, so the model finds no player to ask about. The log
    // stays empty: no room test and no popup.
    game.playerEntity()->isPlayer(false);
    model.ShowPopupIfInventoryFull({ItemId("Axe"), 1});
    EXPECT_TRUE(log.empty());
}

TEST_F(PlayTimeRewardGivingTest, TheMailPopupNamesTheItemAndWaitsInTheQueue) {
    mail.ShowPopup("Axe");
    ASSERT_EQ(popups.recorded.flushed.size(), 1u);
    EXPECT_FALSE(popups.recorded.flushed[0].showImmediate);
    EXPECT_FALSE(popups.recorded.flushed[0].isSingle);
    const auto& blocks = popups.recorded.flushed[0].data->Blocks;
    // Stops the test before the fixed indices 0 to 4 are read; more blocks after them are allowed.
    ASSERT_GE(blocks.size(), 5u);
    // The pointer form of the cast gives null for a block of another type, and the assert after it
    // ends the test before the null is used. The same pairing is repeated for each block.
    const auto* icon = dynamic_cast<const Ui::Popup::IconPopupBlock*>(blocks[0].get());
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->IconId, "Axe");
    EXPECT_EQ(icon->Position, Ui::Popup::EIconBlockPosition::TopCenter);
    EXPECT_EQ(icon->IconSize, Ui::Popup::EIconPopupIconSize::x380);
    const auto* caption = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[1].get());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->Position, Ui::Popup::ETextBlockPosition::MiddleCenterCaption);
    // The caption holds a text key, with IsValue false, while the message below holds finished
    // text, with IsValue true. Mixing them up would show a raw key or look up a whole sentence as
    // one.
    EXPECT_EQ(caption->Label.Text, "Ui.PlayTimeReward.Popup.Caption");
    EXPECT_FALSE(caption->Label.IsValue);
    const auto* message = dynamic_cast<const Ui::Popup::TextPopupBlock*>(blocks[2].get());
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->Position, Ui::Popup::ETextBlockPosition::BottomCenter);
    // The item's name is looked up as Axe.Name and put into the template before the parse, so the
    // marker wraps the whole sentence and not just the name.
    EXPECT_EQ(message->Label.Text, "parsed(Fire axe waits in the mailbox)");
    EXPECT_TRUE(message->Label.IsValue);
    const auto* ok = dynamic_cast<const Ui::Popup::ButtonPopupBlock*>(blocks[3].get());
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Type(), Ui::Popup::EPopupBlock::Button);
    EXPECT_EQ(ok->Position, Ui::Popup::EButtonBlockPosition::Bottom);
    EXPECT_EQ(ok->Label.Text, "Ui.Buttons.Ok");
    EXPECT_FALSE(ok->Label.IsValue);
    const auto* close = dynamic_cast<const Ui::Popup::ClosePopupBlock*>(blocks[4].get());
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->Position, Ui::Popup::ECloseButtonBlockPosition::TopRight);
    EXPECT_FALSE(close->ShowButton);
}

} // namespace
} // namespace RewardsTests
