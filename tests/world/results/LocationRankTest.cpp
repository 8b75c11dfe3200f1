// The rank of a visit: shares to ranks, the first rank of a kind kept, the truncated mean, and the
// leave buttons the result screen may not offer.

#include "ecs/Map/MapContext.h"
#include "ecs/Quest/QuestContext.h"
#include "ecs/Shared/SharedContext.h"
#include "world/results/LocationRankCalculator.h"
#include "world/results/LocationResultBlockers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace {

using Saves::ELocationResultButtonType;
using Saves::ELocationResultParameterType;
using Saves::Location::LocationRankCalculator;

// Each limit belongs to the better rank: 0.61 gives 0, 0.41 gives 1, 0.26 gives 2 and 0.11 gives
// 3, while anything from there down to 0 gives 4. The values just below a limit check that side.
// Negative shares and NaN lie outside these bands and give 0, not 4, and a share above 1 is also
// 0.
TEST(LocationRank, SharesGiveRanksAtTheirLimits) {
    struct Case {
        float share;
        std::int32_t rank;
    };
    const Case cases[] = {
        {1.0f, 0},
        {0.61f, 0},
        {0.6099f, 1},
        {0.41f, 1},
        {0.4099f, 2},
        {0.26f, 2},
        {0.11f, 3},
        {0.1099f, 4},
        {0.0f, 4},
        {-0.5f, 0},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {100.0f, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(LocationRankCalculator::GetRank(c.share), c.rank) << c.share;
}

TEST(LocationRank, LocationRankIsTheTruncatedMean) {
    LocationRankCalculator calculator;
    // With no ranks there is nothing to divide by, so the answer is a plain 0, the same as the
    // best rank.
    EXPECT_EQ(calculator.GetResultRank(), 0) << "no ranks yet";
    calculator.AddRank(ELocationResultParameterType::EnemyKills, 0.9f);       // 0
    calculator.AddRank(ELocationResultParameterType::Stealth, 0.5f);          // 1
    calculator.AddRank(ELocationResultParameterType::LootFound, 0.45f);       // 1
    calculator.AddRank(ELocationResultParameterType::LocationExplored, 0.0f); // 4
    EXPECT_EQ(calculator.GetResultRank(), 1);                                 // 6 / 4
    calculator.Clear();
    EXPECT_EQ(calculator.GetResultRank(), 0);
    // LootFound was ranked before the Clear, yet it is accepted again. The mean is now taken over
    // this one rank, 4 / 1.
    calculator.AddRank(ELocationResultParameterType::LootFound, 0.0f);
    EXPECT_EQ(calculator.GetResultRank(), 4) << "Clear forgets the earlier ranks";
}

// AddRank returns the rank that is kept, not the one the new share would give: 0.9 alone would be
// 0, but the 4 from 0.05 stands.
TEST(LocationRank, FirstRankOfAKindWins) {
    LocationRankCalculator calculator;
    EXPECT_EQ(calculator.AddRank(ELocationResultParameterType::LootFound, 0.05f), 4);
    EXPECT_EQ(calculator.AddRank(ELocationResultParameterType::LootFound, 0.9f), 4);
    // Had the second rank been counted as well, the mean would be (4 + 0) / 2 = 2.
    EXPECT_EQ(calculator.GetResultRank(), 4);
}

// Puts the player at a location that has no map point yet; a test that needs one adds it with
// Point.
struct Blockers : ::testing::Test {
    Blockers() {
        quest.InitializeEntityIndices();
        map.InitializeEntityIndices();
        SharedEntity& player = *shared.CreateEntity();
        player.isPlayer(true);
        player.AddCurrentLocation(Plan::LocationId(std::string("Location.Mall")));
    }
    // The point has the player's location id, which is how a blocker gets from the player to the
    // point's type. The reference lets a test change that type later.
    MapEntity& Point(Ecs::Maps::EMapPointType type) {
        MapEntity& point = *map.CreateEntity();
        point.AddName("Location.Mall");
        point.AddLocation(Plan::LocationId(std::string("Location.Mall")));
        point.AddMapPointType(type);
        return point;
    }

    // The contexts come before the providers, which are built from them.
    QuestContext quest;
    MapContext map;
    SharedContext shared;
    Ecs::Quests::QuestContextProvider questProvider{Platform::Di::byHand, quest};
    ::Shared::SharedContextProvider sharedProvider{shared};
    ::Shared::MapContextProvider mapProvider{Platform::Di::byHand, map};
};

// It is enough that an entity with the id Quest.4 exists; Quest.3 changes nothing. The blocker
// asks the context at each call, so one made before the quest still sees it.
TEST_F(Blockers, MapIsClosedWhileTheStoryQuestExists) {
    Saves::GoToMapButtonBlocker blocker(questProvider);
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::ToMap));
    quest.CreateEntity()->AddQuestId(Ecs::Quests::QuestId("Quest.3"));
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::ToMap));
    quest.CreateEntity()->AddQuestId(Ecs::Quests::QuestId("Quest.4"));
    EXPECT_TRUE(blocker.IsBlock(ELocationResultButtonType::ToMap));
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::ToBase));
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::Stay));
}

// Without a map point staying is refused, so a missing point counts as not being in a raid.
TEST_F(Blockers, StayIsOfferedOnlyInARaid) {
    Saves::StayButtonBlocker blocker(sharedProvider, mapProvider);
    EXPECT_TRUE(blocker.IsBlock(ELocationResultButtonType::Stay)) << "no map point";
    MapEntity& point = Point(Ecs::Maps::EMapPointType::Location);
    EXPECT_TRUE(blocker.IsBlock(ELocationResultButtonType::Stay));
    // The same blocker now gives another answer, so the type is looked up at each call and not
    // kept from the first.
    point.ReplaceMapPointType(Ecs::Maps::EMapPointType::Raid);
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::Stay));
    // Even outside a raid this blocker speaks only for the stay button and leaves the other two
    // alone.
    point.ReplaceMapPointType(Ecs::Maps::EMapPointType::Point);
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::ToMap));
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::ToBase));
}

// Takes no context and does not check for a raid itself, so whoever adds it to the buttons decides
// when it applies.
TEST(RaidBlocker, BlocksOnlyTheMap) {
    Saves::RaidButtonBlocker blocker;
    EXPECT_TRUE(blocker.IsBlock(ELocationResultButtonType::ToMap));
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::ToBase));
    EXPECT_FALSE(blocker.IsBlock(ELocationResultButtonType::Stay));
}

} // namespace
