// The daily reward window's model over a calendar and the helper that reads its state: what it
// shows claimable and after a claim, the coins line, the claim, the way to the subscription sheet
// and back, the redraw when a reward becomes claimable; and where the strip of days stands.

#include "ui/hud/daily/DailyRewardWindow.h"
#include "DailyCalendar.h"
#include "economy/offers/rewards/DailyRewardClaimer.h"
#include "economy/offers/rewards/DailyRewardModel.h"
#include "economy/store/assets/DailyRewardDatabase.h"
#include "economy/store/subscriptions/SubscriptionAnalytics.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Dudero/DuderoEntity.h"
#include "platform/core/CompositeDisposable.h"
#include "platform/core/Exception.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/ui/Label.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/services/localization/TextTable.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "support/ui/framework/windows/RecordingWindowOpener.h"
#include "ui/elements/DuderoContextExtensions.h"
#include "ui/elements/UiHierarchyBuilder.h"
#include "ui/framework/simpleui/CanvasProvider.h"
#include "ui/framework/styles/StyleConfig.h"
#include "ui/hud/daily/DailyRewardPanel.h"
#include "ui/hud/daily/DailyRewardTemplates.h"
#include "ui/hud/daily/DailyRewardWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace RewardsTests {
namespace {

using DailyRewards::DailyRewardScrollPosition;
using DailyRewards::EDailyRewardNodeType;
using Ui::Offers::Database::DailyReward;
using Ui::Styles::ETextType;

// A claim moves the calendar on a row, to a moment a day later, as the real claimer does.
class Claimer final : public DailyRewards::IDailyRewardClaimer {
public:
    explicit Claimer(DailyCalendar& calendar) : _calendar(calendar) {}
    // The state reference is read while building the arguments, before State replaces anything, so
    // day and coins come from the row being claimed. From row 1 with 20 coins at the current
    // clock, the calendar lands on row 2 with 30 coins and a next moment 86'400 seconds ahead.
    void Claim(float multiplier) override {
        multipliers.push_back(multiplier);
        const auto& state = _calendar.shared.dailyReward();
        _calendar.State(static_cast<double>(_calendar.clock.now + 86'400), state.Day + 1, state.Coins + 10);
    }
    // One entry per call to Claim, so the length tells how often the model really took the reward
    // and the values tell with which multiplier.
    std::vector<float> multipliers;

private:
    DailyCalendar& _calendar;
};

// Stands in for the subscription funnel and remembers what was written to it. Clicks are kept as a
// list, not a flag, so a test can tell a written false from no write: an opening gives {false}, a
// return from the subscription sheet adds nothing.
class Funnel final : public Ecs::Analytics::ISubscriptionAnalytics {
public:
    bool HasSubscription() const override { return false; }
    const std::string& SubEvent() const override { return subEvent; }
    void SubEvent(const std::string& value) override { subEvent = value; }
    // Reads as the last value written, or false before the first write, since back() on an empty
    // vector is undefined.
    bool IsButtonClicked() const override { return clicked.empty() ? false : clicked.back(); }
    void IsButtonClicked(bool value) override { clicked.push_back(value); }
    void OnOpen() override { ++opened; }
    void SendBuilding(const std::string&) override {}
    void SendStation(const std::string&) override {}

    std::string subEvent;
    std::vector<bool> clicked;
    int opened = 0;
};

// One style per day kind, with Future last; the missing style test erases index 3 and counts on
// that order. ShowCount is true for all four kinds, so a hidden count in a test can't come from
// the style and must come from the row's amount.
Ui::Styles::StyleConfig MakeStyles() {
    Ui::Styles::StyleConfig styles;
    for (EDailyRewardNodeType type : {EDailyRewardNodeType::Claimed, EDailyRewardNodeType::Today,
                                      EDailyRewardNodeType::Next, EDailyRewardNodeType::Future}) {
        Ui::Styles::DailyRewardStyle style;
        style.Type = type;
        style.ShowCheck = type == EDailyRewardNodeType::Claimed;
        style.ShowCount = true;
        styles.DailyRewardStyles.push_back(style);
    }
    styles.WindowStyle.LabelStyles.push_back({ETextType::White, Platform::Color{1, 1, 1, 1}});
    return styles;
}

class DailyRewardWindowTest : public ::testing::Test, protected DailyCalendar {
protected:
    // Without the panel, the test binds the model to the presenter as the panel does.
    explicit DailyRewardWindowTest(bool bindLikeThePanel = true) {
        // A fixed zero offset and a set noon keep the day labels and timers independent of the
        // machine's zone and of when the test runs.
        zone.zone = TimeZone::FixedOffset(0);
        Now(LocalDateTime::From(2026, 6, 10, 12), 0);
        deferred.InitializeEntityIndices();
        texts.texts = {{"Ui.DailyDrop.Button.1.Bonus2", "+{0} a day"},
                       {"Ui.DailyDrop.Bonus.Get", "Get {0}"},
                       {"Ui.DailyDrop.Bonus.Claimed", "Got {0}"},
                       {"Ui.DailyDrop.Bonus.Short", "Only {0}"}};
        // The columns are item, amount, special, coins and specialShow. Rows 1 and 3 are the
        // special ones and also the ones with an amount of one, which the count and strip tests
        // rely on; row 2 has amount 3, which the cell tests read as text.
        Calendar({{"Bandage", 2, false, 5, false},
                  {"Booster.Hammer", 1, true, 6, true},
                  {"Bandage", 3, false, 7, false},
                  {"Bandage", 1, true, 8, true},
                  {"Bandage", 4, false, 9, false}});
        // The panel fixture passes false and leaves the binding to the panel. Binding here as well
        // would run the model's Refresh twice for each time the presenter raises it.
        if (!bindLikeThePanel) return;
        // A redraw goes through the presenter: its Refresh event calls back into the model.
        // Without this line a Tick that raises Refresh would leave the old rows in place.
        presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Bind<&DailyRewards::IDailyRewardModel::Refresh>(model));
        presenter.OnClose.Subscribe(Dudero::Delegate<void()>::Bind<&DailyRewards::IDailyRewardModel::OnClose>(model));
    }

    struct Row {
        const char* item;
        std::int32_t amount;
        bool special;
        std::int32_t coins;
        bool specialShow;
    };

    // Fills the rows first and registers them afterwards, because the database is given pointers
    // into the vector. Once they are added, rows must not grow or be cleared while the model is in
    // use, or those pointers dangle.
    void Calendar(const std::vector<Row>& table) {
        rows.clear();
        rows.reserve(table.size());
        for (const Row& row : table) {
            DailyReward& reward = rows.emplace_back();
            // The size already counts the new row, so ids are zero based and equal the index: the
            // first row gets 0 and the fifth 4. The day numbers passed to Claimable and Waiting
            // use the same count.
            reward.Id = static_cast<std::int32_t>(rows.size()) - 1;
            reward.Item = Zelk::Storekeeper::ItemId(row.item);
            reward.Amount = row.amount;
            reward.IsSpecial = row.special;
            reward.Coins = row.coins;
            reward.SpecialShow = row.specialShow;
        }
        for (const DailyReward& each : rows) database.Add(each.Id, &each);
    }
    // Claimable now, at that row.
    void Claimable(std::int32_t day, std::int32_t coins = 0) { State(static_cast<double>(clock.now - 60), day, coins); }
    // Claimed the row before, the next one an hour away.
    void Waiting(std::int32_t day, std::int32_t coins = 0) { State(static_cast<double>(clock.now + 3600), day, coins); }

    // Reads the list the model last put on the presenter, so open the model before calling it.
    std::vector<EDailyRewardNodeType> Kinds() const {
        std::vector<EDailyRewardNodeType> kinds;
        for (const auto& item : *presenter.Rewards.Value()) kinds.push_back(item.Style.Type);
        return kinds;
    }

    // Declared before the database that points into it, so the rows are destroyed after it.
    std::vector<DailyReward> rows;
    Ui::Offers::Database::DailyRewardDatabase database;
    Testing::TextTable texts;
    Support::Economy::FixedSubscriptions subscriptions;
    Funnel funnel;
    Support::Windows::RecordingWindowOpener windows;
    Ui::Styles::StyleConfig styles = MakeStyles();
    DeferredMessageContext deferred;
    // Takes the fixture as its DailyCalendar base, so a claim changes the same state that the
    // model reads on its next opening.
    Claimer claimer{*this};
    DailyRewards::DailyRewardPresenter presenter;
    // Stays last because it is built from the members above. It sees later changes to them too: a
    // test that edits styles or subscriptions after construction gets the changed behaviour
    // without making a new model.
    DailyRewards::DailyRewardModel model{
        {presenter, claimer, subscriptions, funnel, texts, database, windows, styles, helper, deferred}};
};

// With row 2 claimable out of five, rows 0 and 1 are claimed, row 2 is today's, row 3 the next and
// row 4 a future one.
TEST_F(DailyRewardWindowTest, OpenedClaimableShowsTodayTheNextDayAndTheClaimedOnes) {
    Claimable(2);
    model.OnOpen();
    EXPECT_FALSE(presenter.Claimed.Value());
    EXPECT_EQ(funnel.subEvent, "DailyReward");
    EXPECT_EQ(funnel.clicked, std::vector<bool>{false});
    EXPECT_EQ(Kinds(), (std::vector<EDailyRewardNodeType>{EDailyRewardNodeType::Claimed, EDailyRewardNodeType::Claimed,
                                                          EDailyRewardNodeType::Today, EDailyRewardNodeType::Next,
                                                          EDailyRewardNodeType::Future}));
    const auto& rewards = *presenter.Rewards.Value();
    ASSERT_EQ(rewards.size(), 5U);
    EXPECT_EQ(rewards[2].DayLabel, "Today");
    EXPECT_EQ(rewards[3].DayLabel, "Tomorrow");
    // Labels count from one while rows count from zero, so row 4 reads as day 5.
    EXPECT_EQ(rewards[4].DayLabel, "Day 5");
    EXPECT_EQ(presenter.RewardDay.Value(), 2);
    // Claimable puts the reward's moment 60 seconds before the clock, so the remaining time is
    // below zero.
    EXPECT_LT(presenter.Timer.Value(), 0.0f);
}

// The second Claim finds the calendar already moved a day ahead by the first, so one multiplier is
// recorded. The count of returns to the root is still expected to reach two, so a repeated press
// must not be read as a second reward.
TEST_F(DailyRewardWindowTest, AClaimTakesTheRewardOnceClosesAndShowsTheClaimedRowAfterwards) {
    Claimable(1);
    model.OnOpen();
    model.Claim();
    model.Claim();
    EXPECT_EQ(claimer.multipliers, std::vector<float>{1.0f});
    EXPECT_EQ(windows.roots, 2);
    EXPECT_EQ(funnel.opened, 2);
    EXPECT_EQ(shared.dailyReward().Day, 2);

    // Opened again: the claimed row is the current one, drawn as claimed, the timer counts down.
    model.OnOpen();
    // After the claim the calendar stands at row 2, but its moment is still ahead, so the row
    // before it, row 1, is the one shown as current and claimed, and row 2 becomes tomorrow's.
    EXPECT_TRUE(presenter.Claimed.Value());
    EXPECT_EQ(Kinds()[1], EDailyRewardNodeType::Claimed);
    EXPECT_EQ(Kinds()[2], EDailyRewardNodeType::Next);
    EXPECT_EQ(presenter.Rewards.Value()->at(2).DayLabel, "Tomorrow");
    // The clock has not moved since the claim, so the timer shows the full day that the claimer
    // added.
    EXPECT_FLOAT_EQ(presenter.Timer.Value(), 86'400.0f);
}

// Four openings of one model over the same row and 20 stored coins. With a subscription the line
// shows 70 while claimable and the stored 20 once claimed; without one it reads the same in both
// states. The bonus text follows only the claim state, not the subscription.
TEST_F(DailyRewardWindowTest, TheCoinsLineFollowsTheSubscriptionAndTheClaim) {
    struct Case {
        bool subscribed;
        bool available;
        const char* label;
        ETextType color;
    };
    for (const Case& c :
         {Case{true, true, "Get 70", ETextType::GrayB7B7B7}, Case{true, false, "Got 20", ETextType::Orange},
          Case{false, true, "Only 5", ETextType::GrayB7B7B7}, Case{false, false, "Only 5", ETextType::GrayB7B7B7}}) {
        SCOPED_TRACE(c.label);
        // The fixture is shared by the four cases, so the subscription from an earlier case has to
        // be removed, or the last two would still count as subscribed.
        subscriptions.active.clear();
        if (c.subscribed) subscriptions.active.push_back("Subscription.Default");
        if (c.available)
            Claimable(1, 20);
        else
            Waiting(1, 20);
        model.OnOpen();
        EXPECT_EQ(presenter.CoinsLabel.Value(), c.label);
        EXPECT_EQ(presenter.CoinsColor.Value(), c.color);
        EXPECT_EQ(presenter.HasVip.Value(), c.subscribed);
        EXPECT_EQ(presenter.VipBonus.Value(), c.available ? "+70 a day" : "+20 a day");
    }
}

// Rows 1 and 3 have an amount of one and lose their count although each style asks for it. The
// same two rows make up the special strip, labelled from the current day: row 1 is today's, row 3
// is day 4.
TEST_F(DailyRewardWindowTest, ARowOfOneHidesItsCountAndTheSpecialRowsFillTheStrip) {
    Claimable(1);
    model.OnOpen();
    const auto& rewards = *presenter.Rewards.Value();
    std::vector<bool> counted;
    for (const auto& item : rewards) counted.push_back(item.Style.ShowCount);
    EXPECT_EQ(counted, (std::vector<bool>{true, false, true, false, true}));
    const auto& special = *presenter.SpecialRewards.Value();
    ASSERT_EQ(special.size(), 2U);
    EXPECT_EQ(special[0].Day, "Today");
    EXPECT_FALSE(special[0].Claimed);
    EXPECT_EQ(special[0].Item.Value(), "Booster.Hammer");
    EXPECT_EQ(special[1].Day, "Day 4");
}

// The reward is 3600 seconds away, so the first tick does nothing. Moving the clock by 7200 passes
// that moment, and of the three ticks that follow one raises Refresh; a redraw on each tick would
// give three.
TEST_F(DailyRewardWindowTest, ARewardThatBecomesClaimableWhileOpenRedrawsOnce) {
    Waiting(2);
    model.OnOpen();
    int refreshes = 0;
    presenter.Refresh.Subscribe(Dudero::Delegate<void()>::Of(*this, [&refreshes] { ++refreshes; }));
    model.Tick();
    EXPECT_EQ(refreshes, 0);
    clock.now += 7200;
    model.Tick();
    model.Tick();
    model.Tick();
    EXPECT_EQ(refreshes, 1);
    EXPECT_FALSE(presenter.Claimed.Value());
    // The tick itself only raises the event; the rows changed because the fixture bound the
    // model's Refresh to it. Row 2 goes from next to today's.
    EXPECT_EQ(Kinds()[2], EDailyRewardNodeType::Today);
}

// Taking the subscription closes to the root and records a click. The callback handed to the
// subscription sheet then queues a message that brings this window back, ahead of messages that
// were already waiting.
TEST_F(DailyRewardWindowTest, TheSubscriptionPathReopensTheWindowFirstAndOnTheWayBack) {
    Claimable(0);
    // A message already queued: the window's comes before it.
    DeferredMessageEntity* other = nullptr;
    ASSERT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
        deferred, Ecs::DeferredMessage::EDeferredMessageType::Shop, other, false));
    model.TakeVip();
    EXPECT_EQ(windows.roots, 1);
    EXPECT_EQ(funnel.clicked, std::vector<bool>{true});
    ASSERT_EQ(subscriptions.callbacks.size(), 1U);
    subscriptions.callbacks[0]();
    // The callback may fire more than once; the second call must not queue a second window, so the
    // queue holds the shop message and one daily message.
    subscriptions.callbacks[0]();
    const auto& queue = deferred.queueEntity()->queue().List;
    ASSERT_EQ(queue.size(), 2U);
    DeferredMessageEntity* reopened = nullptr;
    int daily = 0;
    // The queue lists message ids rather than entities, so the daily message is found by walking
    // the context and its id is then compared with the front of the queue. hasType is asked first
    // because a message may carry no type.
    for (DeferredMessageEntity* message : deferred.GetEntities()) {
        if (!message->hasType() || message->type().Value != Ecs::DeferredMessage::EDeferredMessageType::DailyReward)
            continue;
        ++daily;
        reopened = message;
    }
    // An assert rather than an expectation, since reopened stays null when no daily message was
    // found and is dereferenced below.
    ASSERT_EQ(daily, 1);
    EXPECT_EQ(queue.front(), reopened->id().Value);
    // This flag marks the window as opened on the way back; the panel copies it to the presenter's
    // IsBack.
    EXPECT_TRUE(reopened->boolean().Value);
    EXPECT_TRUE(reopened->isSelfSufficient());
    EXPECT_TRUE(reopened->windowType().Value.Is<Ui::DailyRewardWindow>());

