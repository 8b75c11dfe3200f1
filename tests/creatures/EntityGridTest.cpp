// The grid of Game entities: what it gives near a point against the walk over the whole group, on
// seeded worlds where entities join, move, lose and regain their position, leave and come back.

#include "creatures/EntityGrid.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using Ecs::Games::EntityGrid;
using Platform::Vector3;

float Radius(const GameEntity& entity) { return entity.loudness().Radius; }

// What a plain walk takes: members with a position within the radius (in three dimensions, as the
// senses measure), in group order.
std::vector<GameEntity*> Within(GameContext& game, const Vector3& centre, float radius) {
    std::vector<GameEntity*> found;
    for (GameEntity* entity : game.GetGroup(GameMatcher::Loudness())) {
        if (!entity->hasPosition()) continue;
        if ((entity->position().Vector - centre).SqrMagnitude() <= radius * radius) found.push_back(entity);
    }
    return found;
}

std::vector<GameEntity*> KeepWithin(const std::vector<GameEntity*>& near, const Vector3& centre, float radius) {
    std::vector<GameEntity*> kept;
    for (GameEntity* entity : near)
        if ((entity->position().Vector - centre).SqrMagnitude() <= radius * radius) kept.push_back(entity);
    return kept;
}

std::string Names(const std::vector<GameEntity*>& entities) {
    std::string text;
    for (const GameEntity* entity : entities) text += std::to_string(entity->creationIndex()) + " ";
    return text;
}

struct SeededWorld {
    explicit SeededWorld(int seed) : random(seed) {}

    Vector3 Spot() { return {random.Range(-60.0f, 60.0f), random.Range(-1.0f, 1.0f), random.Range(-60.0f, 60.0f)}; }

    GameEntity& Loud(const Vector3& at) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition(at);
        entity.AddLoudness(1.0f, random.Range(0.0f, 3.0f));
        return entity;
    }

    // One round of changes of every kind the game makes.
    void Shuffle(std::vector<GameEntity*>& entities) {
        for (std::size_t i = 0; i < entities.size(); ++i) {
            GameEntity& entity = *entities[i];
            switch (random.Range(0, 12)) {
            case 0: // leaves the group, and may come back at its end
                if (entity.hasLoudness())
                    entity.RemoveLoudness();
                else
                    entity.AddLoudness(1.0f, 1.0f);
                break;
            case 1: // loses or regains its place
                if (entity.hasPosition())
                    entity.RemovePosition();
                else
                    entity.AddPosition(Spot());
                break;
            case 2: // a louder noise: a replace, which keeps its place in the group
                if (entity.hasLoudness()) entity.ReplaceLoudness(2.0f, random.Range(0.0f, 4.0f));
                break;
            case 3: // gone; another takes its turn
                entity.Destroy();
                entities[i] = &Loud(Spot());
                break;
            case 4: // far away, beyond what the grid covers
                if (entity.hasPosition()) entity.ReplacePosition({random.Range(-1.0e6f, 1.0e6f), 0.0f, 3.0e5f});
                break;
            default: // a step
                if (entity.hasPosition())
                    entity.ReplacePosition(entity.position().Vector +
                                           Vector3{random.Range(-3.0f, 3.0f), 0.0f, random.Range(-3.0f, 3.0f)});
                break;
            }
        }
    }

    Platform::Engine::SeededRandom random;
    ::Contexts contexts;
    GameContext& game = contexts.game();
};

