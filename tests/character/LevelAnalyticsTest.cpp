// The player's level-ups reported as the bar fills, with the milestone levels sent to attribution.

#include "character/Character.h"
#include "character/entities/levels/IncreaseLevelAnalyticsSystem.h"
#include "ecs/Contexts.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"

#include "support/services/analytics/RecordingAnalytics.h"
#include "support/services/analytics/RecordingAttribution.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace LevelAnalyticsTest {

using Ecs::Analytics::IncreaseLevelAnalyticsSystem;
using Ecs::Umpire::Character;

// Runs the level analytics system by hand on a player whose experience is set directly, and
// compares what two recording services received. The player's bar is full at 100, and a full bar
// reports the base level plus one. Some of those levels, such as 5 and 20, also go to attribution.
// No other rule runs here, so the experience and the level stay as the test set them until it
// replaces them.
class LevelAnalytics : public testing::Test {
protected:
    // The player at this level with a bar of 100.
    UmpireEntity& PlayerAt(int level) {
        // The maximum is set only on the effective sheet and the level only on the base sheet, so
        // an expected "20" from level 19 has to come from the base one.
        auto sheet = std::make_shared<Character>();
        sheet->ExperienceMaximum = 100;
        auto base = std::make_shared<Character>();
        base->Level = level;
        UmpireEntity& player = *umpire.CreateEntity();
        player.isPlayer(true);
        player.AddCharacter(sheet);
        player.AddBaseCharacter(base);
        return player;
    }

    ::Contexts contexts;
    // Members are built in the order they are declared: this reference needs contexts above it,
    // and the system below is handed the context and both recorders.
    UmpireContext& umpire = contexts.umpire();
    Support::Analytics::RecordingAnalytics analytics;
    Support::Analytics::RecordingAttribution attribution;
    IncreaseLevelAnalyticsSystem system{{umpire, analytics, attribution}};
};

TEST_F(LevelAnalytics, AFullBarReportsTheNextLevelAndAMilestoneGoesToAttribution) {
    struct Case {
        int level;
        float experience;
        std::vector<std::string> events;
        std::vector<std::string> attributions;
    };
    // Level 19 at exactly 100 already counts as full and gives 20. Level 39 at 99.5 gives nothing,
    // though rounding would have made the bar full.
    const Case cases[] = {
        {19, 100, {"Progress/Player Level=20"}, {"level.count.20"}},
        {20, 130, {"Progress/Player Level=21"}, {}},
        {4, 100, {"Progress/Player Level=5"}, {"level.count.5"}},
        {39, 99.5f, {}, {}},
    };
    UmpireEntity& player = PlayerAt(0);
    // The attribution record keeps growing across the cases, unlike the events, which are cleared.
    // This is the count already checked: after the first case it is 1, so the second case compares
    // an empty tail and the third starts at entry 1.
    std::size_t attributed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        analytics.events.clear();
        auto base = std::make_shared<Character>();
        base->Level = c.level;
        player.ReplaceBaseCharacter(base);
        player.ReplaceExperience(c.experience);
        system.Execute();

        EXPECT_EQ(analytics.events, c.events);
        const std::vector<std::string> sent = attribution.Sent();
        EXPECT_EQ(std::vector<std::string>(sent.begin() + static_cast<std::ptrdiff_t>(attributed), sent.end()),
                  c.attributions);
        attributed = sent.size();
    }
}

// Nothing here spends the experience, so replacing 120 with 125 reports level 20 a second time.
// The other creature shares both sheets and has 500 experience but lacks the player flag, so the
// third run must add nothing.
TEST_F(LevelAnalytics, RepeatsWhileTheBarStaysFullAndIgnoresOtherCreatures) {
    UmpireEntity& player = PlayerAt(19);
    player.AddExperience(120);
    system.Execute();
    player.ReplaceExperience(125);
    system.Execute();

    UmpireEntity& other = *umpire.CreateEntity();
    other.AddCharacter(player.character().Reference);
    other.AddBaseCharacter(player.baseCharacter().Reference);
    other.AddExperience(500);
    system.Execute();

    EXPECT_EQ(analytics.events, (std::vector<std::string>{"Progress/Player Level=20", "Progress/Player Level=20"}));
    EXPECT_EQ(attribution.Sent(), (std::vector<std::string>{"level.count.20", "level.count.20"}));
}

} // namespace LevelAnalyticsTest
