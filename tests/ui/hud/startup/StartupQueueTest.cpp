// The start-up queue: which members are collected, one shown per main-window activation after
// half a second of real time, the only-first rule, and nothing reaching a member once disposed.

#include "ui/hud/startup/StartupQueue.h"
#include "ecs/DeferredMessage/DeferredMessageContext.h"
#include "ecs/DeferredMessage/DeferredMessageEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/Time.h"
#include "platform/tasks/Scheduler.h"
#include "progression/quests/deferred/DeferredMessageExtensions.h"
#include "services/analytics/AnalyticsController.h"
#include "support/economy/FixedSubscriptions.h"
#include "support/services/analytics/EntryStatistics.h"
#include "support/services/analytics/RecordingAnalyticsProvider.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Ui::Hud::Startup::IStartupWindow;
using Ui::Hud::Startup::StartupModel;

// Each queue test builds a model over fake members, collects its queue, reports window changes by
// hand and lets real time pass. The fixture owns the clock and the scheduler the model waits on.
// The members write their names into a shared vector when shown, so its content gives both the
// choice and the order. The model gets plain pointers, so members are declared before it and
// destroyed after it. The last test takes the two real offer members and checks what they record
// and queue.
class MainWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IMainWindow {
public:
    // Returned by reference, so the name has to live in a member and can't be a temporary.
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Hud";
};

// Lacks the main-window interface, so its activation must not start a wait.
class OtherWindow final : public Tarvesk::Windows::AWindow {
public:
    const std::string& Name() const override { return _name; }

protected:
    void AddControllers() override {}

private:
    std::string _name = "Inventory";
};

class Member final : public IStartupWindow {
public:
    // The vector is kept by reference and must outlive the member; several members share one,
    // which is what makes their order visible.
    Member(std::string name, std::int32_t order, bool available, std::vector<std::string>& shown,
           bool onlyFirst = false)
        : _name(std::move(name)), _order(order), _available(available), _onlyFirst(onlyFirst), _shown(shown) {}
    // Counts the questions, so a test can tell whether availability is asked again after
    // collecting.
    bool IsAvailable() override {
        ++asked;
        return _available;
    }
    bool IsOnlyFirst() const override { return _onlyFirst; }
    std::int32_t Order() const override { return _order; }
    void Show() override { _shown.push_back(_name); }
    int asked = 0;

private:
    std::string _name;
    std::int32_t _order;
    bool _available;
    bool _onlyFirst;
    std::vector<std::string>& _shown;
};

class StartupQueue : public ::testing::Test {
protected:
    // Real time passes without game time: the game may be paused.
    void RealSeconds(double seconds) {
        // Both steps are needed: the first moves only the clock, the second lets the scheduler
        // resume the waits that have come due.
        time.AdvanceRealtime(seconds);
        scheduler.Update();
    }
    // Only pointers are handed on, so the caller keeps the members alive for as long as the model
    // may use them.
    std::unique_ptr<StartupModel> Model(std::vector<IStartupWindow*> members) {
        return std::make_unique<StartupModel>(Ui::Hud::Startup::StartupModelNeeds{std::move(members), scheduler});
    }

    Platform::Engine::EngineTime time;
    // Takes the clock by reference and so has to be declared after it.
    Platform::Tasks::MainThreadScheduler scheduler{time};
    MainWindow hud;
    OtherWindow inventory;
    std::vector<std::string> shown;
};

// Given in the order 150, 10, -1 and expected as -1, 10, 150; negative orders come first.
TEST_F(StartupQueue, MembersAreSortedByOrderAtConstruction) {
    Member late("late", 150, true, shown), early("early", 10, true, shown), first("first", -1, true, shown);
    auto model = Model({&late, &early, &first});
    ASSERT_EQ(model->Windows().size(), 3u);
    EXPECT_EQ(model->Windows()[0], &first);
    EXPECT_EQ(model->Windows()[1], &early);
    EXPECT_EQ(model->Windows()[2], &late);
}

