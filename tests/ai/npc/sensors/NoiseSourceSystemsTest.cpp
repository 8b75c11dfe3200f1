// The life of a noise source: expiry by real time, and the purge of every list that names it once
// it is destroyed.

#include "SensorsWorld.h"

#include "ai/npc/sensors/NoiseSourceSystems.h"
#include "ai/npc/sensors/NpcExecuteSensorSystem.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace SensorsTests {
namespace {

using Ecs::Games::GameContextExtensions;

// Drives two systems over a SensorsWorld: the lifetime system marks a noise as destroyed when its
// time is up, and the clean-up then takes the id of a marked noise out of the creatures' hearing
// lists, wariness tables and inspected lists. The mark is what links the two, so the lifetime
// system has to run first for an expired noise to be purged in the same pass. Tests of the
// clean-up alone set the mark by hand, mostly through PurgeWorld, whose helpers fill the lists and
// read them back as plain ids. The clock is set by hand as well, so no test waits.
TEST(NoiseSourceLifetime, ANoiseIsDestroyedOnceItsDurationHasPassedInRealTime) {
    struct Case {
        const char* name;
        float lifetime;
        double at; // seconds since start; made at 10
        bool destroyed;
    };
    // The end is the moment of making plus the lifetime, and it is inclusive: made at 10 with 2
    // seconds, a noise is still there at 11.9 and gone at 12.0. A zero lifetime therefore ends at
    // 10.0 itself.
    const Case cases[] = {
        {"before its end", 2.0f, 11.9, false},
        {"at its end", 2.0f, 12.0, true},
        {"after its end", 2.0f, 40.0, true},
        {"a zero lifetime at once", 0.0f, 10.0, true},
        {"without a lifetime, ever", std::numeric_limits<float>::lowest(), 1.0e6, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        SensorsWorld world;
        Ecs::Npc::CheckNoiseSourceLifetimeSystem lifetime({world.game, world.time});
        GameEntity& noise = GameContextExtensions::CreateNoiseSource(world.game, 3.0f, 1.0f, {2.0f, 0.0f, 1.0f},
                                                                     test.lifetime, ETeam::Player, 10.0f);
        // The lowest float stands for "no lifetime": such a noise gets no Duration component at
        // all, which is why even a million seconds do not end it. Zero does get one.
        EXPECT_EQ(noise.hasDuration(), test.lifetime >= 0.0f);
        world.time.SetRealtimeSinceStartup(test.at);
        lifetime.Execute();
        EXPECT_EQ(noise.isDestroyed(), test.destroyed);
    }
}

// Two systems see the same pause and differ: hearing stops, ageing does not. The noise starts at 0
// and lasts 1 second, so at 5 it is over.
TEST(NoiseSourceLifetime, NoisesAgeWhileTheCreaturesArePaused) {
    SensorsWorld world;
    Ecs::Npc::NpcExecuteSensorSystem sensors({world.game, {&world.hearing}});
    Ecs::Npc::CheckNoiseSourceLifetimeSystem lifetime({world.game, world.time});
    GameEntity& listener = world.Listener(1, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& noise =
        GameContextExtensions::CreateNoiseSource(world.game, 1.0f, 1.0f, {3.0f, 0.0f, 1.0f}, 1.0f, ETeam::Any, 0.0f);
    sensors.Execute();
    ASSERT_EQ(listener.hearingList().List.size(), 1u);

    world.game.isNpcPaused(true);
    world.time.SetRealtimeSinceStartup(5.0);
    sensors.Execute();
    lifetime.Execute();
    EXPECT_TRUE(noise.isDestroyed());
    // The entry outlives the noise here because expiry just sets the mark, the paused sensors
    // leave the list alone and no clean-up runs in this test.
    EXPECT_EQ(listener.hearingList().List.size(), 1u);
}

// The base is built before the members, so Noise() can already be called in the initializer list.
// The members follow in the order of their declaration, which puts the clean-up system ahead of
// both noises.
struct PurgeWorld : SensorsWorld {
    PurgeWorld() : noise(Noise(10, {3.0f, 0.0f, 1.0f})), other(Noise(11, {4.0f, 0.0f, 1.0f})) {}

    // Ids may repeat in the hearing list, and their order is kept. The maximum is a fixed 0.9,
    // unrelated to the values passed in, so a purge that recalculated it would show.
    static void Hears(GameEntity& agent, std::vector<int> ids, std::vector<std::pair<int, float>> wariness) {
        std::vector<LastKnown> list;
        for (int id : ids) list.emplace_back(InstanceId(id), 1.0f, 0.0f, Vector3{});
        agent.ReplaceHearingList(list);
        Platform::InsertionOrderedMap<InstanceId, float> table;
        for (const auto& [id, value] : wariness) table.Set(InstanceId(id), value);
        agent.ReplaceHearingWariness(0.9f, table);
    }
    // The ids come back in the order they were inserted, so a test can compare whole vectors and
    // notice a reordering as well as a loss.
    static std::vector<int> Wary(const GameEntity& agent) {
        std::vector<int> ids;
        for (const auto& [id, value] : agent.hearingWariness().List.Entries()) ids.push_back(static_cast<int>(id));
        return ids;
    }
    static std::vector<int> Inspected(const GameEntity& agent) {
        std::vector<int> ids;
        for (const InstanceId& id : agent.inspectedNoiseSources().List) ids.push_back(static_cast<int>(id));
        return ids;
    }

    Ecs::Npc::NoiseSourceDestroyedCleanUpSystem cleanUp{{game}};
    GameEntity& noise;
    GameEntity& other;
};

TEST(NoiseSourceCleanUp, ADestroyedNoiseLeavesEveryListThatNamesIt) {
    PurgeWorld world;
    GameEntity& first = world.Listener(1, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& second = world.Listener(2, {1.0f, 0.0f, 2.0f}, 10.0f);
    GameEntity& untouched = world.Listener(3, {1.0f, 0.0f, 3.0f}, 10.0f);
    // The first entry of the noise goes; a second one in the same list stays.
    PurgeWorld::Hears(first, {10, 11, 10}, {{11, 0.7f}, {10, 0.5f}});
    first.ReplaceInspectedNoiseSources({InstanceId(10), InstanceId(11)});
    PurgeWorld::Hears(second, {11, 10}, {{10, 0.2f}});
    second.ReplaceInspectedNoiseSources({InstanceId(10)});
    PurgeWorld::Hears(untouched, {11}, {{11, 0.3f}});
    untouched.ReplaceInspectedNoiseSources({InstanceId(11)});
    // The collectors are made after the set-up; otherwise the replacements above would be counted
    // too, and the untouched listener with them.
    auto lists = world.game.CreateCollector(GameMatcher::HearingList());
    auto wariness = world.game.CreateCollector(GameMatcher::HearingWariness());
    auto inspected = world.game.CreateCollector(GameMatcher::InspectedNoiseSources());

    world.noise.isDestroyed(true);
    world.cleanUp.Execute();

    EXPECT_EQ(SensorsWorld::Heard(first), (std::vector<int>{11, 10}));
    EXPECT_EQ(PurgeWorld::Wary(first), std::vector<int>{11});
    EXPECT_EQ(PurgeWorld::Inspected(first), std::vector<int>{11});
    EXPECT_EQ(SensorsWorld::Heard(second), std::vector<int>{11});
    EXPECT_TRUE(PurgeWorld::Wary(second).empty());
    EXPECT_TRUE(PurgeWorld::Inspected(second).empty());
    EXPECT_EQ(SensorsWorld::Heard(untouched), std::vector<int>{11});
    EXPECT_EQ(PurgeWorld::Inspected(untouched), std::vector<int>{11});
    // The maximum is left as it was: the wariness pass works it out again.
    EXPECT_EQ(first.hearingWariness().Maximum, 0.9f);
    // Announced for the purged ones only.
    EXPECT_EQ(lists->count(), 2);
    EXPECT_EQ(wariness->count(), 2);
    EXPECT_EQ(inspected->count(), 2);
    EXPECT_FALSE(untouched.isDestroyed());
}

// Being destroyed is not enough. Creature 12 is in the list and marked, but it is no noise source,
// so its entry stays.
TEST(NoiseSourceCleanUp, OnlyDestroyedNoiseSourcesArePurged) {
    PurgeWorld world;
    GameEntity& listener = world.Listener(1, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& creature = world.Creature(12, {2.0f, 0.0f, 1.0f}, ETeam::Player);
    PurgeWorld::Hears(listener, {12, 10}, {{12, 0.4f}, {10, 0.5f}});

    creature.isDestroyed(true);
    world.cleanUp.Execute();
    EXPECT_EQ(SensorsWorld::Heard(listener), (std::vector<int>{12, 10}));

    // Now a real noise is marked, but 11 is in neither list. Noise 10 is listed and still alive,
    // so nothing may change.
    world.other.isDestroyed(true);
    world.cleanUp.Execute();
    EXPECT_EQ(SensorsWorld::Heard(listener), (std::vector<int>{12, 10}));
    EXPECT_EQ(PurgeWorld::Wary(listener), (std::vector<int>{12, 10}));
}

// Wariness is optional on a listener. The purge has to work on the hearing list without it and
// must not add the component on the way.
TEST(NoiseSourceCleanUp, AListenerWithoutWarinessHasItsListPurged) {
    PurgeWorld world;
    GameEntity& listener = world.Listener(1, {1.0f, 0.0f, 1.0f}, 10.0f);
    listener.ReplaceHearingList({LastKnown(InstanceId(10), 1.0f, 0.0f, Vector3{})});
    world.noise.isDestroyed(true);
    world.cleanUp.Execute();
    EXPECT_TRUE(listener.hearingList().List.empty());
    EXPECT_FALSE(listener.hasHearingWariness());
}

// The whole chain in order: heard, expired, purged. The noise lasts from 0 to 0.5, so at 1.0 the
// lifetime system marks it; with the last two calls swapped, the clean-up would find no mark and
// the entry would still be there at the end.
TEST(NoiseSourceCleanUp, AnExpiredNoiseIsHeardNoMore) {
    SensorsWorld world;
    Ecs::Npc::CheckNoiseSourceLifetimeSystem lifetime({world.game, world.time});
    Ecs::Npc::NoiseSourceDestroyedCleanUpSystem cleanUp({world.game});
    GameEntity& listener = world.Listener(1, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameContextExtensions::CreateNoiseSource(world.game, 1.0f, 1.0f, {3.0f, 0.0f, 1.0f}, 0.5f, ETeam::Any, 0.0f);
    world.hearing.Execute();
    ASSERT_EQ(listener.hearingList().List.size(), 1u);

    world.time.SetRealtimeSinceStartup(1.0);
    lifetime.Execute();
    cleanUp.Execute();
    EXPECT_TRUE(listener.hearingList().List.empty());
}

} // namespace
} // namespace SensorsTests
