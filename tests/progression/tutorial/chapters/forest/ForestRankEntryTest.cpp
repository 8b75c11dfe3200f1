// The Forest's line of the location result screen: a forcing entry of share type whose value, kept
// as its share, is 0 without an active tutorial and at every step of the chapter.

#include "progression/tutorial/chapters/forest/ForestTutorialRangS.h"

#include "ecs/ContextProviders.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using Ecs::Duderos::Tutorial::Forest::ForestTutorialRangS;

// Sets up a shared context with tutorial entities and a ForestTutorialRangS that reads it through
// a provider, then checks what the entry reports. GetValue looks at the context and works the
// number out, while Percent hands back the number from the last GetValue. The order of the two
// calls therefore matters in the tests: a Percent that is to reflect a changed tutorial needs a
// GetValue before it.
struct RankWorld {
    RankWorld() { shared.InitializeEntityIndices(); }

    SharedEntity& Tutorial(int index, bool active) {
        SharedEntity& tutorial = *shared.CreateEntity();
        tutorial.AddTutorial(index, index, "Step", false);
        tutorial.isActive(active);
        return tutorial;
    }

    // Members are built in declaration order: provider takes shared and entry takes provider, so
    // these three must stay in this order.
    SharedContext shared;
    ::Shared::SharedContextProvider provider{shared};
    ForestTutorialRangS entry{{provider}};
};

TEST(ForestRankEntry, IsAForcingShareWithoutAKey) {
    RankWorld world;
    EXPECT_EQ(world.entry.Type(), Saves::ELocationResultParameterType::ForceValue);
    EXPECT_EQ(world.entry.ValueType(), Saves::ELocationResultValue::Percent);
    EXPECT_EQ(world.entry.GetKey(), "");
    EXPECT_EQ(world.entry.Percent(), 0.0f);
}

TEST(ForestRankEntry, ForcesNothingWithoutAnActiveTutorialNorAtTheChaptersSteps) {
    struct Case {
        const char* name;
        std::optional<int> active;
        std::optional<int> inactive;
        float value;
    };
    const std::vector<Case> cases{
        {"no tutorial at all", {}, {}, 0.0f},
        {"a tutorial at 120 that is not active", {}, 120, 0.0f},
        {"the chapter at its first step", 1001, {}, 0.0f},
        {"the chapter at the home button", 1030, {}, 0.0f},
        {"an active tutorial at 120", 120, {}, 1.0f},
    };
    // The index of the active tutorial decides: 1001 and 1030 give 0, 120 gives 1, and 120 without
    // the active flag gives 0. A new world for each case keeps an earlier tutorial or kept value
    // out of the next.
    for (const Case& c : cases) {
        RankWorld world;
        if (c.inactive) world.Tutorial(*c.inactive, false);
        if (c.active) world.Tutorial(*c.active, true);
        EXPECT_EQ(world.entry.GetValue(), c.value) << c.name;
        EXPECT_EQ(world.entry.Percent(), c.value) << c.name;
    }
}

TEST(ForestRankEntry, KeepsTheLastValueItComputed) {
    RankWorld world;
    SharedEntity& tutorial = world.Tutorial(120, true);
    EXPECT_EQ(world.entry.GetValue(), 1.0f);
    tutorial.isActive(false);
    EXPECT_EQ(world.entry.Percent(), 1.0f) << "not read again before the next GetValue";
    EXPECT_EQ(world.entry.GetValue(), 0.0f);
    EXPECT_EQ(world.entry.Percent(), 0.0f);
}

} // namespace
