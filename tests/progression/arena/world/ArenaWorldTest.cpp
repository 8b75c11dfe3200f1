// The arena's model as a new game builds it in a gameplay scene, over the shipped arena table and
// trade items: a new player fights level 0's first batch twice, then its tokens raise the level.

#include "economy/store/keys/IInventory.h"
#include "economy/store/keys/TradeKeys.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/engine/FrameLoop.h"
#include "progression/arena/ArenaModel.h"
#include "progression/arena/IArenaDatabase.h"
#include "support/startup/BootedProject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct ArenaInTheCity : Support::Startup::BootedProject {
    Platform::Di::Container* EnterCity() {
        if (!RunUntilCurrent(SceneOf("Location.City"))) {
            ADD_FAILURE() << "the City did not load";
            return nullptr;
        }
        engine.loop.RunFrames(3);
        return ManagerContainer();
    }
};

TEST_F(ArenaInTheCity, WinsRotateTheFirstLevelsBatchesUntilItsTokensRaiseTheLevel) {
    Platform::Di::Container* city = EnterCity();
    ASSERT_NE(city, nullptr);
    auto& model = city->Resolve<Ui::Arena::ArenaModel>();
    auto& inventory = city->Resolve<Trade::IInventory>();
    auto& shared = city->Resolve<SharedContext>();
    const auto& database = city->Resolve<Ui::Arena::IArenaDatabase>();
    ASSERT_EQ(database.Levels().size(), 3u);

    const std::int32_t coins = inventory.Count(Trade::TradeItemIdKeys::Coins);
    EXPECT_EQ(shared.arena().Level, 0);
    EXPECT_EQ(model.GetCurrentBatch().Id.Value(), "Arena.Batch.Walkers");
    Platform::LogCapture log;
    model.BeginBattle();
    model.RewardForWinning();
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::ArenaTokens), 6);
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::Coins), coins + 20);
    EXPECT_EQ(shared.arena().CurrentBatch.Value(), "Arena.Batch.Walkers");

    // 12 tokens pay level 0's 10: level 1 fights its first batch, and level 0's reward waits.
    model.RewardForWinning();
    EXPECT_EQ(shared.arena().Level, 1);
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::ArenaTokens), 2);
    EXPECT_EQ(shared.arena().RewardsAvailable, (std::vector<std::int32_t>{0}));
    EXPECT_EQ(model.GetCurrentBatch().Id.Value(), "Arena.Batch.Wolves");

    // The wolves pay a bandage too, which the player is handed; the next fight is the next batch.
    model.RewardForWinning();
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::ArenaTokens), 12);
    EXPECT_EQ(shared.arena().CurrentBatch.Value(), "Arena.Batch.Walkers");
    model.PunishForLose();
    EXPECT_EQ(inventory.Count(Trade::TradeItemIdKeys::ArenaTokens), 9) << "half of the walkers' 6";
    EXPECT_EQ(log.Count(Platform::ELogLevel::Error), 0u);
}

} // namespace