TEST_F(StartupQueue, NothingAvailableShowsNothing) {
    Member a("a", 10, false, shown), b("b", 100, false, shown);
    auto model = Model({&a, &b});
    model->CollectQueue();
    model->OnWindowChange(&hud);
    RealSeconds(1.0);
    EXPECT_TRUE(shown.empty());
    // One question in all: availability is settled on collecting, and the window change doesn't
    // ask again.
    EXPECT_EQ(a.asked, 1);
}

TEST_F(StartupQueue, OneMemberPerMainWindowActivationHalfASecondAfterIt) {
    Member a("a", 10, true, shown), b("b", 100, true, shown), c("c", 150, true, shown);
    auto model = Model({&c, &a, &b});
    model->CollectQueue();
    model->OnWindowChange(&inventory); // not a main window
    model->OnWindowChange(nullptr);
    // Twice the usual wait, so a wait wrongly started by the other window or by null would have
    // ended by now.
    RealSeconds(1.0);
    EXPECT_TRUE(shown.empty());

    model->OnWindowChange(&hud);
    // The two steps fall on either side of the half second: 0.49 s is too early, 0.51 s is enough.
    RealSeconds(0.49);
    EXPECT_TRUE(shown.empty());
    RealSeconds(0.02);
    EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
    RealSeconds(5.0);
    EXPECT_EQ(shown, (std::vector<std::string>{"a"})); // the next waits for the next return

    model->OnWindowChange(&hud);
    RealSeconds(0.6);
    model->OnWindowChange(&hud);
    RealSeconds(0.6);
    // By now a, b and c have all been taken, and this activation finds an empty queue: it must
    // show nothing and fail in no way.
    model->OnWindowChange(&hud);
    RealSeconds(0.6);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(StartupQueue, PausedGameTimeDoesNotHoldTheWait) {
    Member a("a", 10, true, shown);
    auto model = Model({&a});
    model->CollectQueue();
    // Stops game time altogether, so a wait counted in game time would never end.
    time.TimeScale(0.0f);
    model->OnWindowChange(&hud);
    RealSeconds(0.6);
    EXPECT_EQ(shown, (std::vector<std::string>{"a"}));
}

// The second activation passes over the only-first member and takes c in the same call, which is
// why the queue is empty before any more time passes. If the dropped member used up a wait of its
// own, 0.6 s would be too short for c.
TEST_F(StartupQueue, AnOnlyFirstMemberThatIsNotFirstIsDroppedWithoutAWait) {
    Member a("a", 10, true, shown), onlyFirst("onlyFirst", 20, true, shown, true), c("c", 30, true, shown);
    auto model = Model({&a, &onlyFirst, &c});
    model->CollectQueue();
    model->OnWindowChange(&hud);
    RealSeconds(0.6);
    // The only-first member is dropped and the next one waits its own half second, not two.
    model->OnWindowChange(&hud);
    EXPECT_EQ(model->QueueSize(), 0u);
    RealSeconds(0.6);
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "c"}));

    // First of a new collection, it shows.
    std::vector<std::string> again;
    Member first("first", -1, true, again, true);
    auto fresh = Model({&first});
    fresh->CollectQueue();
    fresh->OnWindowChange(&hud);
    RealSeconds(0.6);
    EXPECT_EQ(again, (std::vector<std::string>{"first"}));
}

// Collecting appends to the queue and doesn't replace it: two members collected twice make four
// entries, in the order a, b, a, b.
TEST_F(StartupQueue, CollectingTwiceWithoutShowingAddsTwice) {
    Member a("a", 10, true, shown), b("b", 20, true, shown);
    auto model = Model({&a, &b});
    model->CollectQueue();
    model->CollectQueue();
    EXPECT_EQ(model->QueueSize(), 4u);
    for (int i = 0; i < 4; ++i) {
        model->OnWindowChange(&hud);
        RealSeconds(0.6);
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"a", "b", "a", "b"}));
}