    // Coming back, the funnel keeps the click.
    presenter.IsBack.Value(true);
    // A plain opening writes false to the funnel. With IsBack set nothing is written, so the true
    // from the subscription button is still the last value.
    model.OnOpen();
    EXPECT_EQ(funnel.clicked, std::vector<bool>{true});
}

TEST_F(DailyRewardWindowTest, ADayKindWithoutAStyleStopsTheRefreshWithItsMessage) {
    // Index 3 is the Future style. With row 0 claimable, row 1 takes Next and row 2 is the first
    // to need the missing one, so the refresh throws there.
    styles.DailyRewardStyles.erase(styles.DailyRewardStyles.begin() + 3);
    Claimable(0);
    // Caught by hand instead of with EXPECT_THROW because the message has to name the day kind
    // that lacks a style.
    try {
        model.OnOpen();
        FAIL() << "no error";
    } catch (const Platform::Exception& error) {
        EXPECT_NE(std::string(error.what()).find("No style for [Future]!"), std::string::npos) << error.what();
    }
}

// With 282 wide cells the list of 1410 shows 5, leaving 28 - 5 = 23 steps to scroll, so day 3
// stands at 3/23. The canvas of 1920 holds 6 whole cells, and 28 - 6 = 22 is where day 26 stops.
// With no canvas, 27/23 is cut to 1; with NaN widths no cell is taken off and day 4 gives 4/28.
TEST(DailyRewardScrollPositionTest, StandsAtTheRowToClaimWithinTheList) {
    struct Case {
        const char* name;
        float canvas;
        float list;
        std::int32_t count;
        std::int32_t day;
        std::int32_t first;
        float position;
    };
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case& c : {
             Case{"28 rows, early day", 1920.0f, 1410.0f, 28, 3, 3, 3.0f / 23.0f},
             Case{"28 rows, late day", 1920.0f, 1410.0f, 28, 26, 22, 22.0f / 23.0f},
             Case{"28 rows, first day", 1920.0f, 1410.0f, 28, 0, 0, 0.0f},
             Case{"3 rows fit", 1920.0f, 1410.0f, 3, 2, 0, 0.0f},
             Case{"empty", 1920.0f, 1410.0f, 0, 0, 0, 0.0f},
             Case{"as wide as the list", 1920.0f, 7.0f * 282.0f, 7, 5, 0, 0.0f},
             Case{"no canvas", 0.0f, 1410.0f, 28, 27, 27, 1.0f},
             Case{"NaN widths", nan, nan, 28, 4, 4, 4.0f / 28.0f},
             Case{"negative day", 1920.0f, 1410.0f, 28, -3, 0, 0.0f},
         }) {
        SCOPED_TRACE(c.name);
        const DailyRewardScrollPosition where = DailyRewardScrollPosition::Of(c.canvas, c.list, c.count, c.day, 282.0f);
        EXPECT_EQ(where.First, c.first);
        EXPECT_FALSE(std::isnan(where.Position));
        EXPECT_FLOAT_EQ(where.Position, c.position);
        EXPECT_GE(where.Position, 0.0f);
        EXPECT_LE(where.Position, 1.0f);
    }
}

