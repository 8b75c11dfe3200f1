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

// What `Within` gave, put in rank order; the ranks must rise along the group's order.
std::vector<GameEntity*> ByRank(std::vector<EntityGrid::Hit> hits) {
    std::sort(hits.begin(), hits.end(),
              [](const EntityGrid::Hit& a, const EntityGrid::Hit& b) { return a.rank < b.rank; });
    std::vector<GameEntity*> entities;
    for (const EntityGrid::Hit& hit : hits) entities.push_back(hit.entity);
    return entities;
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
        std::vector<EntityGrid::Hit> hits;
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
                // Unsorted, but the ranks put them back in group order.
                grid.Within(centre, radius, hits);
                ASSERT_EQ(Names(KeepWithin(ByRank(hits), centre, radius)), Names(expected)) << "round " << round;
                all.Within(centre, radius, hits);
                ASSERT_EQ(Names(KeepWithin(ByRank(hits), centre, radius)), Names(expected)) << "round " << round;
            }
        }
    }
}

// A grid of loud entities, each of loudness radius 1, over a context of its own.
struct LoudPlaces {
    GameEntity& Loud(const Vector3& at) {
        GameEntity& entity = *game.CreateEntity();
        entity.AddPosition(at);
        entity.AddLoudness(1.0f, 1.0f);
        return entity;
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    EntityGrid grid{game, GameMatcher::Loudness()};
};

TEST(EntityGrid, AskedAtAnEdgeCaseItGivesEveryoneItMustAndNothingWithoutAPlace) {
    LoudPlaces places;
    GameContext& game = places.game;
    EntityGrid& grid = places.grid;
    const auto loud = [&](const Vector3& at) -> GameEntity& { return places.Loud(at); };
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

// A crowd packed into a few cells, as a spawner leaves it: steps inside a cell, steps over a cell's
// edge both ways, one leaving and joining again, and a query's circle covering cells whole or in part.
TEST(EntityGrid, ACrowdInAFewCellsIsFoundAsItStepsOverCellEdgesAndComesAndGoes) {
    LoudPlaces places;
    GameContext& game = places.game;
    EntityGrid& grid = places.grid;
    const auto loud = [&](const Vector3& at) -> GameEntity& { return places.Loud(at); };
    // A ring of five at 5 m around the corner of four cells, joined out of the cells' order, and a
    // crowd inside one cell.
    GameEntity& east = loud({5.0f, 0.0f, 0.0f});
    GameEntity& southWest = loud({-3.0f, 0.0f, -4.0f});
    GameEntity& north = loud({0.0f, 0.0f, 5.0f});
    GameEntity& northEast = loud({3.0f, 0.0f, 4.0f});
    GameEntity& west = loud({-5.0f, 0.0f, 0.0f});
    std::vector<GameEntity*> inside;
    for (int i = 0; i < 12; ++i) inside.push_back(&loud({0.5f + 0.25f * static_cast<float>(i), 0.0f, 1.0f}));

    std::vector<EntityGrid::Hit> hits;
    const auto ring = [&](float radius) {
        grid.Within({0, 0, 0}, radius, hits);
        return Names(KeepWithin(ByRank(hits), {0, 0, 0}, radius));
    };
    const auto names = [](std::initializer_list<GameEntity*> entities) { return Names(entities); };
    EXPECT_EQ(ring(5.0f), names({&east, &southWest, &north, &northEast, &west}) + Names(inside));
    EXPECT_EQ(ring(4.99f), Names(inside));

    struct Move {
        std::string name;
        GameEntity* who;
        Vector3 to;
    };
    const std::vector<Move> moves = {
        {"a step inside its cell", &east, {5.5f, 0.0f, 0.5f}},
        {"over the edge at x 4 into the next cell", &east, {3.99f, 0.0f, 0.5f}},
        {"back over the edge", &east, {4.0f, 0.0f, 0.5f}},
        {"over the edge at z 0, below the origin", &east, {4.5f, 0.0f, -0.01f}},
        {"exactly on a corner", &north, {0.0f, 0.0f, 0.0f}},
        {"out of the crowd's cell", inside[3], {-0.5f, 0.0f, -0.5f}},
        {"far off the covered area", inside[4], {1.0e7f, 0.0f, 0.0f}},
        {"back from far off", inside[4], {1.5f, 0.0f, 1.5f}},
    };
    for (const Move& move : moves) {
        SCOPED_TRACE(move.name);
        move.who->ReplacePosition(move.to);
        for (const float radius : {0.0f, 0.3f, 1.0f, 2.0f, 4.0f, 4.5f, 6.0f, 9.0f}) {
            for (const Vector3& centre : {Vector3{0, 0, 0}, Vector3{4.0f, 0, 0.5f}, Vector3{1.5f, 0, 1.5f}}) {
                const std::string expected = Names(Within(game, centre, radius));
                grid.Within(centre, radius, hits);
                ASSERT_EQ(Names(KeepWithin(ByRank(hits), centre, radius)), expected) << radius;
            }
        }
    }

    // One leaving the group and joining again ranks last; one losing its place is not found.
    inside[0]->RemoveLoudness();
    grid.Within({0, 0, 0}, 9.0f, hits);
    EXPECT_EQ(
        std::count_if(hits.begin(), hits.end(), [&](const EntityGrid::Hit& hit) { return hit.entity == inside[0]; }),
        0);
    inside[0]->AddLoudness(1.0f, 1.0f);
    inside[1]->RemovePosition();
    grid.Within({0, 0, 0}, 9.0f, hits);
    const std::vector<GameEntity*> ranked = ByRank(hits);
    ASSERT_FALSE(ranked.empty());
    EXPECT_EQ(ranked.back(), inside[0]);
    EXPECT_EQ(std::find(ranked.begin(), ranked.end(), inside[1]), ranked.end());
    EXPECT_EQ(Names(KeepWithin(ranked, {0, 0, 0}, 9.0f)), Names(Within(game, {0, 0, 0}, 9.0f)));
}

// A query that names the kinds it takes gives, of the members of those kinds, what the walk gives,
// as teams, hostile lists and noise sources come, go and change under it.
TEST(EntityGrid, AQueryOfSomeKindsGivesTheirMembersAsKindsChange) {
    using Ecs::Umpire::ETeam;
    const ETeam teams[] = {ETeam::Player, ETeam::Mutants, ETeam::Survivors};
    const std::vector<ETeam> lists[] = {{ETeam::Player}, {ETeam::Mutants, ETeam::Survivors}, {}};
    // What a sense might ask: the kinds hostile to the player, the noise sources and the mutants,
    // and the kinds with no team.
    struct Filter {
        const char* name;
        bool (*accept)(const EntityGrid::Kind&);
    };
    const Filter filters[] = {
        {"hostile to the player", [](const EntityGrid::Kind& k) { return k.IsHostileTo(ETeam::Player); }},
        {"noise or mutant",
         [](const EntityGrid::Kind& k) { return k.noiseSource || (k.hasTeam && k.team == ETeam::Mutants); }},
        {"no team", [](const EntityGrid::Kind& k) { return !k.hasTeam; }},
    };
    for (int seed : {4, 99}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeededWorld world(seed);
        std::vector<GameEntity*> entities;
        const auto rekind = [&](GameEntity& entity) {
            switch (world.random.Range(0, 7)) {
            case 0:
                entity.ReplaceTeam(teams[world.random.Range(0, 3)]);
                break;
            case 1:
                if (entity.hasTeam()) entity.RemoveTeam();
                break;
            case 2:
                entity.ReplaceHostileTeams(lists[world.random.Range(0, 3)]);
                break;
            case 3:
                if (entity.hasHostileTeams()) entity.RemoveHostileTeams();
                break;
            case 4:
                if (entity.hasNoiseSource())
                    entity.RemoveNoiseSource();
                else
                    entity.AddNoiseSource(0.0f);
                break;
            default:
                break;
            }
        };
        for (int i = 0; i < 40; ++i) {
            entities.push_back(&world.Loud(world.Spot()));
            rekind(*entities.back());
        }
        EntityGrid grid(world.game, GameMatcher::Loudness(), EntityGrid::EWalk::Cells, &Radius);
        for (int i = 0; i < 80; ++i) {
            entities.push_back(&world.Loud(world.Spot()));
            rekind(*entities.back());
        }
        std::vector<EntityGrid::Hit> hits;
        for (int round = 0; round < 25; ++round) {
            world.Shuffle(entities);
            for (GameEntity* entity : entities)
                if (world.random.Range(0, 3) == 0) rekind(*entity);
            for (const Filter& filter : filters) {
                SCOPED_TRACE(filter.name);
                for (int query = 0; query < 10; ++query) {
                    const Vector3 centre = world.Spot();
                    const float radius = world.random.Range(0.0f, 40.0f);
                    std::vector<GameEntity*> expected;
                    for (GameEntity* entity : Within(world.game, centre, radius))
                        if (filter.accept(EntityGrid::Kind::Of(*entity))) expected.push_back(entity);
                    grid.Within(centre, radius, hits, filter.accept);
                    ASSERT_EQ(Names(KeepWithin(ByRank(hits), centre, radius)), Names(expected)) << "round " << round;
                }
            }
        }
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

// A crowd as a spawner leaves it, two sides mixed in a 12 m square, on grids of several cell sizes:
// every query, of every kind or of one side, gives within its radius what a scan over the whole
// group gives, in group order, at the edge cases a crowd meets.
TEST(EntityGrid, ACrowdQueryGivesWhatAScanOfTheGroupGivesOnCellsOfAnySize) {
    using Ecs::Umpire::ETeam;
    const auto anyKind = [](const EntityGrid::Kind&) { return true; };
    const auto mutants = [](const EntityGrid::Kind& k) { return k.hasTeam && k.team == ETeam::Mutants; };
    for (const float cellSize : {4.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE("cells of " + std::to_string(cellSize));
        SeededWorld world(11);
        std::vector<GameEntity*> crowd;
        for (int i = 0; i < 200; ++i) {
            GameEntity& entity = world.Loud({world.random.Range(-6.0f, 6.0f), 0.0f, world.random.Range(-6.0f, 6.0f)});
            entity.AddTeam(i % 2 == 0 ? ETeam::Mutants : ETeam::Bravo);
            crowd.push_back(&entity);
        }
        EntityGrid grid(world.game, GameMatcher::Loudness(), EntityGrid::EWalk::Cells, &Radius, cellSize);
        EntityGrid all(world.game, GameMatcher::Loudness(), EntityGrid::EWalk::All, &Radius, cellSize);
        // Some on cell borders and corners of every grid here.
        crowd[0]->ReplacePosition({4.0f, 0.0f, 2.0f});
        crowd[1]->ReplacePosition({0.0f, 0.0f, 0.0f});
        crowd[2]->ReplacePosition({-2.0f, 0.0f, -4.0f});

        struct Change {
            const char* name;
            void (*apply)(std::vector<GameEntity*>& crowd);
        };
        const Change changes[] = {
            {"as they stand", [](std::vector<GameEntity*>&) {}},
            {"one loses its place", [](std::vector<GameEntity*>& c) { c[10]->RemovePosition(); }},
            {"one leaves the group", [](std::vector<GameEntity*>& c) { c[11]->RemoveLoudness(); }},
            {"one changes side", [](std::vector<GameEntity*>& c) { c[21]->ReplaceTeam(ETeam::Mutants); }},
            {"some are destroyed",
             [](std::vector<GameEntity*>& c) {
                 for (int i : {13, 14, 15}) c[static_cast<std::size_t>(i)]->Destroy();
                 c.erase(c.begin() + 13, c.begin() + 16);
             }},
            {"one steps over a border",
             [](std::vector<GameEntity*>& c) {
                 c[0]->ReplacePosition({3.999f, 0.0f, 2.0f});
             }},
            {"one walks off the covered area",
             [](std::vector<GameEntity*>& c) {
                 c[16]->ReplacePosition({5.0e8f, 0.0f, 0.0f});
             }},
            {"the crowd steps",
             [](std::vector<GameEntity*>& c) {
                 for (std::size_t i = 20; i < c.size(); ++i)
                     c[i]->ReplacePosition(c[i]->position().Vector + Vector3{0.3f, 0.0f, -0.2f});
             }},
            {"the lost place comes back",
             [](std::vector<GameEntity*>& c) {
                 c[10]->AddPosition({1.0f, 0.0f, 1.0f});
             }},
        };
        struct Ask {
            Vector3 centre;
            float radius;
        };
        const Ask asks[] = {
            {{0.0f, 0.0f, 0.0f}, 0.0f},   // radius 0 on a member
            {{4.0f, 0.0f, 2.0f}, 0.0f},   // radius 0 on a border
            {{4.0f, 0.0f, 0.0f}, 1.8f},   // a damage range centred on a border
            {{-2.0f, 0.0f, -4.0f}, 2.0f}, // a circle reaching cell edges exactly
            {{1.3f, 0.0f, -0.7f}, 3.7f},  // cut cells all round
            {{0.0f, 0.0f, 0.0f}, 12.0f},  // a sight that takes the whole crowd
            {{30.0f, 0.0f, 30.0f}, 1.0f}, // where nobody stands
            {{5.0e8f, 0.0f, 0.0f}, 1.0f}, // off the covered area
        };
        std::vector<EntityGrid::Hit> hits;
        for (const Change& change : changes) {
            SCOPED_TRACE(change.name);
            change.apply(crowd);
            for (const Ask& ask : asks) {
                SCOPED_TRACE("radius " + std::to_string(ask.radius) + " at " + std::to_string(ask.centre.x) + ", " +
                             std::to_string(ask.centre.z));
                const std::vector<GameEntity*> everyone = Within(world.game, ask.centre, ask.radius);
                std::vector<GameEntity*> ofMutants;
                for (GameEntity* entity : everyone)
                    if (mutants(EntityGrid::Kind::Of(*entity))) ofMutants.push_back(entity);
                for (EntityGrid* walk : {&grid, &all}) {
                    walk->Within(ask.centre, ask.radius, hits, anyKind);
                    ASSERT_EQ(Names(KeepWithin(ByRank(hits), ask.centre, ask.radius)), Names(everyone));
                    walk->Within(ask.centre, ask.radius, hits, mutants);
                    // Only the side asked for, on either walk: callers do not test it again.
                    for (const EntityGrid::Hit& hit : hits) ASSERT_TRUE(mutants(EntityGrid::Kind::Of(*hit.entity)));
                    ASSERT_EQ(Names(KeepWithin(ByRank(hits), ask.centre, ask.radius)), Names(ofMutants));
                }
            }
        }
    }
}
