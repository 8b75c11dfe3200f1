// Named deadlines and counts on a character's sheet and in the project's Shared context: truncated
// seconds, the equal-to-now rule, deletes that do not replace, and shared end times read back exactly.

#include "items/entities/timers/Timers.h"
#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "support/core/StillClock.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Storekeeper::Counters;
using Storekeeper::Timers;

// Time stands at 1000 and moves only when a test assigns the clock. The clock, the contexts and
// the provider are declared before the timers because members are initialised in declaration order
// and the timers are built from them.
struct TimersScene : ::testing::Test {
    TimersScene() {
        // Member initialisers run before this body, so the character already exists here, still
        // without components.
        umpire.InitializeEntityIndices();
        shared.InitializeEntityIndices();
        clock.now = 1000;
    }

    // Counts the replaces of any Timers component from now on.
    void WatchTimers() {
        // Only updates after the subscription are counted, so a test has to call this before the
        // sets it wants to see.
        auto& group = umpire.GetGroup(UmpireMatcher::Timers());
        (void)group.OnEntityUpdated.Subscribe([this](auto&&...) { ++replaced; });
    }

    CoreTests::StillClock clock;
    UmpireContext umpire;
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    Timers timers{clock, umpire, provider};
    UmpireEntity& character = *umpire.CreateEntity();
    int replaced = 0;
};

// 2.9 seconds become 2, so the end is 1000 + 2 = 1002. Both comparisons are strict: at 1002 the
// timer is neither active nor ended, and a caller can't take "not active" to mean "ended".
TEST_F(TimersScene, SecondsAreTruncatedAndAnEndEqualToNowIsNeitherActiveNorEnded) {
    timers.SetTimer(character, Timers::FearCooldown, 2.9F);
    EXPECT_EQ(timers.GetTimer(character, Timers::FearCooldown), 1002);

    struct Case {
        std::int64_t now;
        bool active;
        bool ended;
    };
    for (const Case& c : {Case{1001, true, false}, Case{1002, false, false}, Case{1003, false, true}}) {
        SCOPED_TRACE(c.now);
        clock.now = c.now;
        EXPECT_EQ(timers.TimerIsActive(character, Timers::FearCooldown), c.active);
        EXPECT_EQ(timers.TimerIsEnded(character, Timers::FearCooldown), c.ended);
    }
}

// A missing name can't be judged by its zero alone, since zero lies before now and would count as
// ended. It is asked first on a character with no timers and then beside another name.
TEST_F(TimersScene, ANameNeverSetReadsAsZeroAndIsNeitherActiveNorEnded) {
    EXPECT_EQ(timers.GetTimer(character, "Never"), 0);
    EXPECT_FALSE(timers.TimerIsActive(character, "Never"));
    EXPECT_FALSE(timers.TimerIsEnded(character, "Never"));
    timers.SetTimer(character, Timers::StealthCooldown, 5.0F);
    EXPECT_FALSE(timers.TimerIsActive(character, "Never"));
    EXPECT_FALSE(timers.TimerIsEnded(character, "Never"));
}

TEST_F(TimersScene, SettingReplacesTheComponentAndDeletingAnAbsentNameDoesNot) {
    WatchTimers();
    timers.SetTimer(character, Timers::AdrenalineRush, 10.0F);
    timers.SetTimer(character, Timers::AdrenalineRushCooldown, 20.0F);
    // The first set adds the component; the second replaces it.
    const int afterSets = replaced;
    EXPECT_EQ(afterSets, 2);

    // Deleting a name that isn't there must not replace the component, or watchers of the group
    // would be woken for nothing.
    timers.DeleteTimer(character, "Absent");
    EXPECT_EQ(replaced, afterSets);
    EXPECT_EQ(character.timers().Dictionary.Count(), 2u);

    timers.DeleteTimer(character, Timers::AdrenalineRush);
    EXPECT_EQ(replaced, afterSets + 1);
    EXPECT_EQ(timers.GetTimer(character, Timers::AdrenalineRush), 0);
    EXPECT_EQ(timers.GetTimer(character, Timers::AdrenalineRushCooldown), 1020);

    // On a character without the component, a delete must not create an empty one.
    UmpireEntity& bare = *umpire.CreateEntity();
    timers.DeleteTimer(bare, "Absent");
    EXPECT_FALSE(bare.hasTimers());
}