// The panel built from its template over the model: its elements, the strip of days and the
// opening message.
class DailyRewardPanelTest : public DailyRewardWindowTest {
protected:
    // The order matters: the cell's factory is bound before the mediator resolves it, and the
    // template, presenter, model, mediator and clock are in the container before the panel is
    // resolved and loaded.
    DailyRewardPanelTest() : DailyRewardWindowTest(false) {
        Platform::Di::Container& container = scene.container;
        container.BindInstance(scene.engine.host);
        auto cell = container.Bind<DailyRewards::DailyRewardWidget>();
        Platform::Di::FromComponentInNewTemplate(cell, [this](Platform::Engine::SceneObject& object) {
            DailyRewards::BuildDailyRewardWidget(object, scene.engine.loop, styles);
        });
        // Transient, so each request to the factory builds its own cell instead of sharing one
        // among the rows.
        cell.AsTransient();
        container.Bind<DailyRewards::DailyRewardWidget::Factory>();
        mediator = std::make_unique<DailyRewards::DailyRewardScrollRectMediator>(
            DailyRewards::DailyRewardScrollRectMediatorNeeds{
                container.Resolve<DailyRewards::DailyRewardWidget::Factory>(), presenter});
        scene.engine.assets.RegisterTemplate(
            std::string(DailyRewards::DailyRewardPanelAddress), [this](Platform::Engine::SceneObject& object) {
                DailyRewards::BuildDailyRewardPanelView(object, scene.tweens, scene.scheduler, clock);
            });
        // The panel works with the fixture's own objects, so a test can set the calendar or read
        // the presenter directly and see the same state as the panel. The model is bound under its
        // interface.
        container.BindInstance(presenter);
        container.BindInstance<DailyRewards::IDailyRewardModel>(model);
        container.BindInstance(*mediator);
        container.BindInstance(helper);
        container.BindInstance<Ecs::IClock>(clock);
        scene.BindPanel<DailyRewards::DailyRewardPanel>(std::string(DailyRewards::DailyRewardPanelAddress));
        // The name given here is part of the path that Element looks up, Root.DailyReward.Panel,
        // so the two must change together.
        window = Ecs::Duderos::DuderoContextExtensions::Create(scene.dudero, *scene.hierarchy.Root(), "DailyReward",
                                                               Ecs::Duderos::EUiType::Window);
        window->AddCompositeDisposable(std::make_shared<Platform::CompositeDisposable>(), true);
        panel = &container.Resolve<DailyRewards::DailyRewardPanel>();
        scene.Run(panel->LoadPanel());
    }
    // Runs before the base fixture is destroyed, so the presenter, model and styles that the panel
    // and its cells use are still alive while the scene ends.
    ~DailyRewardPanelTest() override {
        // As the scene's container disposes it before the scene's objects go.
        mediator->Dispose();
        scene.EndScene();
    }

