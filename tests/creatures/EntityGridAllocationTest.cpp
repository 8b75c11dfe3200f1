// The grid of Game entities allocates nothing as its members walk into cells no one stood in
// before, and as they are asked for, once they have joined.

#include "creatures/EntityGrid.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/SeededRandom.h"
#include "support/core/CountingScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ecs::Games::EntityGrid;
using Platform::Vector3;

TEST(EntityGridAllocation, ACrowdWalkingOntoNewCellsAllocatesNothing) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    Platform::Engine::SeededRandom random{5};
    EntityGrid grid(game, GameMatcher::Position());
    // A crowd in a 12 m square, as a spawner leaves it: many to a cell.
    std::vector<GameEntity*> crowd;
    for (int i = 0; i < 100; ++i) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition({random.Range(0.0f, 12.0f), 0.0f, random.Range(0.0f, 12.0f)});
        crowd.push_back(&entity);
    }
    std::vector<EntityGrid::Hit> hits;
    hits.reserve(crowd.size());
    std::size_t found = 0;
    std::size_t allocations = 0;
    {
        const Support::Counting::Scope counted;
        // Each walks its own way out of the crowd over cells none stood in, within the covered
        // area, and back; some steps pile many into one cell, some leave a cell empty.
        for (int step = 0; step < 40; ++step) {
            for (std::size_t i = 0; i < crowd.size(); ++i) {
                const float sign = step < 20 ? 1.0f : -1.0f;
                const Vector3 way{static_cast<float>(i % 7) - 3.0f, 0.0f, static_cast<float>(i % 5) - 2.0f};
                crowd[i]->ReplacePosition(crowd[i]->position().Vector + way * (0.25f * sign));
            }
            for (GameEntity* asker : crowd) {
                grid.Within(asker->position().Vector, 2.0f, hits);
                found += hits.size();
            }
        }
        allocations = counted.Count();
    }
    EXPECT_GT(found, crowd.size()); // each finds itself at least
    EXPECT_EQ(allocations, 0u);
}

} // namespace
