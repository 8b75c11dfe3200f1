// Hunger and thirst on the game clock, and the health lost per finished step of a command.

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/buffs/ClothBuffs.h"
#include "character/needs/NeedsSystems.h"
#include "ecs/Attack/AttackContext.h"

#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <vector>

namespace NeedsTest {

namespace {

using Ecs::Humans::Enums::EHumanState;
using Ecs::Humans::Enums::EStateStatus;
using Support::Character::FixedClock;
using Support::Character::Sheet;

// Both systems run against one creature and one hand-set clock, so a test decides exactly how much
// time has passed. They queue their losses as entries in the entity's modification lists, and the
// tests count those entries instead of watching hunger or thirst itself.
class NeedTimers : public testing::Test {
protected:
    // With both rates at 60, a point is due once the clock is 60 or more past the stored tick.
    NeedTimers() {
        auto sheet = Sheet();
        sheet.HungerRate = 60;
        sheet.ThirstRate = 60;
        entity = &Ecs::Umpire::UmpireContextExtension::CreateCharacter(umpire, sheet);
    }

    // Nothing in these tests empties the lists, so the size is the total number of points taken
    // since the creature was created.
    std::size_t HungerDrops() const { return entity->hungerModification().List->size(); }
    std::size_t ThirstDrops() const { return entity->thirstModification().List->size(); }

