// Hearing: who and what a creature hears, nearest first; the runner of the senses and the strategy
// that hands a creature to its hearing commands.

#include "SensorsWorld.h"

#include "ai/npc/sensors/NpcExecuteSensorSystem.h"
#include "ecs/Game/GameMatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace SensorsTests {
namespace {

constexpr int ListenerId = 1;
constexpr int HeardId = 2;

// One row of the table. The set-up runs once the listener exists and before hearing executes, so
// it may change the listener as well as add what is to be heard. What it adds must carry HeardId,
// the one id the check accepts.
struct HearingCase {
    const char* name;
    float distance; // the listener's
    std::function<void(SensorsWorld&, GameEntity& listener)> setUp;
    bool heard;
};

// The listener stands at (1, 0, 1) on the floor, of team Mutants, hostile to the player.
TEST(Hearing, WhatAListenerHears) {
    const Vector3 at{1.0f, 0.0f, 1.0f};
    const HearingCase cases[] = {
        {"a hostile creature exactly at the squared distance plus the squared radius", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // The offset is 10 along x and 2 along z, so the squared distance is 104, which
             // equals 10 x 10 + 2 x 2 and still counts. The reach is therefore about 10.2 m and
             // not the 12 m that adding distance and radius would give.
             w.Creature(HeardId, {11.0f, 0.0f, 3.0f}, ETeam::Player, {}, 1.0f, 2.0f);
         },
         true},
        {"a hostile creature a hair beyond it", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // 2.0025 squared is about 4.01, which puts the squared distance just over 104.
             w.Creature(HeardId, {11.0f, 0.0f, 3.0025f}, ETeam::Player, {}, 1.0f, 2.0f);
         },
         false},
        {"a hostile creature 2.0 m above", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // One metre away on the floor plan, so range cannot decide this case or the next two,
             // only height. The limit of 2 m is inclusive and holds both upwards and downwards.
             w.Creature(HeardId, {2.0f, 2.0f, 1.0f}, ETeam::Player);
         },
         true},
        {"a hostile creature 2.01 m above", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Creature(HeardId, {2.0f, 2.01f, 1.0f}, ETeam::Player);
         },
         false},
        {"a hostile creature 2.01 m below", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Creature(HeardId, {2.0f, -2.01f, 1.0f}, ETeam::Player);
         },
         false},
        {"a noise 5 m above the floor it can walk to", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // Far above the 2 m that limits creatures: that limit is not applied to noises.
             w.Noise(HeardId, {6.0f, 5.0f, 2.0f});
         },
         true},
        {"a noise on an island it cannot walk to", 60.0f,
         [](SensorsWorld& w, GameEntity&) {
             // About 42 m away, which is why this listener's distance is 60: the noise is well in
             // range, and only the missing way to it keeps it out.
             w.Noise(HeardId, {31.0f, 0.0f, 31.0f});
         },
         false},
        {"a noise out of range", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // The same spot where the creature of radius 2 in the first case is just heard.
             w.Noise(HeardId, {11.0f, 0.0f, 3.0f});
         },
         false},
        {"an unselectable creature at its feet, even when listed hostile", 10.0f,
         [](SensorsWorld& w, GameEntity& listener) {
             // Listed as hostile on purpose, so that the refusal comes from the team being
             // Unselectable and not from a lack of hostility.
             listener.ReplaceHostileTeams({ETeam::Player, ETeam::Unselectable});
             w.Creature(HeardId, {1.0f, 0.0f, 1.0f}, ETeam::Unselectable);
         },
         false},
        {"a creature of a team it is not hostile to, at its feet", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Creature(HeardId, {1.0f, 0.0f, 1.0f}, ETeam::Military);
         },
         false},
        {"a creature without a team", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Creature(HeardId, {2.0f, 0.0f, 1.0f}, ETeam::Player).RemoveTeam();
         },
         false},
        {"a hostile creature whose sheet is dead", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Creature(HeardId, {2.0f, 0.0f, 1.0f}, ETeam::Player);
             // Death is read from the umpire's sheet of the same id, not from the game entity. The
             // cases that never ask for a sheet show that a creature is heard without one being
             // set up.
             w.Sheet(HeardId).isDead(true);
         },
         false},
        {"a hostile creature whose sheet lives", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Creature(HeardId, {2.0f, 0.0f, 1.0f}, ETeam::Player);
             w.Sheet(HeardId);
         },
         true},
        {"a friendly creature that is also a noise source, as a noise", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // Military is not hostile to this listener, as an earlier case shows, so as a
             // creature it would go unheard. The noise source component brings it in under the
             // rules for noises.
             w.Creature(HeardId, {2.0f, 0.0f, 1.0f}, ETeam::Military).AddNoiseSource(0.0f);
         },
         true},
        {"a friendly creature that is a noise source 3 m above, as a noise", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             // At 3 m up a creature would be over the height limit, so this one too can only be
             // heard as a noise.
             w.Creature(HeardId, {2.0f, 3.0f, 1.0f}, ETeam::Military).AddNoiseSource(0.0f);
         },
         true},
        {"its own team's noise", 10.0f,
         [](SensorsWorld& w, GameEntity&) {
             w.Noise(HeardId, {3.0f, 0.0f, 1.0f}, 1.0f, 1.0f, ETeam::Mutants);
         },
         true},
        {"its own team's noise when it reacts only to hostile noises", 10.0f,
         [](SensorsWorld& w, GameEntity& listener) {
             // With this flag a noise needs a maker's team that the listener is hostile to. Its
             // own team fails that, Player passes, and a noise with no team is refused rather than
             // let through.
             listener.isReactOnlyToHostileNoises(true);
             w.Noise(HeardId, {3.0f, 0.0f, 1.0f}, 1.0f, 1.0f, ETeam::Mutants);
         },
         false},
        {"a hostile team's noise when it reacts only to hostile noises", 10.0f,
         [](SensorsWorld& w, GameEntity& listener) {
             listener.isReactOnlyToHostileNoises(true);
             w.Noise(HeardId, {3.0f, 0.0f, 1.0f}, 1.0f, 1.0f, ETeam::Player);
         },
         true},
        {"a noise without a maker's team when it reacts only to hostile noises", 10.0f,
         [](SensorsWorld& w, GameEntity& listener) {
             listener.isReactOnlyToHostileNoises(true);
             w.Noise(HeardId, {3.0f, 0.0f, 1.0f});
         },
         false},
        {"a noise it has inspected", 10.0f,
         [](SensorsWorld& w, GameEntity& listener) {
             w.Noise(HeardId, {3.0f, 0.0f, 1.0f});
             listener.ReplaceInspectedNoiseSources({InstanceId(HeardId)});
         },
         false},
        {"itself, though its own team is listed hostile", 10.0f,
         [](SensorsWorld&, GameEntity& listener) {
             // Hostile to its own team, loud and at no distance from itself: it would meet the
             // conditions for a heard creature, so it has to be left out for being the listener.
             listener.ReplaceHostileTeams({ETeam::Mutants});
             listener.ReplaceLoudness(1.0f, 1.0f);
         },
         false},
    };
    for (const HearingCase& test : cases) {
        SCOPED_TRACE(test.name);
        SensorsWorld world;
        GameEntity& listener = world.Listener(ListenerId, at, test.distance);
        test.setUp(world, listener);
        world.hearing.Execute();
        // The whole list is compared, so a listener that heard itself or an extra entity would
        // fail the case too.
        EXPECT_EQ(SensorsWorld::Heard(listener), test.heard ? std::vector<int>{HeardId} : std::vector<int>{});
    }
}

