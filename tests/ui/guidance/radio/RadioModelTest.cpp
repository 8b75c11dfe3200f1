// The radio window's operations on the tasks: the notice, swaps and unlocks with their purchases, and
// donations.

#include "ui/guidance/radio/RadioModel.h"
#include "core/time/Clock.h"
#include "economy/store/IProduct.h"
#include "economy/store/IProductPurchaser.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Quest/QuestEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/quests/QuestContextExtensions.h"
#include "progression/quests/QuestsDatabase.h"
#include "support/core/StillClock.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/StoreAnalyticsFakes.h"
#include "ui/framework/popups/keys/PopupFillData.h"
#include "ui/framework/properties/MutableProperty.h"
#include "ui/guidance/radio/RadioFakes.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace RadioTests {
namespace RadioModelTest {

namespace {

using Ecs::Quests::QuestId;
using Ecs::Quests::RadioQueueEntry;
using Ecs::Quests::RadioQueueState;
using Trade::EPurchaseMethod;
using Trade::EPurchaseResult;

// A product paid one way, at a price.
struct PaidProduct final : Trade::IProduct, Trade::IPrice {
    PaidProduct(std::string id, EPurchaseMethod method, double amount)
        : _id(std::move(id)), _method(method), _amount(amount) {}
    const Trade::ProductId& Id() const override { return _id; }
    // The product serves as its own price, so the reference handed out is good only while the
    // product itself lives.
    const Trade::IPrice& Price() const override { return *this; }
    const Trade::Outcome& Outcome() const override { return _outcome; }
    const Trade::Discount& Discount() const override { return _discount; }
    EPurchaseMethod PurchaseMethod() const override { return _method; }
    double Amount() const override { return _amount; }
    std::string Text() const override { return "price"; }

private:
    Trade::ProductId _id;
    EPurchaseMethod _method;
    double _amount;
    Trade::Outcome _outcome;
    Trade::Discount _discount;
};

// Keeps each purchase asked for; the test ends it.
class Purchases final : public TradeImplementation::IProductPurchaserWithRemoveItems {
public:
    // The callback is stored instead of run, so a purchase stays open until End picks its result.
    // That lets a test look at the state between the tap and the outcome.
    void Buy(const Trade::ProductId& id, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent) override {
        asked.push_back({id.Value(), std::move(callback)});
    }
    // The quantity is dropped and the call goes on to the other overload, so both ways of buying
    // land in the same list.
    void Buy(const Trade::ProductId& id, std::int32_t, TradeImplementation::PurchaseResultEvent callback,
             TradeImplementation::RemoveItemEvent onRemove) override {
        Buy(id, std::move(callback), std::move(onRemove));
    }
    struct Asked {
        std::string product;
        TradeImplementation::PurchaseResultEvent callback;
    };
    std::vector<Asked> asked;
};

// Three entries linked in a ring, each with a quest for slot A and one for slot B. The modulo
// closes the ring: for i = 2, (2 + 1) % 3 is 0, so Q3 leads back to Q1. Only Q1 is marked as the
// start.
std::vector<RadioQueueEntry> Chain() {
    std::vector<RadioQueueEntry> chain(3);
    const char* ids[] = {"Q1", "Q2", "Q3"};
    for (int i = 0; i < 3; ++i) {
        // The vector has its full size from the start, so this reference stays valid for the whole
        // turn.
        RadioQueueEntry& entry = chain[static_cast<std::size_t>(i)];
        entry.Id = Ecs::Quests::RadioQuestQueueId(std::string(ids[i]));
        entry.NextQueue = Ecs::Quests::RadioQuestQueueId(std::string(ids[(i + 1) % 3]));
        entry.IsStart = i == 0;
        for (const char* slot : {"A", "B"}) {
            Ecs::Quests::QuestElement& element = entry.Quests.emplace_back();
            // The slot letter plus the entry's number: the second entry (i = 1) holds A2 and B2.
            // The tests tell from the quest id alone which entry a slot has moved to.
            element.Id = QuestId(std::string(slot) + std::to_string(i + 1));
            element.SwapProduct = Trade::ProductId(std::string("Swap.Coins"));
            element.UnlockProduct = Trade::ProductId(std::string("Unlock.Coins"));
        }
    }
    return chain;
}

// One radio entity at entry Q1 with quests A1 and B1 in its two slots, four products and a player
// in the default cohort. The tests call the model, read the popup it asks for, tap a button on it
// and end the purchase by hand.
struct RadioTasks : ::testing::Test {
    RadioTasks() {
        // The indices are set up before any entity exists; the popup helpers below find their
        // messages through a lookup by type.
        quests.InitializeEntityIndices();
        deferred.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        QuestEntity& radio = *quests.CreateEntity();
        radio.AddRadioQueue(Ecs::Quests::RadioQuestQueueId(std::string("Q1")),
                            std::make_shared<std::vector<RadioQueueEntry>>(Chain()));
        radio.AddRadioChests({});
        // The next switch time. With the clock at 900 it leaves 100 to wait, the number the unlock
        // popup shows.
        radio.AddTimestamp(1000);
        // The leading false is the Refreshed flag, so a first opening has no notice to show. Each
        // slot then gives its index, its quest and the queue entry the quest came from.
        radio.AddRadioState(false,
                            {{0, QuestId(std::string("A1")), Ecs::Quests::RadioQuestQueueId(std::string("Q1"))},
                             {1, QuestId(std::string("B1")), Ecs::Quests::RadioQuestQueueId(std::string("Q1"))}});
        // The coin ids match the ones Chain puts on its quests; the advert ids are the ones the
        // model asks for by itself. Each product is stored under its own id, which End relies on
        // to find it again.
        for (const auto& [id, method, price] : std::vector<std::tuple<std::string, EPurchaseMethod, double>>{
                 {"Swap.Coins", EPurchaseMethod::Currency, 20},
                 {"Unlock.Coins", EPurchaseMethod::Currency, 30},
                 {"Product.Radio.Swap.Ads", EPurchaseMethod::Advertise, 1},
                 {"Product.Radio.Unlock.Ads", EPurchaseMethod::Advertise, 1}})
            products.Add(Trade::ProductId(id), std::make_shared<PaidProduct>(id, method, price));
        player = shared.CreateEntity();
        player->isPlayer(true);
        // This cohort is offered adverts; the unlock test replaces it with Payer to see them go.
        player->AddCohort({TradeImplementation::ECohortType::Default, {}});
        clock.now = 900;
    }

