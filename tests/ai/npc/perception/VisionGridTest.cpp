// Sight through the grid of seeable creatures against the walk over all of them: on seeded crowds
// that move, turn, die, change sides and come and go, behind walls and across two islands, every
// seer's list is the same, entry by entry and in the same order.

#include "PerceptionWorld.h"
#include "ai/npc/perception/NpcVisionSystem.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace VisionGridTest {
namespace {

using namespace PerceptionTests;
using Ecs::Games::EntityGrid;
using Ecs::Games::LastKnown;
using Ecs::Npc::NpcVisionSystem;

struct Crowd : PerceptionWorld {
    explicit Crowd(int seed) : random(seed) {
        physics.Wall("WallA", {-5.0f, 0, -2.0f}, {5.0f, 0, -2.0f});
        physics.Wall("WallB", {3.0f, 0, 3.0f}, {3.0f, 0, 12.0f});
    }

    Vector3 Spot() {
        switch (random.Range(0, 8)) {
        case 0:
            return {random.Range(21.0f, 25.0f), 0.0f, random.Range(-2.0f, 2.0f)};
        case 1:
            return {random.Range(-15.0f, 15.0f), random.Range(1.5f, 3.0f), random.Range(-15.0f, 15.0f)};
        default:
            return {random.Range(-15.0f, 15.0f), 0.0f, random.Range(-15.0f, 15.0f)};
        }
    }
    ETeam Team() {
        static const ETeam teams[] = {ETeam::Player, ETeam::Mutants, ETeam::Bravo, ETeam::Unselectable};
        return teams[random.Range(0, 4)];
    }

    void Populate() {
        for (int i = 0; i < 60; ++i) {
            GameEntity& seer = Seer(100 + i, Spot(), static_cast<float>(random.Range(0, 360)),
                                    random.Range(30.0f, 200.0f), random.Range(3.0f, 14.0f));
            seer.ReplaceTeam(Team());
            seer.ReplaceHostileTeams({Team()});
            seer.ReplaceVisibility(random.Range(0.1f, 1.0f));
            crowd.push_back(&seer);
        }
        // Seen but not seeing.
        for (int i = 0; i < 20; ++i) crowd.push_back(&Creature(200 + i, Spot(), 0.0f, Team(), {Team()}));
    }

    void Shuffle() {
        for (GameEntity* creature : crowd) {
            switch (random.Range(0, 14)) {
            case 0: // hides, or shows itself again (at the group's end)
                if (creature->hasVisibility())
                    creature->RemoveVisibility();
                else
                    creature->AddVisibility(0.5f);
                break;
            case 1:
                creature->isDead(!creature->isDead());
                break;
            case 2:
                creature->ReplaceTeam(Team());
                break;
            case 3:
                if (creature->hasPosition())
                    creature->RemovePosition();
                else
                    creature->AddPosition(Spot());
                break;
            case 4:
                creature->ReplaceRotation(static_cast<float>(random.Range(0, 360)));
                break;
            default:
                if (creature->hasPosition())
                    creature->ReplacePosition(random.Range(0, 5) == 0 ? Spot()
                                                                      : creature->position().Vector +
                                                                            Vector3{random.Range(-2.0f, 2.0f), 0.0f,
                                                                                    random.Range(-2.0f, 2.0f)});
                break;
            }
        }
    }

    std::map<int, std::string> Lists() {
        std::map<int, std::string> lists;
        for (GameEntity* seer : game.GetGroup(GameMatcher::VisionList())) {
            std::string& text = lists[seer->id().Value];
            for (const LastKnown& entry : seer->visionList().List) {
                text += std::to_string(static_cast<int>(entry.Id)) + ":" + std::to_string(entry.Significance) + "@" +
                        std::to_string(entry.Position.x) + "," + std::to_string(entry.Position.z) + " ";
            }
        }
        return lists;
    }

