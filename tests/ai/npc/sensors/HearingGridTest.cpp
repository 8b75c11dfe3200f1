// Hearing through the grid of loud entities against the walk over all of them: on seeded crowds
// that move, fall silent, die and come and go, every listener's list is the same, entry by entry and
// in the same order.

#include "SensorsWorld.h"

#include "ecs/Game/GameMatcher.h"
#include "platform/engine/SeededRandom.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SensorsTests {
namespace {

using Ecs::Games::EntityGrid;

std::string Text(const GameEntity& listener) {
    std::string text;
    for (const LastKnown& entry : listener.hearingList().List) {
        text += std::to_string(static_cast<int>(entry.Id)) + ":" + std::to_string(entry.Significance) + "@" +
                std::to_string(entry.Position.x) + "," + std::to_string(entry.Position.z) + " ";
    }
    return text;
}

struct Crowd : SensorsWorld {
    explicit Crowd(int seed) : random(seed) {}

    // Mostly on the floor and the island, some off the mesh and some a floor up or down.
    Vector3 Spot() {
        switch (random.Range(0, 6)) {
        case 0:
            return {random.Range(30.0f, 32.0f), 0.0f, random.Range(30.0f, 32.0f)};
        case 1:
            return {random.Range(-20.0f, 45.0f), random.Range(-4.0f, 4.0f), random.Range(-20.0f, 45.0f)};
        default:
            return {random.Range(0.0f, 12.0f), random.Range(-0.5f, 0.5f), random.Range(0.0f, 4.0f)};
        }
    }
    ETeam Team() {
        static const ETeam teams[] = {ETeam::Player, ETeam::Mutants, ETeam::Bravo, ETeam::Unselectable};
        return teams[random.Range(0, 4)];
    }

    void Populate() {
        for (int i = 0; i < 40; ++i) {
            GameEntity& listener = Listener(next++, Spot(), random.Range(2.0f, 14.0f), {Team(), Team()}, Team());
            listener.ReplaceLoudness(1.0f, random.Range(0.0f, 2.5f));
            if (random.Range(0, 3) == 0) listener.isReactOnlyToHostileNoises(true);
            if (random.Range(0, 4) == 0) Sheet(listener.id().Value).isDead(random.Range(0, 2) == 0);
            listeners.push_back(&listener);
        }
        for (int i = 0; i < 15; ++i) {
            const int id = next++;
            GameEntity& noise = random.Range(0, 2) == 0 ? Noise(id, Spot(), 1.0f, random.Range(0.0f, 3.0f), Team())
                                                        : Noise(id, Spot(), 1.0f, random.Range(0.0f, 3.0f));
            noises.push_back(&noise);
        }
        // A few of the listeners have inspected a noise already.
        for (GameEntity* listener : listeners) {
            if (random.Range(0, 3) == 0)
                listener->inspectedNoiseSources().List.push_back(noises[random.Range(0, 15)]->id().Value);
        }
    }

    void Shuffle() {
        for (GameEntity* listener : listeners) {
            switch (random.Range(0, 10)) {
            case 0: // falls silent, or is heard again (at the group's end)
                if (listener->hasLoudness())
                    listener->RemoveLoudness();
                else
                    listener->AddLoudness(1.0f, random.Range(0.0f, 2.5f));
                break;
            case 1: // turns away from one side or another
                listener->ReplaceTeam(Team());
                break;
            case 2:
                if (listener->hasLoudness()) listener->ReplaceLoudness(2.0f, random.Range(0.0f, 6.0f));
                break;
            default:
                listener->ReplacePosition(random.Range(0, 4) == 0
                                              ? Spot()
                                              : listener->position().Vector + Vector3{random.Range(-2.0f, 2.0f), 0.0f,
                                                                                      random.Range(-2.0f, 2.0f)});
                break;
            }
        }
        // A noise goes and another is made.
        for (GameEntity*& noise : noises) {
            if (random.Range(0, 5) != 0) continue;
            noise->Destroy();
            noise = &Noise(next++, Spot(), 1.0f, random.Range(0.0f, 3.0f));
        }
    }