    UmpireContext umpire;
    FixedClock clock;
    // The systems are built from umpire and clock and so must stay declared below them, because
    // members are initialised in declaration order.
    Ecs::Umpire::HungerSystem hunger{umpire, clock};
    Ecs::Umpire::ThirstSystem thirst{umpire, clock};
    UmpireEntity* entity = nullptr;
};

TEST_F(NeedTimers, APointFallsOnceTheRateHasPassed) {
    // At 1059 the wait is 59, one short of the rate. The tick must stay at 1000 on such a run: if
    // it moved every time, the wait would never build up to 60.
    entity->ReplaceHungerTick(1000);
    clock.now = 1059;
    hunger.Execute();
    EXPECT_EQ(HungerDrops(), 0u);
    EXPECT_EQ(entity->hungerTick().Timestamp, 1000);

    // The wait is now exactly 60, so the limit is inclusive.
    clock.now = 1060;
    hunger.Execute();
    ASSERT_EQ(HungerDrops(), 1u);
    EXPECT_FLOAT_EQ(entity->hungerModification().List->front(), -1);
    EXPECT_EQ(entity->hungerTick().Timestamp, 1060);
}

// A long wait is not paid back point by point. The first run takes one point and moves the tick to
// the present, 4600, instead of 1000 + 60, so the second run sees a wait of 0 and takes nothing.
TEST_F(NeedTimers, AnHourAwayCostsOnePoint) {
    entity->ReplaceThirstTick(1000);
    clock.now = 1000 + 3600;
    thirst.Execute();
    thirst.Execute();
    EXPECT_EQ(ThirstDrops(), 1u);
    EXPECT_EQ(entity->thirstTick().Timestamp, 4600);
}

TEST_F(NeedTimers, ARateOfZeroTakesAPointEveryFrame) {
    // The rate is changed on the live character after creation, so the system has to read it on
    // each run. A wait of 0 already meets a rate of 0, and three runs at the same time take three
    // points.
    entity->character().Reference->HungerRate = 0;
    entity->ReplaceHungerTick(500);
    clock.now = 500;
    for (int frame = 0; frame < 3; ++frame) hunger.Execute();
    EXPECT_EQ(HungerDrops(), 3u);
}

// No tick is set by hand here. The creature keeps what creation gave it, and against a clock this
// large its first run is already due for both needs.
TEST_F(NeedTimers, ANewCreatureLosesOneOfEachAtOnce) {
    clock.now = 1700000000;
    thirst.Execute();
    hunger.Execute();
    EXPECT_EQ(HungerDrops(), 1u);
    EXPECT_EQ(ThirstDrops(), 1u);
    EXPECT_EQ(entity->hungerTick().Timestamp, 1700000000);
}

// A dead creature is skipped before its tick is touched. The time spent dead therefore still
// counts on revival: the wait is 5000 - 1000 = 4000, which costs one point under the same rule as
// an hour away.
TEST_F(NeedTimers, TheDeadKeepTheirTick) {
    entity->ReplaceHungerTick(1000);
    entity->isDead(true);
    clock.now = 5000;
    hunger.Execute();
    EXPECT_EQ(HungerDrops(), 0u);
    EXPECT_EQ(entity->hungerTick().Timestamp, 1000);

    entity->isDead(false);
    hunger.Execute();
    EXPECT_EQ(HungerDrops(), 1u);
    EXPECT_EQ(entity->hungerTick().Timestamp, 5000);
}

TEST_F(NeedTimers, ExtremeTicksNeitherOverflowNorDropBackwards) {
    entity->ReplaceHungerTick(std::numeric_limits<std::int64_t>::min());
    clock.now = std::numeric_limits<std::int64_t>::max();
    hunger.Execute();
    EXPECT_EQ(HungerDrops(), 1u); // saturated to the longest wait, not wrapped negative
    // The opposite extreme puts the clock far before the tick. That wait is negative, so it is
    // below the rate and no point falls.
    entity->ReplaceThirstTick(std::numeric_limits<std::int64_t>::max());
    clock.now = std::numeric_limits<std::int64_t>::min();
    thirst.Execute();
    EXPECT_EQ(ThirstDrops(), 0u);
}

// One command step and the number of attacks it should produce. When ownerHasCharacter is false,
// the command names an owner id that belongs to no Umpire entity.
struct StepCase {
    const char* what;
    EHumanState step;
    EStateStatus status;
    int buffs;
    bool ownerHasCharacter;
    int attacks;
};

// Each row after the first changes a single input of the finished walk, so a failing row points at
// the condition that broke.
const StepCase StepCases[] = {
    {"a finished walk", EHumanState::Goto, EStateStatus::Success, 1, true, 1},
    {"the closing step", EHumanState::CompleteAction, EStateStatus::Success, 1, true, 0},
    {"a failed step", EHumanState::Goto, EStateStatus::Failure, 1, true, 0},
    {"a running step", EHumanState::Goto, EStateStatus::Running, 1, true, 0},
    {"no health-loss buff", EHumanState::Goto, EStateStatus::Success, 0, true, 0},
    {"an owner without an Umpire entity", EHumanState::Goto, EStateStatus::Success, 1, false, 0},
    {"two such buffs, one hit", EHumanState::Goto, EStateStatus::Success, 2, true, 1},
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's description on
// failure instead of its raw bytes.
void PrintTo(const StepCase& c, std::ostream* out) { *out << c.what; }

class HealthLossTest : public testing::TestWithParam<StepCase> {};

TEST_P(HealthLossTest, OneTrueAttackPerSuccessfulStep) {
    const StepCase& c = GetParam();
    Support::Character::CharacterFrame world;
    Ecs::Umpire::HealthLossPerActionSystem rule({world.umpire, world.attacks}, world.command);
    if (c.ownerHasCharacter) {
        // The id 7 ties everything together: the command carries it as its owner, and the attack
        // must carry it as both applicator and target.
        UmpireEntity& owner = world.Create(Sheet(), 7);
        owner.character().Reference->HealthLossPerAction = 3;
        // The buffs only switch the rule on. With two of them there is still one attack, and its
        // power is 3, taken from the character and not summed per buff.
        for (int i = 0; i < c.buffs; ++i)
            owner.buffs().List->push_back(std::make_shared<Ecs::Umpire::HealthLossPerActionBuff>(1, 0));
    }
    CommandEntity& command = *world.command.CreateEntity();
    command.AddOwner(InstanceId(7));
    command.AddAction(c.step);
    command.AddStateStatus(c.status);

    rule.Execute();

    // The assertion ends the test on a wrong count, so front() below is not called on an empty
    // list.
    ASSERT_EQ(world.attack.count(), c.attacks);
    if (c.attacks == 0) return;
    AttackEntity& attack = *world.attack.GetEntities().front();
    EXPECT_EQ(attack.applicator().Id, InstanceId(7));
    EXPECT_EQ(attack.target().Id, InstanceId(7));
    EXPECT_FLOAT_EQ(attack.power().Amount, 3);
    EXPECT_EQ(attack.damageType().Value, Ecs::Umpire::EDamageType::True);
    EXPECT_EQ(attack.weapon().Item.Id, -1);
    EXPECT_EQ(attack.weapon().Item.Target.Value(), "Bleeding");
}

// Test names may hold only letters, digits and underscores, so the index is used in place of the
// description, which has spaces.
INSTANTIATE_TEST_SUITE_P(Steps, HealthLossTest, testing::ValuesIn(StepCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

} // namespace

} // namespace NeedsTest
