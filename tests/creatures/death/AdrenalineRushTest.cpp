/*
 * Checks what a kill does for a player whose sheet grants a rush: one run-speed buff, two timers,
 * a message over the body and a particle effect, and how the buff is taken back when the time is
 * up. A test makes the player, kills mutants under fresh ids and moves the clock by hand; Kill and
 * At each run one whole frame. The rush systems queue their buff changes and the queue is worked
 * off last, so a change shows in the buff list after that same frame. Timers hold the instant of
 * their end in seconds, not the time left.
 */
#include "DeathWorld.h"

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "ecs/Combat/CombatEntity.h"

#include <gtest/gtest.h>

#include <memory>

namespace DeathTests {
namespace AdrenalineRushTest {

namespace {

using Ecs::Umpire::EModification;
using Storekeeper::Timers;

constexpr int Enemy = 3;

// Has to equal the instant the still clock begins with: the first test never sets the clock and
// yet expects its rush to end at Start + 5.
constexpr std::int64_t Start = 1'700'000'000;

// The player as killer with the rush and cooldown a test chooses, the character rules' buff queue
// run after the rush systems, and mutants to kill.
struct RushWorld {
    // The buff system is built from world.umpire, so it is declared after world; adding it here
    // puts it behind the systems that DeathWorld's constructor added.
    RushWorld() { world.frame.Add(buffs); }

    UmpireEntity& Player(float rush, float cooldown) {
        UmpireEntity& player = world.PlayerCharacter({.rush = rush, .rushCooldown = cooldown});
        world.Body(DeathWorld::PlayerId, ETeam::Player);
        return player;
    }
    // Creates a new body and character on each call, so a second kill in one world needs another
    // id, such as Enemy + 1. The hit names the player as the killer; without it the death would
    // have nobody to give a rush to.
    void Kill(int id) {
        world.Body(id, ETeam::Mutants);
        UmpireEntity& enemy = world.Character(id);
        DeathWorld::Hit(enemy, DeathWorld::PlayerId);
        enemy.isDead(true);
        Frame();
    }
    // Counts from Start and not from the last call: At(5) followed by At(6) moves the clock by one
    // second.
    void At(std::int64_t seconds) {
        world.clock.now = Start + seconds;
        Frame();
    }
    void Frame() {
        world.frame.Execute();
        world.frame.Cleanup();
    }
    // Goes by name alone, so a garment's run-speed buff is counted along with the one from the
    // rush.
    static int RushBuffs(const UmpireEntity& player) {
        int count = 0;
        for (const auto& buff : *player.buffs().List) count += buff->Name() == "RunSpeedMultiplierParameter";
        return count;
    }
    std::int64_t Timer(const UmpireEntity& player, const char* name) { return world.timers.GetTimer(player, name); }

