// Play time turned into reward statuses, the overall state and the bar's progress by the three
// project systems; the table's look-up by list id.

#include "PlayTimeRewards.h"
#include "economy/offers/rewards/PlayTimeRewardsDatabase.h"
#include "ecs/Shared/SharedComponentsLookup.h"
#include "platform/ecs/Component.h"
#include "platform/ecs/Entity.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

namespace RewardsTests {
namespace PlayTimeRewardsTest {

namespace {

using Status = PlayTimeRewardsWorld::Status;
using State = PlayTimeRewardsWorld::State;
using Ui::PlayTimeReward::UpdatePlayTimeRewardsProgressSystem;

// How often the holder's component of that index was replaced (also by itself).
struct ReplaceCount {
    ReplaceCount(SharedEntity& entity, int index) {
        entity.OnComponentReplaced().Subscribe([this, index](Platform::Ecs::Entity*, int replaced,
                                                             Platform::Ecs::IComponent*, Platform::Ecs::IComponent*) {
            if (replaced == index) ++count;
        });
    }
    int count = 0;
};

struct FirstFrameCase {
    const char* name;
    float playTime;
    std::initializer_list<float> thresholds;
    std::vector<Status> statuses;
    State state;
    float progress;
};

// The first frame after the load, from a list with nothing unlocked.
TEST(PlayTimeRewardSystems, TheFirstFrameUnlocksWhatThePlayTimeReached) {
    const Status locked = Status::CantBeReceived;
    const Status open = Status::CanBeReceived;
    const FirstFrameCase cases[] = {
        {"between the first two", 1200.0f, {600.0f, 1800.0f, 3600.0f}, {open, locked, locked}, State::HasRewards, 0.5f},
        {"on a threshold", 1800.0f, {600.0f, 1800.0f, 3600.0f}, {open, open, locked}, State::HasRewards, 2.0f / 3.0f},
        {"before the first",
         150.0f,
         {600.0f, 1800.0f, 3600.0f},
         {locked, locked, locked},
         State::NoRewards,
         150.0f / 600.0f / 3.0f},
        {"past the last", 5000.0f, {600.0f, 1800.0f}, {open, open}, State::HasRewards, 1.0f},
        {"an empty list", 5000.0f, {}, {}, State::AllRewardsReceived, 0.0f},
        // Out of order, the walk still covers the whole list.
        {"a later threshold below",
         700.0f,
         {900.0f, 600.0f},
         {locked, open},
         State::HasRewards,
         700.0f / 900.0f / 2.0f},
    };
    for (const FirstFrameCase& c : cases) {
        SCOPED_TRACE(c.name);
        PlayTimeRewardsWorld world(c.playTime, c.thresholds);
        world.Frame();
        EXPECT_EQ(world.Statuses(), c.statuses);
        EXPECT_EQ(world.CurrentState(), c.state);
        EXPECT_NEAR(world.Progress(), c.progress, 1e-6f);
    }
}

// The change is made in the list the component holds, announced by one replace of the very
// component; nothing is announced while nothing unlocks.
TEST(PlayTimeRewardSystems, StatusesChangeInPlaceAndAreAnnouncedOnce) {
    PlayTimeRewardsWorld world(100.0f, {600.0f, 900.0f, 3600.0f});
    Ecs::Shared::PlayTimeRewardsComponent* component = &world.shared.playTimeRewards();
    const Ui::PlayTimeReward::PlayTimeReward* first = world.List().data();
    world.Frame();
    ReplaceCount announced(world.Holder(), SharedComponentsLookup::PlayTimeRewards);

    world.shared.ReplacePlayTime(500.0f);
    world.Frame();
    EXPECT_EQ(announced.count, 0);

    world.shared.ReplacePlayTime(1000.0f);
    world.Frame();
    EXPECT_EQ(announced.count, 1);
    EXPECT_EQ(&world.shared.playTimeRewards(), component);
    EXPECT_EQ(world.List().data(), first);
    EXPECT_EQ(world.shared.playTimeRewards().ListId, "PlayTime.First");
    EXPECT_EQ(world.Statuses(),
              (std::vector<Status>{Status::CanBeReceived, Status::CanBeReceived, Status::CantBeReceived}));

    // A received reward stays received, whatever the play time.
    world.List()[0].Status = Status::Received;
    world.shared.ReplacePlayTime(1200.0f);
    world.Frame();
    EXPECT_EQ(world.List()[0].Status, Status::Received);
    EXPECT_EQ(announced.count, 1);
}

// Claims as the window makes them: the status set to Received, then the list announced.
TEST(PlayTimeRewardSystems, ClaimsMoveTheStateAndRewriteItOnlyWhenItIsNotHasRewards) {
    PlayTimeRewardsWorld world(2000.0f, {600.0f, 1800.0f, 3600.0f});
    world.Frame();
    ASSERT_EQ(world.CurrentState(), State::HasRewards);
    ReplaceCount written(world.Holder(), SharedComponentsLookup::PlayTimeRewardState);

    // One of two claimed: still HasRewards, not written again.
    world.List()[0].Status = Status::Received;
    Ui::PlayTimeReward::AnnounceRewardsChanged(world.Holder());
    world.Frame();
    EXPECT_EQ(world.CurrentState(), State::HasRewards);
    EXPECT_EQ(written.count, 0);

    // The last available claimed, one still locked: NoRewards.
    world.List()[1].Status = Status::Received;
    Ui::PlayTimeReward::AnnounceRewardsChanged(world.Holder());
    world.Frame();
    EXPECT_EQ(world.CurrentState(), State::NoRewards);
    EXPECT_EQ(written.count, 1);

    // Announced again unchanged: NoRewards is written again, so its listeners run again.
    Ui::PlayTimeReward::AnnounceRewardsChanged(world.Holder());
    world.Frame();
    EXPECT_EQ(written.count, 2);

    // The last reward unlocked and claimed: everything received.
    world.shared.ReplacePlayTime(3600.0f);
    world.Frame();
    EXPECT_EQ(world.CurrentState(), State::HasRewards);
    world.List()[2].Status = Status::Received;
    Ui::PlayTimeReward::AnnounceRewardsChanged(world.Holder());
    world.Frame();
    EXPECT_EQ(world.CurrentState(), State::AllRewardsReceived);
}

// Within 0.01 of full the bar is never computed again, whatever happens to the list.
TEST(PlayTimeRewardSystems, ProgressFreezesOnceNearlyFull) {
    PlayTimeRewardsWorld world(5000.0f, {600.0f, 1800.0f});
    world.Frame();
    ASSERT_FLOAT_EQ(world.Progress(), 1.0f);
    for (auto& reward : world.List()) reward.Status = Status::CantBeReceived;
    world.shared.ReplacePlayTime(5001.0f);
    world.progress.Execute();
    EXPECT_FLOAT_EQ(world.Progress(), 1.0f);

    PlayTimeRewardsWorld near(100.0f, {600.0f});
    near.Holder().ReplacePlayTimeRewardsProgress(0.991f);
    near.shared.ReplacePlayTime(200.0f);
    near.progress.Execute();
    EXPECT_FLOAT_EQ(near.Progress(), 0.991f);
    // Just outside the margin it is computed again.
    near.Holder().ReplacePlayTimeRewardsProgress(0.989f);
    near.shared.ReplacePlayTime(300.0f);
    near.progress.Execute();
    EXPECT_FLOAT_EQ(near.Progress(), 0.5f);
}

// Without a reward list there is nothing to unlock or fill.
TEST(PlayTimeRewardSystems, NoListLeavesTheContextAlone) {
    SharedContext shared;
    Shared::SharedContextProvider provider(shared);
    Ui::PlayTimeReward::UpdatePlayTimeRewardsStatusSystem status(provider);
    Ui::PlayTimeReward::UpdatePlayTimeRewardsProgressSystem progress(provider);
    shared.SetPlayTime(1000.0f);
    status.Execute();
    progress.Execute();
    EXPECT_FALSE(shared.hasPlayTimeRewards());
    EXPECT_EQ(shared.GetEntities().size(), 1u);
}

struct ProgressCase {
    const char* name;
    float playTime;
    std::vector<std::pair<float, Status>> rewards;
    float progress;
};

// Straight from a list: the fraction is not clamped, and a threshold not above the one before it
// adds nothing for its share rather than dividing by zero.
TEST(PlayTimeRewardSystems, CalculateProgressTable) {
    const Status locked = Status::CantBeReceived;
    const Status open = Status::CanBeReceived;
    const Status taken = Status::Received;
    const ProgressCase cases[] = {
        {"the worked example", 1200.0f, {{600.0f, open}, {1800.0f, locked}, {3600.0f, locked}}, 0.5f},
        {"received counts as a full share", 0.0f, {{600.0f, taken}, {1800.0f, taken}}, 1.0f},
        {"past a locked threshold, unclamped", 900.0f, {{600.0f, locked}}, 1.5f},
        {"equal thresholds", 900.0f, {{600.0f, open}, {600.0f, locked}, {1200.0f, locked}}, 1.0f / 3.0f},
        {"a lower threshold after", 900.0f, {{600.0f, taken}, {300.0f, locked}}, 0.5f},
        {"a first threshold of 0", 0.0f, {{0.0f, locked}}, 0.0f},
        {"nothing to fill", 900.0f, {}, 0.0f},
    };
    for (const ProgressCase& c : cases) {
        SCOPED_TRACE(c.name);
        SharedContext shared;
        SharedEntity* entity = shared.SetPlayTime(c.playTime);
        std::vector<Ui::PlayTimeReward::PlayTimeReward> rewards;
        for (const auto& [threshold, status] : c.rewards)
            rewards.emplace_back(
                Ui::PlayTimeReward::PlayTimeRewardEntry{threshold, Zelk::Storekeeper::ItemId("Axe"), 1}, status);
        const float progress = UpdatePlayTimeRewardsProgressSystem::CalculateProgress(rewards, *entity);
        EXPECT_TRUE(std::isfinite(progress));
        EXPECT_NEAR(progress, c.progress, 1e-6f);
    }
}

TEST(PlayTimeRewardsDatabase, FindTakesTheListOfThatIdExactly) {
    const auto database =
        Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(nlohmann::json::parse(R"({"PlayTimeRewards":[
        {"ListId":"Start","Rewards":[{"PlayTime":60,"ItemId":"Bandage","ItemCount":2}]},
        {"ListId":"Later","Rewards":[]}]})"),
                                                          "rewards");
    const Ui::PlayTimeReward::PlayTimeRewardsEntry* start = database->Find("Start");
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start, &database->PlayTimeRewards[0]);
    EXPECT_EQ(database->Find("Later"), &database->PlayTimeRewards[1]);
    EXPECT_EQ(database->Find("start"), nullptr);
    EXPECT_EQ(database->Find(""), nullptr);
}

// Find takes the first list of an id: a second one would never be given, so it is refused at load.
TEST(PlayTimeRewardsDatabase, AListIdGivenTwiceIsRefused) {
    try {
        (void)Ui::PlayTimeReward::PlayTimeRewardsDatabase::Read(nlohmann::json::parse(R"({"PlayTimeRewards":[
            {"ListId":"Start","Rewards":[]}, {"ListId":"Later","Rewards":[]}, {"ListId":"Start","Rewards":[]}]})"),
                                                                "rewards");
        ADD_FAILURE() << "no throw";
    } catch (const Platform::DataException& error) {
        EXPECT_STREQ(error.what(), R"(rewards: list [2], field "ListId": duplicate id "Start", first in list [0])");
    }
}

} // namespace

} // namespace PlayTimeRewardsTest
} // namespace RewardsTests