TEST(EntityGrid, NearGivesWhatTheWalkGivesInGroupOrderAsTheWorldChanges) {
    for (int seed : {1, 7, 2024}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededWorld world(seed);
        std::vector<GameEntity*> entities;
        // Some joined before the grid is made, the rest after.
        for (int i = 0; i < 60; ++i) entities.push_back(&world.Loud(world.Spot()));
        EntityGrid grid(world.game, GameMatcher::Loudness(), EntityGrid::EWalk::Cells, &Radius);
        EntityGrid all(world.game, GameMatcher::Loudness(), EntityGrid::EWalk::All, &Radius);
        for (int i = 0; i < 140; ++i) entities.push_back(&world.Loud(world.Spot()));
        std::vector<GameEntity*> near;
        for (int round = 0; round < 30; ++round) {
            world.Shuffle(entities);
            for (int query = 0; query < 20; ++query) {
                const Vector3 centre = world.Spot();
                const float radius = world.random.Range(0.0f, 25.0f);
                const std::vector<GameEntity*> expected = Within(world.game, centre, radius);
                grid.Near(centre, radius, near);
                ASSERT_EQ(Names(KeepWithin(near, centre, radius)), Names(expected)) << "round " << round;
                all.Near(centre, radius, near);
                ASSERT_EQ(Names(KeepWithin(near, centre, radius)), Names(expected)) << "round " << round;
            }
        }
    }
}

TEST(EntityGrid, AskedAtAnEdgeCaseItGivesEveryoneItMustAndNothingWithoutAPlace) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    EntityGrid grid(game, GameMatcher::Loudness());
    const auto loud = [&](const Vector3& at) -> GameEntity& {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition(at);
        entity.AddLoudness(1.0f, 1.0f);
        return entity;
    };
    GameEntity& onCellEdge = loud({4.0f, 0.0f, 0.0f});
    GameEntity& exactlyAtRadius = loud({-4.0f, 0.0f, 3.0f}); // 5 m from the origin
    GameEntity& far = loud({1.0e8f, 0.0f, -1.0e8f});
    GameEntity& lost = loud({std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f});
    GameEntity& placeless = *game.CreateEntity();
    placeless.AddLoudness(1.0f, 1.0f);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();

    struct Case {
        std::string name;
        Vector3 centre;
        float radius;
        std::vector<GameEntity*> mustHave;
    };
    const std::vector<Case> cases = {
        {"a radius reaching a cell's edge", {0, 0, 0}, 4.0f, {&onCellEdge}},
        {"exactly at the radius", {0, 0, 0}, 5.0f, {&onCellEdge, &exactlyAtRadius}},
        {"a negative radius counts as its size", {0, 0, 0}, -5.0f, {&onCellEdge, &exactlyAtRadius}},
        {"a radius of 0 on the point", {4, 0, 0}, 0.0f, {&onCellEdge}},
        {"far off the covered area", {1.0e8f, 0, -1.0e8f}, 1.0f, {&far}},
        {"an endless radius", {0, 0, 0}, inf, {&onCellEdge, &exactlyAtRadius, &far, &lost}},
        {"a radius that is no number", {0, 0, 0}, nan, {&onCellEdge, &exactlyAtRadius, &far, &lost}},
        {"a centre that is no number", {nan, 0, 0}, 1.0f, {&onCellEdge, &exactlyAtRadius, &far, &lost}},
    };
    std::vector<GameEntity*> near;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        grid.Near(c.centre, c.radius, near);
        for (GameEntity* entity : c.mustHave)
            EXPECT_NE(std::find(near.begin(), near.end(), entity), near.end()) << entity->creationIndex();
        EXPECT_EQ(std::find(near.begin(), near.end(), &placeless), near.end());
    }
}

TEST(EntityGrid, TheLargestReachIsKeptUntilTheGridStandsEmpty) {
    ::Contexts contexts;
    GameContext& game = contexts.game();
    EntityGrid grid(game, GameMatcher::Loudness(), EntityGrid::EWalk::Cells, &Radius);
    GameEntity& a = *game.CreateEntity();
    a.AddLoudness(1.0f, 2.0f);
    GameEntity& b = *game.CreateEntity();
    b.AddLoudness(1.0f, -3.0f);
    EXPECT_EQ(grid.MaxReach(), 3.0f);
    a.ReplaceLoudness(1.0f, std::numeric_limits<float>::quiet_NaN());
    a.ReplaceLoudness(1.0f, 5.0f);
    EXPECT_EQ(grid.MaxReach(), 5.0f);
    a.RemoveLoudness();
    EXPECT_EQ(grid.MaxReach(), 5.0f); // an upper bound: enough for a query to miss nobody
    b.Destroy();
    EXPECT_EQ(grid.MaxReach(), 0.0f);
}

} // namespace