    Platform::Engine::SeededRandom random;
    int next = 10;
    std::vector<GameEntity*> listeners;
    std::vector<GameEntity*> noises;
    Ecs::Npc::HearingGameCommand walk{
        Platform::Di::byHand, {game, umpire, navigation, active, time}, EntityGrid::EWalk::All};
};

TEST(HearingGrid, EveryListenerHearsWhatTheWalkOverAllLoudEntitiesHears) {
    for (int seed : {3, 11, 99}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        Crowd crowd(seed);
        crowd.Populate();
        int heard = 0;
        for (int round = 0; round < 25; ++round) {
            crowd.Shuffle();
            for (GameEntity* listener : crowd.listeners) {
                crowd.command.Apply(*listener);
                const std::string byGrid = Text(*listener);
                crowd.walk.Apply(*listener);
                ASSERT_EQ(byGrid, Text(*listener))
                    << "round " << round << ", listener " << static_cast<int>(listener->id().Value);
                heard += static_cast<int>(listener->hearingList().List.size());
            }
        }
        // The crowd is close enough for the comparison to mean something.
        EXPECT_GT(heard, 200);
    }
}

// Creatures heard at one distance keep the order they became loud in, whichever cells they stand
// in: a ring about the corner of four cells, joined out of the cells' order; one falls silent and
// is heard again (last now), one steps over a cell's edge onto another spot of the ring.
TEST(HearingGrid, CreaturesAtOneDistanceAreListedInGroupOrderAcrossCells) {
    SensorsWorld world;
    GameEntity& listener = world.Listener(1, {0, 0, 0}, 6.0f, {ETeam::Mutants}, ETeam::Player);
    const std::vector<Vector3> ring = {{5, 0, 0}, {-3, 0, -4}, {0, 0, 5}, {3, 0, 4}, {-5, 0, 0}, {4, 0, -3}};
    std::vector<GameEntity*> creatures;
    for (std::size_t i = 0; i < ring.size(); ++i)
        creatures.push_back(&world.Creature(10 + static_cast<int>(i), ring[i], ETeam::Mutants, {}, 1.0f, 0.0f));
    // The listener's friends, out of its range: more loud ones than cells under its circle, so the
    // grid answers from its cells.
    for (int i = 0; i < 24; ++i) world.Creature(100 + i, {-20.0f + static_cast<float>(i), 0, -20.0f}, ETeam::Player);
    Ecs::Npc::HearingGameCommand walk{Platform::Di::byHand,
                                      {world.game, world.umpire, world.navigation, world.active, world.time},
                                      EntityGrid::EWalk::All};
    struct Step {
        std::string name;
        std::function<void()> change;
        std::vector<int> expected;
    };
    const std::vector<Step> steps = {
        {"as they joined", [] {}, {10, 11, 12, 13, 14, 15}},
        {"one silent and heard again",
         [&] {
             creatures[0]->RemoveLoudness();
             creatures[0]->AddLoudness(1.0f, 0.0f);
         },
         {11, 12, 13, 14, 15, 10}},
        {"one over a cell's edge to another spot of the ring",
         [&] {
             creatures[3]->ReplacePosition({-4, 0, 3});
         },
         {11, 12, 13, 14, 15, 10}},
        {"one a step nearer",
         [&] {
             creatures[4]->ReplacePosition({-4.5f, 0, 0});
         },
         {14, 11, 12, 13, 15, 10}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.change();
        world.command.Apply(listener);
        EXPECT_EQ(SensorsWorld::Heard(listener), step.expected);
        walk.Apply(listener);
        EXPECT_EQ(SensorsWorld::Heard(listener), step.expected);
    }
}

} // namespace
} // namespace SensorsTests
