// The time-of-day panel's feed: the clock's game time reaches the presenter truncated to whole
// seconds, with the fraction of the day, and only once it changes.

#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ui/hud/timeofday/TimeOfDayPanelPresenter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace TimeOfDayPanelTest {

using Ui::TimeOfDay::TimeOfDayPanelPresenter;
using Ui::TimeOfDay::Systems::ChangeGameTimeSystem;

struct GameTimeFeed : ::testing::Test {
    GameTimeFeed() {
        clock.AddGlobalTime(0.0f);
        clock.AddGameTime(0.0f);
        clock.AddTimeOfDayProgress(0.0f);
        presenter.GameTime.Subscribe(Dudero::Delegate<void(const std::int32_t&)>::Of(
                                         shown, [this](const std::int32_t& value) { shown.push_back(value); }),
                                     false);
    }

    SharedContext shared;
    Shared::SharedContextProvider provider{shared};
    SharedEntity& clock = *shared.CreateEntity();
    TimeOfDayPanelPresenter presenter;
    ChangeGameTimeSystem system{{presenter}, provider};
    std::vector<std::int32_t> shown;
};

TEST_F(GameTimeFeed, TheSecondsAreTruncatedAndShownOnlyAfterAChange) {
    EXPECT_TRUE(shown.empty());
    clock.ReplaceTimeOfDayProgress(45296.7f / 86400.0f);
    clock.ReplaceGameTime(45296.7f);
    system.Execute();
    ASSERT_EQ(shown, std::vector<std::int32_t>{45296});
    EXPECT_FLOAT_EQ(presenter.Progress.Value(), 45296.7f / 86400.0f);

    presenter.Dispose();
    EXPECT_EQ(presenter.GameTime.Value(), 0);
    EXPECT_EQ(presenter.GameTime.ListenerCount(), 0u);
}

TEST_F(GameTimeFeed, AnEntityWithoutTheClockIsLeftAlone) {
    system.Execute(); // the clock's own start
    shown.clear();
    SharedEntity& other = *shared.CreateEntity();
    other.AddGameTime(100.0f);
    system.Execute();
    EXPECT_TRUE(shown.empty());
}

} // namespace TimeOfDayPanelTest