TEST_F(TimersScene, SharedTimersReadBackTheStoredEndTimeExactly) {
    // Near today's Unix times a 32-bit float is off by up to a minute.
    clock.now = 1'767'000'001;
    EXPECT_EQ(timers.GetSharedTimer(Timers::FreeReviveBuffCooldown), 0.0);
    EXPECT_FALSE(timers.SharedTimerIsActive(Timers::FreeReviveBuffCooldown));

    // 3.7 is truncated to 3, which gives 1'767'000'004. Floats are 128 apart at this size, so this
    // end and the later 1'767'000'011 would both read as 1'767'000'064 if stored as floats.
    timers.SetSharedTimer(Timers::FreeReviveBuffCooldown, 3.7F);
    EXPECT_EQ(timers.GetSharedTimer(Timers::FreeReviveBuffCooldown), 1'767'000'004.0);
    SharedEntity* entity = GetEntityWithName(shared, Timers::FreeReviveBuffCooldown);
    ASSERT_NE(entity, nullptr);
    EXPECT_EQ(entity->timestamp().Value, 1'767'000'004.0);

    // The same entity is reused for the name.
    timers.SetSharedTimer(Timers::FreeReviveBuffCooldown, 10.0F);
    EXPECT_EQ(GetEntityWithName(shared, Timers::FreeReviveBuffCooldown), entity);
    // The new end counts from now, 001 + 10 = 011, and not from the earlier end at 004.
    EXPECT_EQ(timers.GetSharedTimer(Timers::FreeReviveBuffCooldown), 1'767'000'011.0);

    struct Case {
        std::int64_t now;
        bool active;
    };
    // The same strict rule as on the sheet: a shared timer is no longer active in the second it
    // ends.
    for (const Case& c : {Case{1'767'000'010, true}, Case{1'767'000'011, false}, Case{1'767'000'012, false}}) {
        SCOPED_TRACE(c.now);
        clock.now = c.now;
        EXPECT_EQ(timers.SharedTimerIsActive(Timers::FreeReviveBuffCooldown), c.active);
    }
}

TEST_F(TimersScene, AHugeDurationSaturatesInsteadOfWrappingIntoThePast) {
    // The value fits a float but is far beyond a 64-bit integer, and converting it unchecked is
    // undefined in C++. It has to be limited before the conversion, and the sum with now must not
    // overflow either.
    timers.SetTimer(character, Timers::FearCooldown, 3.0e38F);
    EXPECT_TRUE(timers.TimerIsActive(character, Timers::FearCooldown));
}

TEST(CountersTest, NewNamesStartAtTheCountAndExistingOnesAddUp) {
    UmpireContext umpire;
    UmpireEntity& character = *umpire.CreateEntity();
    EXPECT_EQ(Counters::GetCounter(character, "Hits"), 0);

    Counters::IncreaseCounter(character, "One", 1);
    Counters::IncreaseCounter(character, "Three", 3);
    Counters::IncreaseCounter(character, "Five", 5);
    // The second increase adds to the stored count, 5 + 2 = 7, and leaves the other names alone.
    Counters::IncreaseCounter(character, "Five", 2);
    EXPECT_EQ(Counters::GetCounter(character, "One"), 1);
    EXPECT_EQ(Counters::GetCounter(character, "Three"), 3);
    EXPECT_EQ(Counters::GetCounter(character, "Five"), 7);
    EXPECT_EQ(Counters::GetCounter(character, "Hits"), 0);
}

} // namespace