    // Follows the order of a real opening: the message first, as it tells whether this is a
    // return, then the elements, then the show.
    void Open(DeferredMessageEntity* message) {
        panel->Open(message);
        panel->BuildHierarchy(scene.dudero, window);
        scene.Run(panel->Show());
    }
    void Close() { scene.Run(panel->Hide()); }

    // Finds an element by its dotted path below the panel, such as PackRewardElement.0. A missing
    // one throws with its suffix, so the test fails with the name instead of dereferencing null.
    DuderoEntity& Element(const std::string& suffix) const {
        DuderoEntity* element =
            Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.DailyReward.Panel." + suffix);
        if (element == nullptr) throw std::out_of_range(suffix);
        return *element;
    }
    void Tap(const std::string& suffix) {
        DuderoEntity& button = Element(suffix);
        // A copy of the list, since a callback may redraw the panel and change the subscribers
        // while the loop runs.
        const auto subscribers = button.onClickedSubscribers().List;
        for (const auto& callback : subscribers) callback(button);
    }
    DeferredMessageEntity* Message(bool back) {
        DeferredMessageEntity* message = nullptr;
        if (!Ecs::DeferredMessage::DeferredMessageExtensions::CreateAndEnqueue(
                deferred, Ecs::DeferredMessage::EDeferredMessageType::DailyReward, message, true))
            throw std::logic_error("no message");
        message->AddBoolean(back);
        return message;
    }

