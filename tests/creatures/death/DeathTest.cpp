/*
 * Checks what follows when a character is flagged dead: the body is marked, a save is asked for,
 * the killer gains experience and a psyche change, and for the player the death window opens with
 * the killer's name. A test sets up bodies, characters and hits, flags the death and runs the
 * frame; the systems then read the newest hit to find the killer. Experience and psyche land in
 * modification lists, which are compared whole, so a doubled reward fails as well. Tests that loop
 * over cases build a new DeathWorld for each, so nothing carries over.
 */
#include "DeathWorld.h"

#include "commands/CommandContextExtensions.h"

#include <gtest/gtest.h>

namespace DeathTests {
namespace DeathTest {

namespace {

using Commands = Ecs::Handlers::CommandContextExtensions;

constexpr int Pet = 2;
constexpr int Enemy = 3;
constexpr int Attacker = 7;

class DeathTest : public ::testing::Test {
protected:
    // The player and a mutant that is worth 40 experience and shakes its killer's psyche.
    void SetUp() override {
        // The player exists in the fixture's world before each test; tests that use a local world
        // have to make their own.
        world.PlayerCharacter({.freeRevive = 1});
        world.Body(DeathWorld::PlayerId, ETeam::Player);
    }
    // Creates both the body and the character under the id Enemy and returns the character. Call
    // it once per world, and before Body(Enemy).
    UmpireEntity& Mutant() {
        world.Body(Enemy, ETeam::Mutants);
        return world.Character(Enemy, {.experienceMaximum = 40, .psycheDamage = -2, .psycheExecutionDamage = -7});
    }
    // The lookup result is dereferenced unchecked, here and in Body, so the entity must already
    // exist.
    UmpireEntity& PlayerCharacter() { return *GetEntityWithId(world.umpire, InstanceId(DeathWorld::PlayerId)); }
    GameEntity& Body(int id) { return *GetEntityWithId(world.game, InstanceId(id)); }