    QuestEntity& Radio() { return *quests.radioQueueEntity(); }
    // A reference into the live state, so a test can write through it, as with IsAwaiting. Fetch
    // it anew after each operation, since the list may have been replaced; an index past the last
    // slot throws.
    RadioQueueState& Slot(std::size_t i) { return Radio().radioState().List.at(i); }
    // Only looks: the messages stay, so a second call finds the same popups again. Use TakePopup
    // when the next step must start with none.
    std::vector<std::shared_ptr<Ui::Windows::PopupFillData>> Popups() {
        std::vector<std::shared_ptr<Ui::Windows::PopupFillData>> found;
        for (DeferredMessageEntity* message :
             GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric).ToVector())
            found.push_back(message->popupFillData().Value);
        return found;
    }
    // The popup asked for, its advert button tapped if it has one (else its coin button), then the
    // purchase ended as the test says; the messages cleared for the next popup.
    std::shared_ptr<Ui::Windows::PopupFillData> TakePopup() {
        // The shared pointers are collected before the messages are destroyed, so the popup's data
        // and its button actions outlive the entities that carried them.
        auto shown = Popups();
        // An ASSERT can't be used in a function that returns a value, so a wrong count is noted
        // here and the return below copes with an empty list by giving null.
        EXPECT_EQ(shown.size(), 1u);
        for (DeferredMessageEntity* message :
             GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::PopupGeneric).ToVector())
            message->Destroy();
        return shown.empty() ? nullptr : shown[0];
    }
    void End(EPurchaseResult result) {
        ASSERT_FALSE(purchases.asked.empty());
        // The purchase is moved out and the list cleared before the callback runs. Anything the
        // callback buys in turn is then kept for the next End rather than wiped.
        Purchases::Asked asked = std::move(purchases.asked.back());
        purchases.asked.clear();
        asked.callback(*products.Get(Trade::ProductId(asked.product)), result);
    }

