// The grid's storage once its members have joined: a crowd that walks on to cells it never stood
// in takes the cell lists it left behind, so its steps allocate nothing.

#include "creatures/EntityGrid.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ecs::Games::EntityGrid;
using Platform::Vector3;

struct Crowd {
    // `count` members in a tight block at the corner of a large area, which the grid covers at once.
    explicit Crowd(int count) {
        GameEntity& far = *game.CreateEntity();
        far.AddPosition(Vector3{400.0f, 0.0f, 400.0f});
        far.AddLoudness(1.0f, 1.0f);
        for (int i = 0; i < count; ++i) {
            GameEntity& member = *game.CreateEntity();
            member.AddPosition(At(i, 0.0f));
            member.AddLoudness(1.0f, 1.0f);
            members.push_back(&member);
        }
    }
    // Packed a few to a cell, the block moved `along` metres on both axes.
    static Vector3 At(int i, float along) {
        return {along + static_cast<float>(i % 5) * 1.5f, 0.0f, along + static_cast<float>(i / 5) * 1.5f};
    }
    void Walk(float along) {
        for (std::size_t i = 0; i < members.size(); ++i) members[i]->ReplacePosition(At(static_cast<int>(i), along));
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    EntityGrid grid{game, GameMatcher::Loudness()};
    std::vector<GameEntity*> members;
};

TEST(EntityGridAllocation, ACrowdWalkingOnToNewCellsAllocatesNothing) {
    Crowd crowd(40);
    std::vector<EntityGrid::Hit> hits;
    hits.reserve(64);
    // A first walk over a stretch: every list the crowd needs at once is made.
    for (float along = 0.0f; along < 40.0f; along += 0.5f) crowd.Walk(along);
    std::size_t near = 0;
    {
        const Support::Counting::Scope counted;
        // On over cells none of its members ever stood in.
        for (float along = 60.0f; along < 300.0f; along += 0.5f) {
            crowd.Walk(along);
            crowd.grid.Within(Crowd::At(7, along), 3.0f, hits);
            near += hits.size();
        }
        EXPECT_EQ(counted.Count(), 0u);
    }
    EXPECT_GT(near, 0u);
    // The grid still answers as the walk over the whole group does.
    crowd.grid.Within(Crowd::At(0, 299.5f), 100.0f, hits);
    EXPECT_EQ(hits.size(), crowd.members.size());
}

} // namespace
