// Cancelling a mutant attack: the HUD button while the horde is on its way, the frame and the blocks
// of the offer and completion popups, and the skip bought and applied.

#include "PaidColumn.h"

#include "economy/store/IProductPurchaser.h"
#include "economy/store/PurchaseHolds.h"
#include "economy/store/keys/TradeKeys.h"
#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/Incident/IncidentContext.h"
#include "ecs/Incident/IncidentEntity.h"
#include "progression/incidents/IncidentsDatabase.h"
#include "progression/incidents/MutantAttack.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalytics.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "support/services/localization/TextTable.h"
#include "support/services/notifications/local/PendingNotifications.h"
#include "support/ui/framework/popups/RecordingPopupBuilder.h"
#include "ui/framework/popups/blocks/ButtonPopupBlock.h"
#include "ui/framework/popups/blocks/ClosePopupBlock.h"
#include "ui/framework/popups/blocks/IconPopupBlocks.h"
#include "ui/framework/popups/blocks/TextPopupBlock.h"
#include "ui/framework/popups/keys/PopupData.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/paid/buttons/MutantAttackSkip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace MutantAttackSkipTest {

namespace {

using Ecs::Incidents::EIncidentState;
using Ecs::Incidents::EIncidentType;
using PaidTests::Column;
using Trade::EPurchaseResult;
using Ui::Hud::EHudPaidButton;
using Zelk::LocalNotification::ENotificationType;

// Keeps each purchase asked for; the test answers it when it likes.
struct Purchases final : TradeImplementation::IProductPurchaser {
    // The callback is stored and not called, which leaves a gap between asking and answering where
    // a test can end or destroy the attack. Both lists grow together, so an index means the same
    // purchase in each.
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback) override {
        asked.push_back(id.Value());
        answers.push_back(std::move(callback));
    }
    // The count is dropped and the call forwarded, so both kinds of purchase end up in the same
    // lists.
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback) override {
        Buy(id, std::move(callback));
    }
    std::vector<std::string> asked;
    std::vector<TradeImplementation::PurchaseResultEvent> answers;
};

// A payment held while it answers; counts the holds taken and released.
struct Holds final : Trade::IPurchaseHolds {
    // The hold runs this callback when it is released, so taken and released are equal once no
    // payment is held any more. It captures this, so the fake has to outlive its holds.
    Trade::PurchaseHold Hold() override {
        ++taken;
        return Trade::PurchaseHold([this] { ++released; });
    }
    int taken = 0;
    int released = 0;
};

// Keeps each price report as "<key> <product>".
struct CurrencyReports final : Support::Analytics::NullPurchaseCurrencyAnalytics {
    // Key and product share one string, so a single comparison checks both, as in "AttackCancel
    // Product.SkipMutantAttack".
    void SendPriceTotal(Key key, const Trade::IProduct& product) override {
        reports.push_back(Zelk::Analytics::ToString(key) + " " + product.Id().Value());
    }
    std::vector<std::string> reports;
};

// The builder, drawer, skip helper and button under test run against recording fakes and share the
// still clock of the column. The product database starts empty: a test that needs the skip on sale
// adds the product itself or uses the derived fixture.
struct MutantAttack : ::testing::Test {
    MutantAttack() {
        incidents.InitializeEntityIndices();
        auto row = std::make_shared<Ecs::Incidents::MutantAttackEntry>();
        row->Id = Ecs::Incidents::IncidentId("Incident.Mutants");
        // The whole march in seconds. The time left is this minus the time since the attack
        // started, so an attack begun 100 seconds ago has 600 - 100 = 500 left.
        row->MoveToBaseDuration = 600;
        database.MutantAttackIncidents.push_back(row);
        // The sticker behind the header takes its colour from this red label style.
        style.WindowStyle.LabelStyles.push_back({Ui::Styles::ETextType::Red, {1.0f, 0.0f, 0.0f, 1.0f}});
        texts.texts["Ui.Incident.MutantAttack.Header"] = "Mutants are coming!";
    }