    // Members are built in the order they are declared, and the provider, the analytics and the
    // model each take ones above them. Moving a context below its users would hand them an object
    // not yet built.
    QuestContext quests;
    Ecs::Quests::QuestContextProvider provider{Platform::Di::ByHand{}, quests};
    DeferredMessageContext deferred;
    SharedContext shared;
    ::Shared::SharedContextProvider sharedProvider{shared};
    SharedEntity* player = nullptr;
    TradeImplementation::ProductDatabase products;
    Purchases purchases;
    CoreTests::StillClock clock;
    Ecs::Quests::QuestsDatabase database;
    EventLines events;
    Funnel funnel;
    Support::Analytics::NullPurchaseCurrencyAnalytics purchaseAnalytics;
    Support::Analytics::EntryStatistics statistics;
    Ui::Radio::RadioAnalytics analytics{{events, funnel, purchaseAnalytics, statistics}, provider};
    Ui::Radio::RadioModel model{{deferred, purchases, products, sharedProvider, clock, analytics, database}, provider};
    // Handed to each swap and unlock; after a successful one it holds the id of the quest now in
    // the slot.
    Dudero::MutableProperty<QuestId> selection;
};

// The notice hangs on the Refreshed flag alone: nothing while it is false, one popup once it is
// true, and the model lowers it again, so the third opening is quiet.
TEST_F(RadioTasks, TheNoticeComesOnceAfterASwitch) {
    model.OnOpen();
    EXPECT_TRUE(Popups().empty());
    // The list is copied first because the call replaces the very component it is read from.
    Radio().ReplaceRadioState(true, std::vector<RadioQueueState>(Radio().radioState().List));
    model.OnOpen();
    const auto notice = TakePopup();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->TopText.Text, "Ui.Radio.NewTasks.Caption");
    EXPECT_EQ(notice->DataIcon.Image, "Station.Radio");
    EXPECT_EQ(notice->DataButton.Type, Ui::Styles::EUiButtonType::BlackOrange);
    EXPECT_FALSE(notice->ShowCloseButton);
    EXPECT_FALSE(Radio().radioState().Refreshed);
    model.OnOpen();
    EXPECT_TRUE(Popups().empty());
}

TEST_F(RadioTasks, ASwapByAdvertIsOfferedOnlyOnceADay) {
    // First the advert: the next entry's quest takes the slot, selected.
    model.OnSwap(QuestId(std::string("A1")), selection);
    auto popup = TakePopup();
    // An ASSERT, since the advert's action is called below and must exist.
    ASSERT_TRUE(popup->AdvertiseButtonData.IsPresent());
    EXPECT_EQ(popup->PriceDataButton.Key, "Ui.Radio.Button.Change");
    // The price of Swap.Coins, shown without decimals.
    EXPECT_EQ(popup->PriceDataButton.Count, "20");
    EXPECT_EQ(popup->BottomText.Text, "Ui.Radio.Change.Free");
    popup->AdvertiseButtonData.Action();
    EXPECT_EQ(purchases.asked.back().product, "Product.Radio.Swap.Ads");
    End(EPurchaseResult::Success);
    EXPECT_EQ(Slot(0).Quest.Value(), "A2");
    EXPECT_EQ(Slot(0).Queue.Value(), "Q2");
    // The slot remembers the switch time that was current at the swap. While the radio's timestamp
    // is still 1000, no second advert is offered for this slot.
    EXPECT_EQ(Slot(0).FreeSwapAvailable, 1000.0);
    EXPECT_EQ(selection.Value().Value(), "A2");
    EXPECT_EQ(statistics.GetEntry("SwapRadioQuestAds").Count, 1);

    // The same day: coins only, with the long key; the coins swap takes the entry after the slot's.
    model.OnSwap(QuestId(std::string("A2")), selection);
    popup = TakePopup();
    EXPECT_FALSE(popup->AdvertiseButtonData.IsPresent());
    EXPECT_EQ(popup->PriceDataButton.Key, "Ui.Radio.Button.ChangeLong");
    popup->PriceDataButton.Action();
    EXPECT_EQ(purchases.asked.back().product, "Swap.Coins");
    End(EPurchaseResult::Success);
    // The next entry is counted from the slot's own queue, not from the radio's: the slot stood at
    // Q2, whose next is Q3, hence A3. Counting from the radio's Q1 would give A2 again.
    EXPECT_EQ(Slot(0).Quest.Value(), "A3");

    // After the next switch time the advert is back.
    Radio().ReplaceTimestamp(2000);
    // The clock still reads 900; moving the radio's timestamp past the slot's 1000 is enough to
    // bring the advert back.
    model.OnSwap(QuestId(std::string("A3")), selection);
    EXPECT_TRUE(TakePopup()->AdvertiseButtonData.IsPresent());
}