TEST_F(StartupQueue, AModelDisposedDuringTheWaitNeverCallsItsMember) {
    // Declared outside the inner scope so that it can still be read after the member is destroyed.
    std::vector<std::string> gone;
    {
        Member a("a", 10, true, gone);
        auto model = Model({&a});
        model->CollectQueue();
        model->OnWindowChange(&hud);
        // Leaves 0.3 s of the wait to run when the model is disposed.
        RealSeconds(0.2);
        model->Dispose();
        EXPECT_EQ(model->QueueSize(), 0u);
        EXPECT_TRUE(model->Windows().empty());
    }
    // The member and the model are gone with the scene; the wait ends without touching them.
    RealSeconds(1.0);
    EXPECT_TRUE(gone.empty());
    // The wait must also have left the scheduler, not just have stayed silent.
    EXPECT_EQ(scheduler.WaitingCount(), 0u);
}

// The controller only refers to the model. Creating the player fills the queue, and disposing the
// controller empties it, although the model object itself lives on.
TEST_F(StartupQueue, TheControllerCollectsOnPlayerCreationAndDisposesTheModel) {
    Member a("a", 10, true, shown);
    auto model = Model({&a});
    Ui::Hud::Startup::StartupController controller{{*model}};
    controller.OnCreatePlayer();
    EXPECT_EQ(model->QueueSize(), 1u);
    controller.Dispose();
    EXPECT_EQ(model->QueueSize(), 0u);
}

// Neither offer opens at start; shown all the same, each counts and queues its own offer once.
TEST(StartupOfferMembers, SubscriptionAndVipAreNeverAvailableAndQueueTheirOfferWhenShown) {
    Support::Economy::FixedSubscriptions subscriptions;
    Support::Analytics::EntryStatistics statistics;
    Platform::Engine::EngineTime time;
    Support::Analytics::RecordingAnalyticsProvider sent;
    Zelk::Analytics::AnalyticsController analytics{sent, time};
    DeferredMessageContext deferred;
    // Needed before the offers are shown, as the queued messages are looked up by type at the end.
    deferred.InitializeEntityIndices();
    Ui::Hud::Startup::SubscriptionStartupWindow subscription{subscriptions, statistics};
    Ui::Hud::Startup::VipStartupWindow vip{statistics, analytics, deferred};
    EXPECT_FALSE(subscription.IsAvailable());
    EXPECT_TRUE(subscription.IsOnlyFirst());
    EXPECT_EQ(subscription.Order(), -1);
    EXPECT_FALSE(vip.IsAvailable());
    EXPECT_FALSE(vip.IsOnlyFirst());
    EXPECT_EQ(vip.Order(), 30);

    // The start count set here is what the subscription records: after one Show the total of
    // SubscriptionShowCount is 3, not 1.
    for (int i = 0; i < 3; ++i) statistics.IncrementValue("StartGameCount", 1);
    subscription.Show();
    EXPECT_EQ(subscriptions.shown, std::vector<std::string>{"Last"});
    EXPECT_EQ(statistics.GetEntry("SubscriptionShowCount").Total, 3.0);

    vip.Show();
    vip.Show();
    EXPECT_EQ(statistics.GetEntry("Offer.Vip.ShowCount").Count, 2);
    EXPECT_EQ(analytics.GetValue("Offer.Vip"), "AutoOpen");
    EXPECT_EQ(analytics.GetValue("Offer.Vip.Value"), "2");
    EXPECT_TRUE(Ecs::DeferredMessage::DeferredMessageExtensions::Has(deferred,
                                                                     Ecs::DeferredMessage::EDeferredMessageType::Vip));
    // Showing the offer twice raises its count to 2 but leaves one message in the queue, so the
    // player isn't given the same offer twice in a row.
    EXPECT_EQ(GetEntitiesWithType(deferred, Ecs::DeferredMessage::EDeferredMessageType::Vip).Count(), 1);
}

} // namespace