    // The start is given as an age and turned into a moment on the still clock, so the time left
    // stays exact until a test moves the clock. The default id equals that of the database row. No
    // settings row is attached to the incident, unlike in the tests of the started attack's
    // popups.
    IncidentEntity& Attack(EIncidentState state, std::int64_t startedAgo, const std::string& id = "Incident.Mutants") {
        IncidentEntity& incident = *incidents.CreateEntity();
        incident.AddIncidentId(Ecs::Incidents::IncidentId(id));
        incident.AddIncidentType(EIncidentType::MutantAttack);
        incident.AddIncidentState(EIncidentState::None, state);
        incident.AddStartTime(column.clock.now - startedAgo);
        incident.AddIconId("Icon.Mutants");
        incident.isActive(true);
        return incident;
    }
    const Ui::Popup::PopupData& Popup(std::size_t index) { return *popups.flushed.at(index).data; }
    template <typename TBlock>
    const TBlock& Block(std::size_t popup, std::size_t index) {
        // Throws on a block of another kind, so the tests below may use the returned reference
        // without a null check.
        const auto* block = dynamic_cast<const TBlock*>(Popup(popup).Blocks.at(index).get());
        if (block == nullptr) throw std::runtime_error("block " + std::to_string(index) + " is another kind");
        return *block;
    }

    // Comes first because the drawer and the button are handed its clock and icons while they are
    // being built.
    Column column;
    IncidentContext incidents;
    Ecs::Incidents::IncidentsDatabase database;
    Ui::Styles::StyleConfig style;
    Testing::TextTable texts;
    PopupTests::RecordingPopupBuilder popups;
    TradeImplementation::ProductDatabase products;
    Ecs::Incidents::MutantAttackPopupBuilder builder{{popups, style, texts}};
    Ecs::Incidents::MutantAttackSkipPopupDrawer drawer{{builder, popups, products, database, column.clock}};
    Purchases purchases;
    Support::Economy::TradeCounts inventory;
    Support::Notifications::PendingNotifications notifications;
    Support::Analytics::RecordingAnalytics sent;
    Support::Analytics::EntryStatistics counts;
    Ecs::Analytics::MutantAttackAnalytics analytics{counts, sent};
    CurrencyReports currency;
    Holds holds;
    // The helper ties the parts together: it opens the offer through the drawer, asks the
    // purchaser, takes the token from the inventory, withdraws the arrival notification and sends
    // the reports. It works on the fixture's own objects, which is why they are declared above it.
    Ecs::Incidents::MutantAttackSkipHelper skip{
        {purchases, inventory, drawer, notifications, analytics, currency, products, holds}};
    // The button shares the helper and the database with the popups, so its countdown and that of
    // the offer come from the same row.
    Ui::Hud::HudMutantAttackButton button{{skip, database, column.icons, column.clock}, incidents};
};

TEST_F(MutantAttack, TheButtonShowsTheTimeLeftWhileAStartedAttackIsOnItsWay) {
    button.SetView(column.Slot(EHudPaidButton::MutantAttack));
    EXPECT_FALSE(button.IsActive()) << "hidden as soon as it has its view";
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "no attack";

    // This attack still has 500 seconds on its march, so it is the state and not the time that
    // hides the button.
    IncidentEntity& attack = Attack(EIncidentState::InProgress, 100);
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "fighting already";
    attack.ReplaceIncidentState(EIncidentState::InProgress, EIncidentState::Started);
    // The sprite is registered before the refresh, so the button can find it under the icon id of
    // the incident.
    const Ui::IconSprite icon = column.icons.Add("Icon.Mutants");
    button.Refresh();
    EXPECT_TRUE(button.IsActive());
    // 500 seconds are 8 minutes and 20 seconds.
    EXPECT_EQ(column.Text(EHudPaidButton::MutantAttack), "00:08:20");
    EXPECT_EQ(column.Picture(EHudPaidButton::MutantAttack), icon);
    // Now 600 seconds have passed and exactly none are left. The state is still Started, so zero
    // time left is enough to hide the button.
    column.clock.now += 500;
    button.Refresh();
    EXPECT_FALSE(button.IsActive()) << "the horde has arrived";
    // A click after the arrival has to return without throwing, even though there is no marching
    // attack to skip.
    button.OnClick();
}