// Runs both kinds of refusal through both operations, four purchases in all. TakePopup wants
// exactly one message each time, so a popup left behind by a failed purchase would be caught on
// the next step.
TEST_F(RadioTasks, AFailedPurchaseChangesNothing) {
    QuestEntity& running = *quests.CreateEntity();
    running.AddQuestId(QuestId(std::string("B1")));
    // A copy, not a reference, or the comparison at the end would set the list against itself.
    const std::vector<RadioQueueState> before = Radio().radioState().List;
    for (EPurchaseResult result : {EPurchaseResult::Failure, EPurchaseResult::NotEnoughCurrency}) {
        model.OnSwap(QuestId(std::string("B1")), selection);
        TakePopup()->PriceDataButton.Action();
        End(result);
        model.OnUnlock(QuestId(std::string("B1")), selection);
        TakePopup()->PriceDataButton.Action();
        End(result);
    }
    EXPECT_EQ(Radio().radioState().List, before);
    // The entity of a quest already under way must survive too, not just the slot that names it.
    EXPECT_FALSE(running.isDestroyed());
    EXPECT_TRUE(events.events.empty());
}

// The advert needs two things: the slot's daily one not yet used, and a player who is not a payer.
// The first half uses it up; the second makes it a new day, so the cohort alone can hide the
// button.
TEST_F(RadioTasks, AnUnlockFreesAWaitingSlotAndPayersNeverSeeItsAdvert) {
    Slot(1).IsAwaiting = true;
    model.OnUnlock(QuestId(std::string("B1")), selection);
    auto popup = TakePopup();
    EXPECT_EQ(popup->TimeRemain.Key, "Ui.Radio.TaskTimer.Caption");
    // Switch time 1000 less the clock's 900.
    EXPECT_EQ(popup->TimeRemain.TimeRemain, 100);
    ASSERT_TRUE(popup->AdvertiseButtonData.IsPresent());
    popup->AdvertiseButtonData.Action();
    EXPECT_EQ(purchases.asked.back().product, "Product.Radio.Unlock.Ads");
    End(EPurchaseResult::Success);
    EXPECT_FALSE(Slot(1).IsAwaiting);
    // An unlock keeps its own daily mark, apart from the FreeSwapAvailable that swaps set.
    EXPECT_EQ(Slot(1).FreeSkipAvailable, 1000.0);
    EXPECT_EQ(selection.Value().Value(), "B1");

    // A payer, the next day: coins only.
    player->ReplaceCohort({TradeImplementation::ECohortType::Payer, {}});
    // Past the 1000 just stored in the slot. Without this the used-up advert would hide the button
    // whatever the cohort, and the check would prove nothing.
    Radio().ReplaceTimestamp(2000);
    // The first unlock cleared the flag, so the slot is set waiting again.
    Slot(1).IsAwaiting = true;
    model.OnUnlock(QuestId(std::string("B1")), selection);
    popup = TakePopup();
    EXPECT_FALSE(popup->AdvertiseButtonData.IsPresent());
    EXPECT_EQ(popup->BottomText.Text, "Ui.Radio.TaskTimer.Free");
    EXPECT_EQ(popup->PriceDataButton.Key, "Ui.Radio.TaskTimer.Button.ChangeLong");
}

// The model is given only a quest id. It has to find the running quest with that id and complete
// its donation condition, and the quest, which has no other condition, is then complete as well.
TEST_F(RadioTasks, ADonationCompletesTheQuestThroughItsDonateCondition) {
    QuestEntity& quest = *quests.CreateEntity();
    quest.AddQuestId(QuestId(std::string("A1")));
    // Creates the condition as an entity of its own, tied to the quest, with 1 as the amount to
    // reach.
    QuestEntity& donate = Ecs::Quests::QuestContextExtensions::CreateCondition(
        quests, quest, "Donate", 1, Ecs::Quests::EQuestCondition::DonateResources);
    model.DonateResources(QuestId(std::string("A1")));
    EXPECT_TRUE(donate.isComplete());
    EXPECT_TRUE(donate.isRefreshed());
    EXPECT_TRUE(quest.isComplete());
}

} // namespace

} // namespace RadioModelTest
} // namespace RadioTests
