// The enemy finder through the grid of creatures against the walk over all of them: on seeded crowds
// that move, die, change sides and come and go, behind a wall, every agent's list of targets is the
// same, in the same order.

#include "FinderWorld.h"

#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace DetectionTests {
namespace {

using Ecs::Games::EntityGrid;

std::string Text(const std::vector<InstanceId>& ids) {
    std::string text;
    for (const InstanceId id : ids) text += std::to_string(static_cast<int>(id)) + " ";
    return text;
}

struct Crowd : FinderWorld {
    explicit Crowd(int seed) : random(seed) { physics.Wall("Wall", {-3.0f, 0, 1.0f}, {3.0f, 0, 1.0f}); }

    Vector3 Spot() { return {random.Range(-9.0f, 9.0f), random.Range(-0.5f, 0.5f), random.Range(-9.0f, 9.0f)}; }
    ETeam Team() {
        static const ETeam teams[] = {ETeam::Player, ETeam::Mutants, ETeam::Bravo, ETeam::Unselectable};
        return teams[random.Range(0, 4)];
    }

    void Populate() {
        for (int i = 0; i < 50; ++i) crowd.push_back(&Creature(10 + i, Spot(), Team(), {Team()}));
    }
    void Shuffle() {
        for (GameEntity* creature : crowd) {
            switch (random.Range(0, 10)) {
            case 0:
                if (creature->hasTeam())
                    creature->RemoveTeam();
                else
                    creature->AddTeam(Team());
                break;
            case 1:
                creature->isDead(!creature->isDead());
                break;
            case 2:
                if (creature->hasPosition())
                    creature->RemovePosition();
                else
                    creature->AddPosition(Spot());
                break;
            default:
                if (creature->hasPosition())
                    creature->ReplacePosition(creature->position().Vector +
                                              Vector3{random.Range(-1.5f, 1.5f), 0.0f, random.Range(-1.5f, 1.5f)});
                break;
            }
        }
    }

    Platform::Engine::SeededRandom random;
    std::vector<GameEntity*> crowd;
    Ecs::Games::FindEnemiesProcessor walk{
        Platform::Di::byHand, {game, physics.Physics(), physics.Physics().Layers()}, EntityGrid::EWalk::All};
};

TEST(FindEnemiesGrid, EveryAgentFindsWhatTheWalkOverAllCreaturesFinds) {
    for (int seed : {2, 13, 77}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Crowd world(seed);
        world.Populate();
        std::size_t found = 0;
        for (int round = 0; round < 25; ++round) {
            world.Shuffle();
            for (GameEntity* agent : world.crowd) {
                if (!agent->hasPosition()) continue;
                world.finder.Execute(*agent);
                const std::string byGrid = agent->hasAttackTargetsInRadius() ? Text(world.Listed(*agent)) : "";
                world.walk.Execute(*agent);
                const std::string byWalk = agent->hasAttackTargetsInRadius() ? Text(world.Listed(*agent)) : "";
                ASSERT_EQ(byGrid, byWalk) << "round " << round << ", agent " << static_cast<int>(agent->id().Value);
                found += byWalk.size();
            }
        }
        // The crowd is close enough for the comparison to mean something.
        EXPECT_GT(found, 500u);
    }
}

// Enemies at one distance keep the team group's order, whichever cells they stand in: a ring about
// the corner of four cells, joined out of the cells' order; one leaves the team and comes back
// (last now), one steps over a cell's edge onto another spot of the ring.
TEST(FindEnemiesGrid, EnemiesAtOneDistanceAreListedInGroupOrderAcrossCells) {
    FinderWorld world;
    GameEntity& agent = world.Creature(1, {0, 0, 0}, ETeam::Player, {ETeam::Mutants});
    std::vector<GameEntity*> ring;
    for (const Vector3& at : {Vector3{3, 0, 0}, Vector3{0, 0, -3}, Vector3{-3, 0, 0}, Vector3{0, 0, 3}})
        ring.push_back(&world.Creature(10 + static_cast<int>(ring.size()), at));
    // The agent's friends, out of reach: more members than cells under its circle, so the grid
    // answers from its cells.
    for (int i = 0; i < 12; ++i) world.Creature(100 + i, {-20.0f + static_cast<float>(i), 0, -20.0f}, ETeam::Player);
    Ecs::Games::FindEnemiesProcessor walk{Platform::Di::byHand,
                                          {world.game, world.physics.Physics(), world.physics.Physics().Layers()},
                                          EntityGrid::EWalk::All};
    struct Step {
        std::string name;
        std::function<void()> change;
        std::string expected;
    };
    const std::vector<Step> steps = {
        {"as they joined", [] {}, "10 11 12 13 "},
        {"one out of the team and back",
         [&] {
             ring[0]->RemoveTeam();
             ring[0]->AddTeam(ETeam::Mutants);
         },
         "11 12 13 10 "},
        {"one over a cell's edge to another spot of the ring",
         [&] {
             ring[2]->ReplacePosition({0, 0, -3});
         },
         "11 12 13 10 "},
        {"one a step nearer",
         [&] {
             ring[3]->ReplacePosition({0, 0, 2.5f});
         },
         "13 11 12 10 "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        world.finder.Execute(agent);
        EXPECT_EQ(Text(world.Listed(agent)), step.expected);
        walk.Execute(agent);
        EXPECT_EQ(Text(world.Listed(agent)), step.expected);
    }
}

} // namespace
} // namespace DetectionTests