    // Declared before the mediator, so the mediator, which was built with a factory from this
    // scene's container, is destroyed first.
    Support::Windows::PanelScene scene;
    std::unique_ptr<DailyRewards::DailyRewardScrollRectMediator> mediator;
    DuderoEntity* window = nullptr;
    DailyRewards::DailyRewardPanel* panel = nullptr;
};

TEST_F(DailyRewardPanelTest, OpenedClaimableShowsTheClaimButtonAndTheStripThenAClaimClosesAndCompletesTheMessage) {
    Claimable(1);
    DeferredMessageEntity* message = Message(false);
    Open(message);
    EXPECT_FALSE(presenter.IsBack.Value());
    EXPECT_TRUE(presenter.IsActive.Value());
    EXPECT_TRUE(Element("ClaimButton").isVisible());
    EXPECT_FALSE(Element("TimerContainer").isVisible());
    EXPECT_TRUE(Element("TakeVipButton").isVisible());
    EXPECT_FALSE(Element("VipCoinsRewardContainer").isVisible());
    EXPECT_EQ(Element("CoinsLabel").label().Value, "Only 5");
    EXPECT_EQ(Element("CoinsLabel").colorId().Value, ETextType::GrayB7B7B7);
    EXPECT_TRUE(Element("Timer").timer().IsFuture);

    // Two special rows: the other two elements are drawn empty.
    struct Pack {
        bool claimed;
        const char* day;
        const char* icon;
    };
    const Pack expected[] = {
        {false, "Today", "Booster.Hammer"}, {false, "Day 4", "Bandage"}, {false, "", ""}, {false, "", ""}};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        DuderoEntity& element = Element("PackRewardElement." + std::to_string(i));
        EXPECT_EQ(element.boolean().Value, expected[i].claimed);
        EXPECT_EQ(element.label().Value, expected[i].day);
        EXPECT_EQ(element.iconId().Value, expected[i].icon);
        EXPECT_EQ(element.colorId().Value, ETextType::Orange);
    }
    EXPECT_EQ(mediator->Count(), 5);

    // The tick asks nothing while the reward waits; two taps claim once and close to the root.
    panel->Tick();
    Tap("ClaimButton");
    // Tap calls the subscribers directly, whether or not the button is visible, so the second tap
    // still arrives after the first has claimed the reward.
    Tap("ClaimButton");
    EXPECT_EQ(claimer.multipliers, std::vector<float>{1.0f});
    EXPECT_EQ(windows.roots, 2);
    EXPECT_FALSE(Element("ClaimButton").isVisible());
    EXPECT_TRUE(Element("TimerContainer").isVisible());
    // A claim leaves the message open; it is completed when the panel is hidden, which Close does.
    EXPECT_FALSE(message->isComplete());
    Close();
    EXPECT_FALSE(presenter.IsActive.Value());
    EXPECT_TRUE(message->isComplete());
}