TEST_F(MutantAttack, TheOfferPopupCountsDownSellsTheSkipAndCallsTheBuyAction) {
    // The product goes on sale before the offer opens, because the price button takes its count of
    // 75 from it.
    products.Add(Trade::ProductIdKeys::SkipMutantAttack,
                 std::make_shared<Trade::Product>(Trade::ProductIdKeys::SkipMutantAttack,
                                                  std::make_shared<Trade::CurrencyPrice>(
                                                      Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins, 75),
                                                  Trade::Outcome(), Trade::Discount()));
    IncidentEntity& attack = Attack(EIncidentState::Started, 100);
    std::vector<IncidentEntity*> bought;
    // The action receives the incident by reference, so keeping its address shows that the very
    // same entity comes back and not a copy.
    drawer.OpenAttackWindow(attack, [&bought](IncidentEntity& incident) { bought.push_back(&incident); });

    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_FALSE(popups.flushed[0].showImmediate);
    EXPECT_FALSE(popups.flushed[0].isSingle);
    // The offer puts its own blocks behind the common frame: the timer at 5, its header text at 6
    // and the price button at 7. There is no description in the frame, so the close block is at 3.
    EXPECT_EQ(Popup(0).ToString(),
              "[IconBackground][ColorizableIcon][Text][CloseButton][Background][Timer][Text][PriceButton]");
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 2).Label.Text, "Mutants are coming!");
    EXPECT_TRUE(Block<Ui::Popup::TextPopupBlock>(0, 2).Label.IsValue) << "the sticker's text is shown as it is";
    EXPECT_TRUE(Block<Ui::Popup::ClosePopupBlock>(0, 3).ShowButton);
    const auto& timer = Block<Ui::Popup::TimerPopupBlock>(0, 5);
    EXPECT_EQ(timer.Text.Text, "Ui.CancelMutantAttack.Open.Description");
    EXPECT_EQ(timer.Label.Text, "Ui.CancelMutantAttack.Open.TimerDescription");
    EXPECT_FLOAT_EQ(timer.Time, 500.0f);
    EXPECT_TRUE(timer.Wrapping);
    EXPECT_TRUE(timer.AutoClose);
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 6).Label.Text, "Ui.CancelMutantAttack.Open.Header");
    const auto& price = Block<Ui::Popup::ButtonPopupBlock>(0, 7);
    EXPECT_EQ(price.Label.Text, "Ui.CancelMutantAttack.Button.Purchase");
    EXPECT_EQ(price.Count, 75);
    EXPECT_FALSE(price.ColorizeIcon);
    // Without this check an empty action list would make the loop do nothing, and the failure
    // would show up later as a missing buy.
    ASSERT_FALSE(price.Actions.empty());
    for (const auto& action : price.Actions) action();
    // A single entry: however many actions the button holds, the buy action runs once per press.
    EXPECT_EQ(bought, (std::vector<IncidentEntity*>{&attack}));
}

// No product is on sale in this test, so the completion popup has to work without a price. The
// single button is the visible way out, as the cross is hidden.
TEST_F(MutantAttack, TheCompletionPopupHasNoCloseButtonAndOnePlainButton) {
    IncidentEntity& attack = Attack(EIncidentState::Skipped, 100);
    drawer.OpenCompleteSkip(attack);
    ASSERT_EQ(popups.flushed.size(), 1u);
    // The frame has a description here, which moves the close block to 4, and the second text at 6
    // is the completion header.
    EXPECT_EQ(Popup(0).ToString(),
              "[IconBackground][ColorizableIcon][Text][Text][CloseButton][Background][Text][Button]");
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 3).Label.Text, "Ui.CancelMutantAttack.Complete.Description");
    EXPECT_FALSE(Block<Ui::Popup::ClosePopupBlock>(0, 4).ShowButton);
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(0, 6).Label.Text, "Ui.CancelMutantAttack.Complete.Header");
    const auto& good = Block<Ui::Popup::ButtonPopupBlock>(0, 7);
    EXPECT_EQ(good.Label.Text, "Ui.Buttons.Good");
}