    Platform::Engine::SeededRandom random;
    std::vector<GameEntity*> crowd;
    NpcVisionSystem byGrid{{game, time, active, physics.Physics(), physics.Physics().Layers()}};
    NpcVisionSystem byWalk{Platform::Di::byHand,
                           {game, time, active, physics.Physics(), physics.Physics().Layers()},
                           EntityGrid::EWalk::All};
};

TEST(VisionGrid, EverySeerSeesWhatTheWalkOverAllCreaturesSees) {
    for (int seed : {5, 17, 404}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Crowd crowd(seed);
        crowd.Populate();
        std::size_t seen = 0;
        for (int round = 0; round < 25; ++round) {
            crowd.Shuffle();
            crowd.byGrid.Execute();
            const std::map<int, std::string> byGrid = crowd.Lists();
            crowd.byWalk.Execute();
            const std::map<int, std::string> byWalk = crowd.Lists();
            ASSERT_EQ(byGrid, byWalk) << "round " << round;
            for (const auto& [id, text] : byWalk) seen += text.size();
        }
        // The crowd is close enough for the comparison to mean something.
        EXPECT_GT(seen, 2000u);
    }
}

// Creatures at one distance are listed in the order they became seeable, whichever cells they stand
// in: an arc ahead of a seer at the corner of four cells, joined out of the cells' order, one of
// them hidden and shown again (last now), one stepping over a cell's edge onto another spot of the
// arc.
TEST(VisionGrid, CreaturesAtOneDistanceAreListedInGroupOrderAcrossCells) {
    PerceptionWorld world;
    GameEntity& seer = world.Seer(1, {0, 0, 0}, 0.0f, 170.0f, 6.0f);
    seer.ReplaceTeam(ETeam::Player);
    seer.ReplaceHostileTeams({ETeam::Mutants});
    const std::vector<Vector3> arc = {{4, 0, 3}, {-3, 0, 4}, {0, 0, 5}, {3, 0, 4}, {-4, 0, 3}};
    std::vector<GameEntity*> creatures;
    for (std::size_t i = 0; i < arc.size(); ++i) creatures.push_back(&world.Creature(10 + static_cast<int>(i), arc[i]));
    // The seer's friends, out of its range: more members than cells under its circle, so the grid
    // answers from its cells.
    for (int i = 0; i < 24; ++i)
        world.Creature(100 + i, {-20.0f + static_cast<float>(i), 0, -20.0f}, 0.0f, ETeam::Player, {});
    NpcVisionSystem byGrid{
        {world.game, world.time, world.active, world.physics.Physics(), world.physics.Physics().Layers()}};
    NpcVisionSystem byWalk{
        Platform::Di::byHand,
        {world.game, world.time, world.active, world.physics.Physics(), world.physics.Physics().Layers()},
        EntityGrid::EWalk::All};
    const auto ids = [&] {
        std::string text;
        for (const LastKnown& entry : seer.visionList().List) text += std::to_string(static_cast<int>(entry.Id)) + " ";
        return text;
    };
    struct Step {
        std::string name;
        std::function<void()> change;
        std::string expected;
    };
    const std::vector<Step> steps = {
        {"as they joined", [] {}, "10 11 12 13 14 "},
        {"one hidden and shown again",
         [&] {
             creatures[0]->RemoveVisibility();
             creatures[0]->AddVisibility(0.7f);
         },
         "11 12 13 14 10 "},
        {"one over a cell's edge to another spot of the arc",
         [&] {
             creatures[3]->ReplacePosition({4, 0, 3});
         },
         "11 12 13 14 10 "},
        {"one a step nearer",
         [&] {
             creatures[4]->ReplacePosition({-4, 0, 2.5f});
         },
         "14 11 12 13 10 "},
        // Its distance is no number: the others are sorted around it as it stands in group order.
        {"one at a place that is no number",
         [&] {
             creatures[1]->ReplacePosition({std::nanf(""), 0, 4});
         },
         "11 14 12 13 10 "},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        byGrid.Execute();
        const std::string grid = ids();
        byWalk.Execute();
        EXPECT_EQ(grid, step.expected);
        EXPECT_EQ(ids(), step.expected);
    }
}

} // namespace

} // namespace VisionGridTest