// The distances are 6 for id 2, 1 for id 3, and 3 for both 4 and 5, which gives 3, 4, 5, 2. The
// entities are made in another order, so the sorting has work to do, and the tie shows that it
// must be stable.
TEST(Hearing, ListsWhatItHearsNearestFirstWithLoudnessTimeAndPlace) {
    SensorsWorld world;
    world.time.SetRealtimeSinceStartup(12.5);
    GameEntity& listener = world.Listener(ListenerId, {1.0f, 0.0f, 1.0f}, 10.0f);
    world.Noise(2, {7.0f, 0.0f, 1.0f}, 3.0f);
    world.Creature(3, {2.0f, 0.0f, 1.0f}, ETeam::Player, {}, 0.5f);
    world.Noise(4, {4.0f, 0.0f, 1.0f}, 2.0f);
    // As far as 4: equal distances keep the order the entities were made in.
    world.Noise(5, {1.0f, 0.0f, 4.0f}, 1.0f);

    world.hearing.Execute();

    EXPECT_EQ(SensorsWorld::Heard(listener), (std::vector<int>{3, 4, 5, 2}));
    const std::vector<LastKnown>& list = listener.hearingList().List;
    ASSERT_EQ(list.size(), 4u);
    // Significance is the loudness as given, not weakened by distance: the noise 6 m away keeps
    // its 3.0, and the creature 1 m away its 0.5.
    EXPECT_EQ(list[0].Significance, 0.5f);
    EXPECT_EQ(list[3].Significance, 3.0f);
    for (const LastKnown& entry : list) EXPECT_EQ(entry.Timestamp, 12.5f);
    EXPECT_EQ(list[1].Position, (Vector3{4.0f, 0.0f, 1.0f}));
}