    DeathWorld world;
    Ecs::Umpire::BuffModificationSystem buffs{{world.umpire}};
};

class AdrenalineRushTest : public ::testing::Test, public RushWorld {};

TEST_F(AdrenalineRushTest, AKillStartsTheRushWithOneBuffASpeechAndTheEffect) {
    UmpireEntity& player = Player(5, 10);
    Kill(Enemy);
    ASSERT_EQ(player.buffs().List->size(), 1u);
    const auto& buff = dynamic_cast<const Ecs::Umpire::AClothBuff&>(*player.buffs().List->front());
    EXPECT_EQ(buff.Name(), "RunSpeedMultiplierParameter");
    EXPECT_FLOAT_EQ(buff.Add(), 0.5f);
    EXPECT_FLOAT_EQ(buff.Percent(), 0.0f);
    EXPECT_EQ(Timer(player, Timers::AdrenalineRush), Start + 5);
    EXPECT_EQ(Timer(player, Timers::AdrenalineRushCooldown), Start + 10);

    GameEntity& body = *GetEntityWithId(world.game, InstanceId(DeathWorld::PlayerId));
    ASSERT_TRUE(body.hasSpeak());
    ASSERT_EQ(body.speak().Messages.size(), 1u);
    EXPECT_EQ(body.speak().Messages[0].Type, Ecs::Games::EMessageType::Info);
    EXPECT_EQ(body.speak().Messages[0].Value, "Buff.AdrenalineRush");
    EXPECT_FALSE(body.speak().Messages[0].Localized);
    EXPECT_FLOAT_EQ(body.speak().Messages[0].Duration, 2.0f);

    const auto effects = world.combat.GetEntities();
    ASSERT_EQ(effects.size(), 1u);
    EXPECT_EQ(effects[0]->prefab().Name, "AdrenalineRushParticle");
    EXPECT_EQ(effects[0]->owner().Id, InstanceId(DeathWorld::PlayerId));
    // The player's body stands at x = 1 and the victim's at x = 3, so this tells the killer's
    // place from the victim's.
    EXPECT_EQ(effects[0]->position().Vector, body.position().Vector);
}

TEST_F(AdrenalineRushTest, ASecondKillDuringTheCooldownDoesNothingWithoutCooldownItExtendsTheRush) {
    struct Case {
        const char* name;
        float cooldown;
        std::int64_t rushEnd;
        int effects;
    };
    const Case cases[] = {
        {"cooldown 10 s", 10, Start + 5, 1},
        {"cooldown 0", 0, Start + 1 + 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RushWorld local;
        UmpireEntity& player = local.Player(5, c.cooldown);
        // The clock is set directly because At would run a frame of its own before the kill. With
        // cooldown 10 the kill at Start + 1 comes before Start + 10 and is ignored; with cooldown
        // 0 it moves the end from Start + 5 to Start + 6 and adds a second effect, but no second
        // buff.
        local.world.clock.now = Start;
        local.Kill(Enemy);
        local.world.clock.now = Start + 1;
        local.Kill(Enemy + 1);
        EXPECT_EQ(RushBuffs(player), 1);
        EXPECT_EQ(local.Timer(player, Timers::AdrenalineRush), c.rushEnd);
        EXPECT_EQ(local.world.CombatEntities(), c.effects);
    }
}

TEST_F(AdrenalineRushTest, NoRushWithoutDuration) {
    UmpireEntity& player = Player(0, 10);
    Kill(Enemy);
    EXPECT_EQ(RushBuffs(player), 0);
    EXPECT_FALSE(player.hasTimers());
    EXPECT_EQ(world.CombatEntities(), 0);
}

TEST_F(AdrenalineRushTest, TheEndTakesTheVeryBuffTheRushGaveAndKeepsAGarmentsOfTheSameName) {
    UmpireEntity& player = Player(5, 10);
    // A garment's run-speed buff, worn before the kill, carries the same name.
    auto garment = std::make_shared<Ecs::Umpire::RunSpeedMultiplierBuff>(0.2f, 0.0f);
    Ecs::Umpire::UmpireContextExtension::AddBuff(player, InstanceId::None(), garment);
    // Puts the garment's buff on before the kill, since AddBuff only queues it.
    Frame();
    Kill(Enemy);
    ASSERT_EQ(RushBuffs(player), 2);

    At(5); // the last second of the rush
    EXPECT_EQ(RushBuffs(player), 2);
    // The stored end is Start + 5 and that second still belongs to the rush, so Start + 6 is the
    // first one at which the buff goes.
    At(6);
    ASSERT_EQ(player.buffs().List->size(), 1u);
    // Compares pointers, not values, so it proves which of the two equally named buffs was left.
    EXPECT_EQ(player.buffs().List->front(), garment);
    EXPECT_EQ(Timer(player, Timers::AdrenalineRush), 0);
    EXPECT_EQ(Timer(player, Timers::AdrenalineRushCooldown), Start + 10);
    EXPECT_TRUE(world.rushOn.Buffs().Empty());

    // Later frames leave the garment on.
    At(20);
    EXPECT_EQ(player.buffs().List->front(), garment);
}

TEST_F(AdrenalineRushTest, AfterARestartTheEndDeletesOnlyTheTimer) {
    UmpireEntity& player = Player(5, 10);
    auto carried = std::make_shared<Ecs::Umpire::RunSpeedMultiplierBuff>(0.5f, 0.0f);
    Ecs::Umpire::UmpireContextExtension::AddBuff(player, InstanceId(DeathWorld::PlayerId), carried);
    // The timer is set without a kill, so the enable system holds no record of a buff it gave. The
    // carried buff has the rush's name and values and still stays on, because the end goes by the
    // record.
    world.timers.SetTimer(player, Timers::AdrenalineRush, 5);
    At(6);
    EXPECT_EQ(player.timers().Dictionary.Find(Timers::AdrenalineRush), nullptr);
    EXPECT_EQ(player.buffs().List->front(), carried);
    EXPECT_TRUE(player.buffModifications().List->empty());
}

TEST_F(AdrenalineRushTest, AKillInTheSecondTheRushRanOutAddsNoSecondBuff) {
    UmpireEntity& player = Player(5, 0);
    world.clock.now = Start;
    Kill(Enemy);
    // The rush ended a moment ago, and this frame's kill comes before its end is taken.
    world.clock.now = Start + 6;
    // Cooldown 0 lets this kill start the rush anew although its old end, Start + 5, has passed.
    // The buff still worn is kept and the end becomes Start + 11, which makes At(12) the first
    // second after it.
    Kill(Enemy + 1);
    EXPECT_EQ(RushBuffs(player), 1);
    EXPECT_EQ(Timer(player, Timers::AdrenalineRush), Start + 6 + 5);
    At(12);
    EXPECT_EQ(RushBuffs(player), 0);
}

} // namespace

} // namespace AdrenalineRushTest
} // namespace DeathTests
