// The free crate's cooldown: what a new player finds, the countdown after a claim to the second,
// its end that survives a save in whole seconds, and a claim's goods given after the timer starts.

#include "economy/store/purchase/FreeContainerClaimProcessor.h"

#include "economy/store/products/Prices.h"
#include "economy/store/products/Product.h"
#include "economy/store/purchase/OutcomeFillers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "persistence/saves/records/FeatureJsonProcessors.h"
#include "services/settings/GameSettings.h"
#include "support/core/StillClock.h"
#include "support/persistence/MemoryDataService.h"
#include "support/persistence/saves/NullSaveFacade.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

using TradeImplementation::FreeContainerClaimProcessor;
using TradeImplementation::FreeContainerTimer;

constexpr const char* Key = "FreeContainerSave";

// Remembers what was given, and whether the cooldown had started by then.
struct RecordingFiller final : TradeImplementation::IOutcomeFiller {
    explicit RecordingFiller(SharedContext& shared) : _shared(shared) {}
    void Finalize(const Trade::IProduct& product) override {
        given.push_back(product.Id().Value());
        const SharedEntity* entity = GetEntityWithName(_shared, Key);
        timestampWhenGiven = entity != nullptr && entity->hasTimestamp() ? entity->timestamp().Value : -1.0;
    }
    std::vector<std::string> given;
    double timestampWhenGiven = -1.0;

private:
    SharedContext& _shared;
};

// The project's Shared context with its loader run over a store, and one scene's claim processor.
struct FreeContainer : ::testing::Test {
    FreeContainer() { shared.InitializeEntityIndices(); }

    void StartProject() { Saves::FreeContainerLoadProcessor(data, shared).Initialize(); }
    void Save() {
        Support::Persistence::NullSaveFacade facade;
        Saves::FreeContainerSaveProcessor(facade, data, provider).Save();
    }
    FreeContainerTimer Timer() const { return claim.GetAvailableAndTimer(); }
    SharedEntity* Entity() { return GetEntityWithName(shared, Key); }

    Support::Persistence::MemoryDataService data;
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    CoreTests::StillClock clock;
    GameSettings::MiscellaneousSettings settings{{GameSettings::MiscellaneousSettings::PlatformSpecific{}}};
    RecordingFiller filler{shared};
    FreeContainerClaimProcessor claim{{provider, clock, settings, filler}};
};

TEST_F(FreeContainer, ANewPlayerMayOpenTheCrateAtOnce) {
    StartProject();
    ASSERT_NE(Entity(), nullptr);
    EXPECT_EQ(Entity()->timestamp().Value, 0.0);
    EXPECT_EQ(Timer(), (FreeContainerTimer{true, 0}));
}

TEST_F(FreeContainer, TheCooldownCountsDownToTheSecondAndEndsTheSecondAfter) {
    StartProject();
    claim.StartTimer();
    ASSERT_EQ(settings.FreeChestCooldownDuration(), 1200);
    const std::int64_t start = clock.now;
    const struct {
        std::int64_t after;
        FreeContainerTimer timer;
    } steps[] = {{0, {false, 1200}}, {1, {false, 1199}}, {1200, {false, 0}}, {1201, {true, 0}}, {5000, {true, 0}}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.after);
        clock.now = start + step.after;
        EXPECT_EQ(Timer(), step.timer);
    }
}

TEST_F(FreeContainer, AClaimStartsTheCooldownBeforeTheGoodsAreGiven) {
    StartProject();
    const Trade::Product crate(Trade::ProductId("Pack.Crate.Free"), std::make_shared<Trade::FreePrice>(),
                               Trade::Outcome{}, Trade::Discount{});
    claim.Claim(crate);
    EXPECT_EQ(filler.given, (std::vector<std::string>{"Pack.Crate.Free"}));
    EXPECT_EQ(filler.timestampWhenGiven, static_cast<double>(clock.now + 1200));
    EXPECT_EQ(Timer(), (FreeContainerTimer{false, 1200}));
}

TEST_F(FreeContainer, TheSavedEndLosesItsFractionAndIsReadBackAtTheNextStart) {
    StartProject();
    Entity()->ReplaceTimestamp(static_cast<double>(clock.now) + 10.75);
    EXPECT_EQ(Timer(), (FreeContainerTimer{false, 10}));
    Save();
    EXPECT_EQ(data.GetLong(Key), clock.now + 10);

    // The next run: a fresh Shared context over the same store.
    Entity()->Destroy();
    StartProject();
    ASSERT_NE(Entity(), nullptr);
    EXPECT_EQ(Entity()->timestamp().Value, static_cast<double>(clock.now + 10));
    clock.now += 10;
    EXPECT_EQ(Timer(), (FreeContainerTimer{false, 0}));
}

TEST_F(FreeContainer, AnEntityMadeEarlierInTheRunKeepsItsTimestamp) {
    data.SetLong(Key, 5);
    StartProject();
    claim.StartTimer();
    StartProject();
    EXPECT_EQ(Entity()->timestamp().Value, static_cast<double>(clock.now + 1200));
}

// An end too far off for 32 bits is counted as the most there is, never as a wrapped number.
TEST_F(FreeContainer, SecondsLeftStopAtTheThirtyTwoBitMaximum) {
    StartProject();
    const double far = static_cast<double>(clock.now) + 1e12;
    Entity()->ReplaceTimestamp(far);
    EXPECT_EQ(Timer(), (FreeContainerTimer{false, std::numeric_limits<std::int32_t>::max()}));
}

// Without the project's loader the crate counts as never claimed, and a claim still keeps its
// cooldown where the save finds it.
TEST_F(FreeContainer, WithoutTheLoadersEntityTheCrateIsAvailableAndAClaimMakesIt) {
    EXPECT_EQ(Timer(), (FreeContainerTimer{true, 0}));
    claim.StartTimer();
    ASSERT_NE(Entity(), nullptr);
    EXPECT_EQ(Timer(), (FreeContainerTimer{false, 1200}));
    Save();
    EXPECT_EQ(data.GetLong(Key), clock.now + 1200);
}

} // namespace