TEST_F(DailyRewardPanelTest, ReopenedOnTheWayBackFromTheSubscriptionSheetKeepsTheFunnelsClick) {
    subscriptions.active.push_back("Subscription.Default");
    Waiting(2, 30);
    Open(Message(true));
    EXPECT_TRUE(presenter.IsBack.Value());
    // Empty rather than {false}: on a return the opening writes nothing to the funnel.
    EXPECT_TRUE(funnel.clicked.empty());
    EXPECT_FALSE(Element("TakeVipButton").isVisible());
    EXPECT_TRUE(Element("VipCoinsRewardContainer").isVisible());
    EXPECT_EQ(Element("CoinsLabel").label().Value, "Got 30");
    EXPECT_EQ(Element("CoinsLabel").colorId().Value, ETextType::Orange);
    EXPECT_EQ(Element("PackRewardElement.0").boolean().Value, true);
}

// Row 1 has an amount of one and hides its count. The same cell, returned and handed out for row
// 2, must switch the count back on and show 3; a cell that only ever hides it would stay blank.
TEST_F(DailyRewardPanelTest, ARecycledCellShowsItsCountAgainForARowThatHasOne) {
    Claimable(0);
    Open(Message(false));
    auto* cell = static_cast<DailyRewards::DailyRewardWidget*>(mediator->GetElement(1));
    ASSERT_NE(cell, nullptr);
    ASSERT_NE(cell->_count.Get(), nullptr);
    EXPECT_FALSE(cell->_count.Get()->Owner().ActiveSelf());
    mediator->ReturnElement(0, *cell);
    auto* again = static_cast<DailyRewards::DailyRewardWidget*>(mediator->GetElement(2));
    EXPECT_EQ(again, cell);
    EXPECT_TRUE(cell->_count.Get()->Owner().ActiveSelf());
    EXPECT_EQ(cell->_count.Get()->Text(), "3");
    // Holds both for a cell without an element and for one whose element carries no name.
    EXPECT_EQ(cell->Element() != nullptr && cell->Element()->hasName(), false);
}

TEST_F(DailyRewardPanelTest, ACellMadeAfterThePanelsElementWentDrawsWithoutAnElement) {
    Claimable(0);
    Open(Message(false));
    DuderoEntity* element = Ecs::Duderos::DuderoContextExtensions::Find(scene.dudero, "Root.DailyReward.Panel");
    ASSERT_NE(element, nullptr);
    // Takes away the element that cells would attach to. A cell requested afterwards gets none,
    // yet still draws its own labels from the row.
    element->Destroy();

    auto* cell = static_cast<DailyRewards::DailyRewardWidget*>(mediator->GetElement(2));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Element(), nullptr);
    EXPECT_EQ(cell->_count.Get()->Text(), "3");
}

} // namespace
} // namespace RewardsTests