TEST(Hearing, IsThisFramesOnlyAndADeadCreatureDropsOutTheNextFrame) {
    SensorsWorld world;
    GameEntity& listener = world.Listener(ListenerId, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& player = world.Creature(HeardId, {3.0f, 0.0f, 1.0f}, ETeam::Player);
    UmpireEntity& sheet = world.Sheet(HeardId);
    world.hearing.Execute();
    ASSERT_EQ(SensorsWorld::Heard(listener), std::vector<int>{HeardId});

    player.ReplacePosition(Vector3{5.0f, 0.0f, 1.0f});
    world.hearing.Execute();
    // Still one entry after the second run: the list is rebuilt, not added to, and carries the new
    // position.
    ASSERT_EQ(listener.hearingList().List.size(), 1u);
    EXPECT_EQ(listener.hearingList().List[0].Position, (Vector3{5.0f, 0.0f, 1.0f}));

    sheet.isDead(true);
    world.hearing.Execute();
    EXPECT_TRUE(listener.hearingList().List.empty());
}

TEST(Hearing, AnInspectedNoiseIsStillHeardByOthers) {
    SensorsWorld world;
    GameEntity& inspector = world.Listener(ListenerId, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& other = world.Listener(3, {2.0f, 0.0f, 2.0f}, 10.0f);
    world.Noise(HeardId, {4.0f, 0.0f, 1.0f});
    // Inspected noises are kept per listener, so this must not touch what the other one hears.
    inspector.ReplaceInspectedNoiseSources({InstanceId(HeardId)});

    world.hearing.Execute();

    EXPECT_TRUE(inspector.hearingList().List.empty());
    EXPECT_EQ(SensorsWorld::Heard(other), std::vector<int>{HeardId});
}

TEST(Hearing, TheListIsAnnouncedOnlyWhenSomethingIsHeard) {
    SensorsWorld world;
    GameEntity& listener = world.Listener(ListenerId, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& player = world.Creature(HeardId, {3.0f, 0.0f, 1.0f}, ETeam::Player);
    // Made after the listener, so that giving it its first, empty list is not counted as a change.
    auto watcher = world.game.CreateCollector(GameMatcher::HearingList());
    const Ecs::Games::HearingListComponent* held = &listener.hearingList();

    world.hearing.Execute();
    EXPECT_EQ(watcher->count(), 1);
    watcher->ClearCollectedEntities();

    player.ReplacePosition(Vector3{12.0f, 0.0f, 1.0f});
    world.hearing.Execute();
    EXPECT_TRUE(listener.hearingList().List.empty());
    // The list was emptied without a change being reported. Code that waits on a HearingList
    // collector is not woken when a creature stops hearing; it has to look at the list itself.
    EXPECT_EQ(watcher->count(), 0);
    // The creature keeps the one list object, refilled in place.
    EXPECT_EQ(&listener.hearingList(), held);
}

TEST(Hearing, PausedCreaturesKeepLastFramesLists) {
    SensorsWorld world;
    // Runs hearing through the sensor runner, since the pause is checked on that path. The tests
    // above call the hearing system directly.
    Ecs::Npc::NpcExecuteSensorSystem sensors({world.game, {&world.hearing}});
    GameEntity& listener = world.Listener(ListenerId, {1.0f, 0.0f, 1.0f}, 10.0f);
    GameEntity& player = world.Creature(HeardId, {3.0f, 0.0f, 1.0f}, ETeam::Player);
    sensors.Execute();
    ASSERT_EQ(SensorsWorld::Heard(listener), std::vector<int>{HeardId});

    world.game.isNpcPaused(true);
    // Now 11 m off and out of reach, so a run that was not held back would empty the list.
    player.ReplacePosition(Vector3{12.0f, 0.0f, 1.0f});
    sensors.Execute();
    EXPECT_EQ(SensorsWorld::Heard(listener), std::vector<int>{HeardId});

    world.game.isNpcPaused(false);
    sensors.Execute();
    EXPECT_TRUE(listener.hearingList().List.empty());
}

class RecordingSensor final : public Ecs::Npc::IAgentSensorSystem {
public:
    RecordingSensor(std::string name, std::vector<std::string>& calls) : _name(std::move(name)), _calls(calls) {}
    void Execute() override { _calls.push_back(_name); }

private:
    std::string _name;
    std::vector<std::string>& _calls;
};

// Two runs in a row show that the order is the one the sensors were handed over in and that it is
// the same each time.
TEST(Hearing, TheSensorRunnerRunsEverySenseInItsOrder) {
    ::Contexts contexts;
    std::vector<std::string> calls;
    RecordingSensor vision("Vision", calls);
    RecordingSensor hearing("Hearing", calls);
    RecordingSensor wariness("Wariness", calls);
    Ecs::Npc::NpcExecuteSensorSystem sensors({contexts.game(), {&vision, &hearing, &wariness}});
    sensors.Execute();
    sensors.Execute();
    EXPECT_EQ(calls, (std::vector<std::string>{"Vision", "Hearing", "Wariness", "Vision", "Hearing", "Wariness"}));
}

class RecordingCommand final : public Ecs::Npc::INpcHearingCommand {
public:
    RecordingCommand(std::string name, bool accepts, std::vector<std::string>& calls)
        : _name(std::move(name)), _accepts(accepts), _calls(calls) {}
    // Being asked is not recorded, only being applied, so a name in calls means that the command
    // was accepted first.
    bool Accept(GameEntity&) override { return _accepts; }
    void Apply(GameEntity&) override { _calls.push_back(_name); }

private:
    std::string _name;
    bool _accepts;
    std::vector<std::string>& _calls;
};

TEST(Hearing, TheStrategyAppliesEveryCommandThatAcceptsInOrder) {
    SensorsWorld world;
    std::vector<std::string> calls;
    RecordingCommand first("First", true, calls);
    RecordingCommand refused("Refused", false, calls);
    RecordingCommand last("Last", true, calls);
    Ecs::Npc::NpcHearingStrategy strategy({&first, &refused, &last});
    Ecs::Npc::NpcHearingSystem hearing({world.game, strategy});
    world.Listener(ListenerId, {1.0f, 0.0f, 1.0f}, 10.0f);
    world.Listener(3, {2.0f, 0.0f, 1.0f}, 10.0f);
    // Loud but without hearing: not a listener.
    world.Creature(4, {3.0f, 0.0f, 1.0f}, ETeam::Player);

    hearing.Execute();

    // The commands run through for one listener before the next is taken; the other nesting would
    // give First, First, Last, Last. Creature 4 would have added a third pair.
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Last", "First", "Last"}));
}

} // namespace
} // namespace SensorsTests