    DeathWorld world;
};

// The name is looked for in steps: the attacker's alias, then the weapon id of the hit, then
// "Unknown". Raider Vex is named although the hit also carries the Knife, and the Knife is named
// only when there is no alias.
TEST_F(DeathTest, TheDeathWindowNamesTheKillerOfTheLastHit) {
    struct Case {
        const char* name;
        bool hasHit;
        const char* alias; // of the attacker, none when null
        WeaponId weapon;
        const char* expected;
    };
    const Case cases[] = {
        {"an attacker with an alias", true, "Raider Vex", WeaponId("Knife"), "Raider Vex"},
        {"no alias and no weapon id", true, nullptr, WeaponId(), "Unknown"},
        {"no alias and a weapon id", true, nullptr, WeaponId("Knife"), "Knife"},
        {"no hit at all", false, nullptr, WeaponId(), "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathWorld local;
        UmpireEntity& player = local.PlayerCharacter();
        local.Body(DeathWorld::PlayerId, ETeam::Player);
        UmpireEntity& attacker = local.Character(Attacker);
        if (c.alias != nullptr) attacker.AddAlias(c.alias);
        // An earlier hit by someone else does not name the killer.
        if (c.hasHit) {
            // The Club must not turn up as a name either: in the case without a weapon id the
            // answer is "Unknown", not the weapon of this older hit.
            DeathWorld::Hit(player, 9, WeaponId("Club"));
            DeathWorld::Hit(player, Attacker, c.weapon);
        }
        player.isDead(true);
        local.frame.Execute();
        EXPECT_EQ(local.death.killers, std::vector<std::string>{c.expected});
    }
}

TEST_F(DeathTest, TheNameProviderAnswersFalseWithAnEmptyNameWithoutAHit) {
    // The string starts filled so that the test can see the provider clear it, even though it
    // answers false.
    std::string killer = "stale";
    EXPECT_FALSE(world.names.TryGetKiller(PlayerCharacter(), killer));
    EXPECT_EQ(killer, "");
}

TEST_F(DeathTest, TheFirstProviderThatKnowsTheKillerNamesIt) {
    struct Fixed final : Ecs::Games::IDeathKillerNameProvider {
        Fixed(bool answersIt, std::string given) : answers(answersIt), name(std::move(given)) {}
        // Writes its name even when it declines, which checks that the window ignores text that
        // comes with a false answer.
        bool TryGetKiller(UmpireEntity&, std::string& killer) override {
            killer = name;
            return answers;
        }
        bool answers;
        std::string name;
    };
    Fixed declines(false, "ignored");
    Fixed raid(true, "Raid boss");
    RecordingDeath death;
    // A second window system on the same context, with its own recorder and a chosen order of
    // providers. It is built before the death is flagged and run alone. The world's own provider
    // comes last and could answer "Knife", but the raid provider answers first.
    Ecs::Games::OpenDeathWindowSystem window{{death, {&declines, &raid, &world.names}}, world.umpire};
    DeathWorld::Hit(PlayerCharacter(), Attacker, WeaponId("Knife"));
    PlayerCharacter().isDead(true);
    window.Execute();
    EXPECT_EQ(death.killers, std::vector<std::string>{"Raid boss"});
}

TEST_F(DeathTest, AKillGivesExperienceToThePlayerAloneThroughThePetOrByItsOwnHand) {
    struct Case {
        const char* name;
        int killer;
    };
    for (const Case& c : {Case{"killed by the player", DeathWorld::PlayerId}, Case{"killed by the pet", Pet}}) {
        SCOPED_TRACE(c.name);
        DeathWorld local;
        UmpireEntity& player = local.PlayerCharacter();
        local.Body(DeathWorld::PlayerId, ETeam::Player);
        UmpireEntity& pet = local.Character(Pet);
        // The senior link is what leads from the pet's kill to the player; the pet's own list
        // stays empty in both cases.
        local.Body(Pet, ETeam::Pet).AddSenior(InstanceId(DeathWorld::PlayerId));
        local.Body(Enemy, ETeam::Mutants);
        UmpireEntity& enemy = local.Character(Enemy, {.experienceMaximum = 40});
        DeathWorld::Hit(enemy, c.killer);
        enemy.isDead(true);
        local.frame.Execute();
        EXPECT_EQ(DeathWorld::Experience(player), std::vector<float>{40});
        EXPECT_TRUE(DeathWorld::Experience(pet).empty());
        // Nothing more on the next frame.
        local.frame.Execute();
        // The list is not emptied between the two frames, so a second reward would read {40, 40}.
        EXPECT_EQ(DeathWorld::Experience(player), std::vector<float>{40});
    }
}

TEST_F(DeathTest, ACompanionOfNoOneGivesNoExperience) {
    world.Character(Pet);
    // This pet has no senior, so the mutant's 40 experience has nobody to go to. It doesn't fall
    // to the player just because there is one.
    world.Body(Pet, ETeam::Pet);
    UmpireEntity& enemy = Mutant();
    DeathWorld::Hit(enemy, Pet);
    enemy.isDead(true);
    world.frame.Execute();
    EXPECT_TRUE(DeathWorld::Experience(PlayerCharacter()).empty());
}

TEST_F(DeathTest, ThePsycheChangeOfTheKillerFollowsTheLastHitsExecution) {
    for (const bool execution : {false, true}) {
        SCOPED_TRACE(execution ? "an execution" : "a plain hit");
        DeathWorld local;
        UmpireEntity& player = local.PlayerCharacter();
        local.Body(DeathWorld::PlayerId, ETeam::Player);
        local.Body(Enemy, ETeam::Mutants);
        UmpireEntity& enemy =
            local.Character(Enemy, {.experienceMaximum = 40, .psycheDamage = -2, .psycheExecutionDamage = -7});
        // The two hits carry opposite execution flags, so reading the wrong one swaps the results.
        // For a plain death the first hit is an execution and the last is not, which gives -2; the
        // other way round gives -7.
        DeathWorld::Hit(enemy, DeathWorld::PlayerId, WeaponId("Knife"), !execution);
        DeathWorld::Hit(enemy, DeathWorld::PlayerId, WeaponId("Knife"), execution);
        enemy.isDead(true);
        local.frame.Execute();
        EXPECT_EQ(DeathWorld::Psyche(player), std::vector<float>{execution ? -7.0f : -2.0f});
    }
}

TEST_F(DeathTest, ThePlayersDeathShakesItsKillersPsycheToo) {
    UmpireEntity& enemy = Mutant();
    // The change comes from the victim's sheet: the killer gets the player's -3 and not the
    // mutant's own -2. SetUp has already made the player, so the value is written into its sheet
    // here.
    PlayerCharacter().character().Reference->PsycheDamage = -3;
    DeathWorld::Hit(PlayerCharacter(), Enemy);
    PlayerCharacter().isDead(true);
    world.frame.Execute();
    EXPECT_EQ(DeathWorld::Psyche(enemy), std::vector<float>{-3});
    EXPECT_TRUE(DeathWorld::Experience(enemy).empty());
}

// Without a hit there is no killer, so the steps that need one are skipped: no experience, no
// psyche change, no effect and no timers. The body's mark and the save don't depend on a killer.
TEST_F(DeathTest, ADeathWithoutHitsMarksTheBodyAndAsksForASaveOnly) {
    UmpireEntity& enemy = Mutant();
    enemy.isDead(true);
    world.frame.Execute();
    EXPECT_TRUE(Body(Enemy).isDead());
    EXPECT_EQ(world.saves.requests, std::vector<bool>{false});
    EXPECT_TRUE(DeathWorld::Experience(PlayerCharacter()).empty());
    EXPECT_TRUE(DeathWorld::Psyche(PlayerCharacter()).empty());
    EXPECT_EQ(world.CombatEntities(), 0);
    EXPECT_FALSE(PlayerCharacter().hasTimers());
}

TEST_F(DeathTest, DeathsOfOneFrameMakeOneSaveRequest) {
    UmpireEntity& first = Mutant();
    world.Body(4, ETeam::Mutants);
    UmpireEntity& second = world.Character(4);
    first.isDead(true);
    second.isDead(true);
    world.frame.Execute();
    // Two deaths in one frame give one entry, and false means that the save is not forced.
    EXPECT_EQ(world.saves.requests, std::vector<bool>{false});

    // The player's death and revival ask again, each once.
    PlayerCharacter().isDead(true);
    world.frame.Execute();
    PlayerCharacter().isDead(false);
    world.frame.Execute();
    EXPECT_EQ(world.saves.requests, (std::vector<bool>{false, false, false}));
}

TEST_F(DeathTest, TheDeadBodyStopsAndLosesItsCommandsButABrainBodyIsLeftToItsBrain) {
    for (const bool brain : {false, true}) {
        SCOPED_TRACE(brain ? "a brain body" : "a plain body");
        DeathWorld local;
        UmpireEntity& player = local.PlayerCharacter();
        local.Body(DeathWorld::PlayerId, ETeam::Player);
        GameEntity& body = local.Body(Enemy, ETeam::Mutants);
        // With this flag the death leaves the body alone: its state flags and its command stay as
        // they were. It must be set before the frame that handles the death.
        body.isFsmBrain(brain);
        UmpireEntity& enemy = local.Character(Enemy, {.experienceMaximum = 40});
        // Gives the body a command to lose; Body() has already switched on the two flags checked
        // below.
        Commands::CreateCommand(local.commands, InstanceId(Enemy), Plan::EActionType::KickDoor);
        DeathWorld::Hit(enemy, DeathWorld::PlayerId);
        enemy.isDead(true);
        local.frame.Execute();
        EXPECT_EQ(body.isDead(), !brain);
        EXPECT_EQ(body.isFsm(), brain);
        EXPECT_EQ(body.isAttacks(), brain);
        EXPECT_EQ(Commands::HasAnyCommand(local.commands, InstanceId(Enemy)), brain);
        // The character rules run whoever drives the body.
        EXPECT_EQ(DeathWorld::Experience(player), std::vector<float>{40});
    }
}

TEST_F(DeathTest, AHostileBodyFreesItsSpawnPointAndLosesItsSensesForGoodThePlayersKeepsThem) {
    StructureEntity& spawn = *world.structures.CreateEntity();
    spawn.AddName("Location.SpawnA");
    spawn.isOccupied(true);
    UmpireEntity& enemy = Mutant();
    GameEntity& body = Body(Enemy);
    // The body knows its spawn point by name only, so this must match the name of the structure
    // above.
    body.AddSpawnPoint("Location.SpawnA");
    // The list is empty on purpose: the test is about whether the component is there, not about
    // its entries.
    body.AddVisionList({});
    Body(DeathWorld::PlayerId).AddVisionList({});

    enemy.isDead(true);
    PlayerCharacter().isDead(true);
    world.frame.Execute();
    EXPECT_FALSE(spawn.isOccupied());
    EXPECT_FALSE(body.hasVisionList());
    EXPECT_TRUE(Body(DeathWorld::PlayerId).hasVisionList());

    // Revival clears the dead mark and switches the state machine back on, but doesn't bring back
    // the vision list.
    enemy.isDead(false);
    world.frame.Execute();
    EXPECT_FALSE(body.isDead());
    EXPECT_TRUE(body.isFsm());
    EXPECT_FALSE(body.hasVisionList());
}

// The window opens for each real death, while the free revive restarts only when the sheet's value
// is 1 and not 0. A staged death does neither, even with a value of 1, yet the body is still
// marked dead.
TEST_F(DeathTest, AStagedDeathOpensNoWindowAndArmsNoFreeRevive) {
    struct Case {
        const char* name;
        bool fake;
        float freeRevive;
        std::size_t windows;
        int restarts;
    };
    const Case cases[] = {
        {"a real death with a free revive", false, 1, 1, 1},
        {"a real death without one", false, 0, 1, 0},
        {"a staged death", true, 1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DeathWorld local;
        UmpireEntity& player = local.PlayerCharacter({.freeRevive = c.freeRevive});
        local.Body(DeathWorld::PlayerId, ETeam::Player);
        player.isFakeDeath(c.fake);
        player.isDead(true);
        local.frame.Execute();
        EXPECT_EQ(local.death.killers.size(), c.windows);
        EXPECT_EQ(local.freeRevive.restarts, c.restarts);
        EXPECT_TRUE(GetEntityWithId(local.game, InstanceId(DeathWorld::PlayerId))->isDead());
    }
}

TEST_F(DeathTest, ACharacterWithoutBodyOrKillerDiesQuietly) {
    // The rush of 5 belongs to the victim here, so it must not start: a rush goes to the killer,
    // and id 42 leads to none.
    UmpireEntity& lonely = world.Character(5, {.experienceMaximum = 10, .rush = 5});
    DeathWorld::Hit(lonely, 42); // nobody has that id
    lonely.isDead(true);
    EXPECT_NO_THROW(world.frame.Execute());
    // The save follows from the character's death alone and needs no body.
    EXPECT_EQ(world.saves.requests.size(), 1u);
    EXPECT_EQ(world.CombatEntities(), 0);
}

} // namespace

} // namespace DeathTest
} // namespace DeathTests