TEST_F(MutantAttack, TheFrameIsTheIconTheStickerTheDescriptionAndTheCloseBlock) {
    IncidentEntity& attack = Attack(EIncidentState::Started, 0);
    // The builder hands back an open popup so that callers can add blocks behind the frame.
    // Nothing is recorded until Flush, so the bare frame is flushed here as it is.
    builder.BuildBasePopup(attack, true, "Ui.Incident.MutantAttack.Header", "Ui.Some.Description", true, false)
        .Flush(false, false);
    ASSERT_EQ(popups.flushed.size(), 1u);
    EXPECT_EQ(Popup(0).ToString(), "[IconBackground][ColorizableIcon][Text][Text][CloseButton][Background]");
    const auto& icon = Block<Ui::Popup::IconBackgroundPopupBlock>(0, 0);
    EXPECT_EQ(icon.IconId, "Icon.Mutants");
    EXPECT_EQ(icon.IconColor, (Platform::Color{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(icon.IconSize, Ui::Popup::EIconPopupIconSize::x280);
    EXPECT_EQ(icon.BackgroundSize, Ui::Popup::EIconPopupIconSize::x380);
    EXPECT_EQ(icon.Position, Ui::Popup::EIconBackgroundBlockPosition::TopCenter);
    const auto& sticker = Block<Ui::Popup::NonSquareIconPopupBlock>(0, 1);
    EXPECT_EQ(sticker.IconId, "UiIcons.Sticker");
    // The colour comes from the red style pushed in the fixture's constructor.
    EXPECT_EQ(sticker.Color, (Platform::Color{1.0f, 0.0f, 0.0f, 1.0f})) << "the red label colour";
    EXPECT_EQ(sticker.IconPopupSize, Ui::Popup::EIconPopupNonSquareSize::x320x110);
    EXPECT_EQ(sticker.Position, Ui::Popup::EIconBlockPosition::TopMiddleCenter);
    const auto& header = Block<Ui::Popup::TextPopupBlock>(0, 2);
    EXPECT_EQ(header.Position, Ui::Popup::ETextBlockPosition::TopMiddleCenter);
    EXPECT_EQ(header.Label.Text, "Mutants are coming!");
    const auto& description = Block<Ui::Popup::TextPopupBlock>(0, 3);
    EXPECT_EQ(description.Position, Ui::Popup::ETextBlockPosition::BottomCenterRestricted);
    EXPECT_EQ(description.Label.Text, "Ui.Some.Description");
    EXPECT_FALSE(description.Label.IsValue);
    const auto& close = Block<Ui::Popup::ClosePopupBlock>(0, 4);
    EXPECT_FALSE(close.ShowButton);

    // All three flags are turned over against the first call: the sticker leaves together with its
    // header text, the description leaves too, and the cross appears. The header and description
    // keys are still passed but not shown. The icon and the background stay in either form.
    builder.BuildBasePopup(attack, false, "Ui.Incident.MutantAttack.Header", "Ui.Some.Description", false, true)
        .Flush(false, false);
    EXPECT_EQ(Popup(1).ToString(), "[IconBackground][CloseButton][Background]") << "neither sticker nor description";
    EXPECT_TRUE(Block<Ui::Popup::ClosePopupBlock>(1, 1).ShowButton);
}

// The skip of a marching attack, with the product on sale and one arrival notification pending.
struct MutantAttackSkip : MutantAttack {
    // Runs after the base fixture's constructor. The walking notification has nothing to do with
    // the attack: it has to survive a skip, which shows that the arrival notification is withdrawn
    // by its type and the rest are left alone.
    MutantAttackSkip() {
        products.Add(
            Trade::ProductIdKeys::SkipMutantAttack,
            std::make_shared<Trade::Product>(
                Trade::ProductIdKeys::SkipMutantAttack,
                std::make_shared<Trade::CurrencyPrice>(Trade::TradeItemIdKeys::Coins, Trade::ECurrencyType::Coins, 75),
                Trade::Outcome(), Trade::Discount()));
        (void)notifications.Send("Arrived.Title", "Arrived.Body", 300, ENotificationType::MutantsAtBase, "");
        (void)notifications.Send("Other.Title", "Other.Body", 300, ENotificationType::Walking, "");
    }

    // The offer opened and its price button pressed: the purchase is asked for.
    void PressBuy(IncidentEntity& attack) {
        // TrySkip just opens the offer; buying starts when the price button is pressed. This holds
        // with a kept token as well.
        skip.TrySkip(attack);
        // A failed ASSERT leaves this helper but not the test that called it, so the test goes on
        // with its own checks.
        ASSERT_FALSE(popups.flushed.empty());
        // Earlier popups stay in the list, so the offer just opened is the last one, with its
        // price button at index 7.
        const auto& price = Block<Ui::Popup::ButtonPopupBlock>(popups.flushed.size() - 1, 7);
        for (const auto& action : price.Actions) action();
    }
    // The store answers the last purchase, leaving the skip token on success as the product does.
    void Answer(EPurchaseResult result) {
        ASSERT_FALSE(purchases.answers.empty());
        // The token must be in the inventory before the callback runs, because the helper takes it
        // from there while it handles the answer. A refused purchase leaves none.
        if (result == EPurchaseResult::Success) inventory.Add(Trade::TradeItemIdKeys::MutantAttackSkip, 1);
        const auto product = products.Get(Trade::ProductIdKeys::SkipMutantAttack);
        // Answers the latest request. The stored callbacks are not removed, so calling this twice
        // would answer the same purchase twice.
        purchases.answers.back()(*product, result);
    }
    std::int32_t Tokens() const { return inventory.Count(Trade::TradeItemIdKeys::MutantAttackSkip); }
    // Gives the types in the order they were sent, so an untouched list is MutantsAtBase, then
    // Walking.
    std::vector<ENotificationType> Pending() const {
        std::vector<ENotificationType> types;
        for (const auto& pending : notifications.pending) types.push_back(pending.type);
        return types;
    }
};

// The full path of a purchase: the offer, the request, the answer, then the token taken and the
// attack skipped. Each step is checked through the fake that records it.
TEST_F(MutantAttackSkip, ABoughtSkipTakesTheTokenSkipsTheAttackAndReportsIt) {
    IncidentEntity& attack = Attack(EIncidentState::Started, 100);
    PressBuy(attack);
    EXPECT_EQ(purchases.asked, (std::vector<std::string>{"Product.SkipMutantAttack"}));
    ASSERT_EQ(popups.flushed.size(), 1u) << "nothing applied before the store answers";

    Answer(EPurchaseResult::Success);
    // One token came in with the answer and one went out, written as id and count, so the stock
    // ends at 0.
    EXPECT_EQ(inventory.removed, (std::vector<std::string>{"MutantAttack.SkipToken 1"}));
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::Skipped);
    EXPECT_EQ(attack.incidentState().Previous, EIncidentState::Started);
    // The horde will not arrive any more, so its notification is withdrawn and the other one
    // stays.
    EXPECT_EQ(Pending(), (std::vector<ENotificationType>{ENotificationType::Walking}));
    EXPECT_EQ(sent.events, (std::vector<std::string>{"Incidents/MutantAttack AttackCancel=1"}));
    EXPECT_EQ(currency.reports, (std::vector<std::string>{"AttackCancel Product.SkipMutantAttack"}));
    // The offer is popup 0 and the completion popup 1, whose header text is at index 6.
    ASSERT_EQ(popups.flushed.size(), 2u);
    EXPECT_EQ(Block<Ui::Popup::TextPopupBlock>(1, 6).Label.Text, "Ui.CancelMutantAttack.Complete.Header");
    // A hold is taken for a successful purchase, while a refused one takes none. It is released by
    // the time the answer has been handled.
    EXPECT_EQ(holds.taken, 1);
    EXPECT_EQ(holds.released, 1) << "the payment is finished once the skip is applied";
}

// Both results run in one fixture, so anything the first round changed by mistake would also show
// up in the second.
TEST_F(MutantAttackSkip, AFailedOrUnaffordablePurchaseChangesNothing) {
    for (const EPurchaseResult result : {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency}) {
        SCOPED_TRACE(static_cast<int>(result));
        // The first round's attack stays Started, so the result's number goes into the id to keep
        // the two attacks apart.
        IncidentEntity& attack =
            Attack(EIncidentState::Started, 100, "Attack." + std::to_string(static_cast<int>(result)));
        // Popups pile up over the rounds: the first goes from 0 to 1 and the second from 1 to 2,
        // so the check compares with the count before the press.
        const std::size_t shown = popups.flushed.size();
        PressBuy(attack);
        purchases.answers.back()(*products.Get(Trade::ProductIdKeys::SkipMutantAttack), result);
        EXPECT_EQ(attack.incidentState().Current, EIncidentState::Started);
        EXPECT_TRUE(inventory.removed.empty());
        EXPECT_EQ(Pending(),
                  (std::vector<ENotificationType>{ENotificationType::MutantsAtBase, ENotificationType::Walking}));
        EXPECT_TRUE(sent.events.empty());
        EXPECT_TRUE(currency.reports.empty());
        EXPECT_EQ(popups.flushed.size(), shown + 1) << "only the offer";
        EXPECT_EQ(holds.taken, 0);
    }
}

// Money was paid but there is nothing left to skip. The token stays in the inventory and pays for
// the next marching attack, so the player neither loses the purchase nor pays twice.
TEST_F(MutantAttackSkip, ASkipPaidForAnAttackThatEndedMeanwhileIsKeptForTheNextAttack) {
    IncidentEntity& first = Attack(EIncidentState::Started, 100);
    PressBuy(first);
    // The horde's time ran out while the store was busy.
    first.ReplaceIncidentState(EIncidentState::Started, EIncidentState::Failed);
    // The helper has to look at the attack's state again when the answer comes, since the state it
    // saw at the press may be out of date.
    Answer(EPurchaseResult::Success);
    EXPECT_EQ(first.incidentState().Current, EIncidentState::Failed) << "a gone attack is not skipped";
    EXPECT_EQ(Tokens(), 1) << "the goods are kept";
    EXPECT_TRUE(sent.events.empty());
    EXPECT_EQ(popups.flushed.size(), 1u) << "no completion";
    EXPECT_EQ(holds.released, 1) << "the kept token finishes the payment";

    IncidentEntity& next = Attack(EIncidentState::Started, 10, "Incident.Mutants.Next");
    // The same offer and the same press as before, but now the helper finds a token and applies
    // the skip at once, without a store answer.
    PressBuy(next);
    // The one request is that of the first attack; a second would mean the player is charged
    // again.
    EXPECT_EQ(purchases.asked.size(), 1u) << "the kept token pays for this skip";
    EXPECT_EQ(Tokens(), 0);
    EXPECT_EQ(next.incidentState().Current, EIncidentState::Skipped);
    EXPECT_EQ(Pending(), (std::vector<ENotificationType>{ENotificationType::Walking}));
    // One event over both attacks: the report belongs to the applied skip, not to the purchase.
    // The price report below follows the same rule, even though a kept token paid.
    EXPECT_EQ(sent.events, (std::vector<std::string>{"Incidents/MutantAttack AttackCancel=1"}));
    EXPECT_EQ(currency.reports, (std::vector<std::string>{"AttackCancel Product.SkipMutantAttack"}));
    EXPECT_EQ(popups.flushed.size(), 3u) << "the second offer, then the completion";
}

// The state is checked before either way of paying, so an attack already being fought costs
// neither a token nor a purchase.
TEST_F(MutantAttackSkip, AKeptTokenIsNotSpentOnAnAttackThatIsNoLongerMarching) {
    inventory.Add(Trade::TradeItemIdKeys::MutantAttackSkip, 1);
    IncidentEntity& attack = Attack(EIncidentState::InProgress, 100);
    // Called directly, without the offer, as if the buy action fired after the state had changed.
    skip.OnBuy(attack);
    EXPECT_EQ(Tokens(), 1);
    EXPECT_EQ(attack.incidentState().Current, EIncidentState::InProgress);
    EXPECT_TRUE(purchases.asked.empty()) << "nothing bought either";
    EXPECT_TRUE(popups.flushed.empty());
}

TEST_F(MutantAttackSkip, ASkipWhoseAttackEntityIsGoneKeepsItsToken) {
    IncidentEntity& attack = Attack(EIncidentState::Started, 100);
    PressBuy(attack);
    // The entity goes while the store is still busy. From here on the reference must not be read,
    // so the checks below look at the inventory and the popups instead.
    attack.Destroy();
    Answer(EPurchaseResult::Success);
    // Answer put one token in and the helper took none, so it is still there for a later attack.
    EXPECT_EQ(Tokens(), 1);
    EXPECT_TRUE(inventory.removed.empty());
    // Just the offer: with no attack to skip there is no completion popup.
    EXPECT_EQ(popups.flushed.size(), 1u);
}

} // namespace

} // namespace MutantAttackSkipTest
