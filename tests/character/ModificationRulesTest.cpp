// The quantity queues: the family of fold rules as one table, and the rules beside them (stamina
// counters, the delayed re-clamp, companions) over whole frames in the scene's order.

#include "character/entities/UmpireContextExtension.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "ecs/Game/GameContext.h"

#include "ecs/Umpire/UmpireMatcher.h"
#include "support/character/CharacterFrame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace ModificationRulesTest {

namespace {

namespace Extension = Ecs::Umpire::UmpireContextExtension;
using Ecs::Umpire::Character;
using Support::Character::CharacterFrame;
using Support::Character::Sheet;

// One quantity: how to build its rule, queue an amount and read or set its value.
struct Member {
    const char* name;
    // Builds the rule on a given context, as each test case has a context of its own.
    std::function<std::unique_ptr<Platform::Ecs::IReactiveSystem>(UmpireContext&)> make;
    void (*apply)(UmpireEntity&, float);
    float (*value)(const UmpireEntity&);
    void (*set)(UmpireEntity&, float);
    // The component index of the value, used to collect replacements of it.
    int valueIndex;
};

// Wraps the construction of one rule type in a common function type, so that rules of different
// classes fit in the same table.
template <class T>
std::function<std::unique_ptr<Platform::Ecs::IReactiveSystem>(UmpireContext&)> Make() {
    return [](UmpireContext& umpire) { return std::make_unique<T>(umpire); };
}

const Member Health{"Health",
                    Make<Ecs::Umpire::HealthModificationSystem>(),
                    Extension::ApplyHealth,
                    [](const UmpireEntity& e) { return e.health().Value; },
                    [](UmpireEntity& e, float v) { e.ReplaceHealth(v); },
                    UmpireComponentsLookup::Health};
const Member Hunger{"Hunger",
                    Make<Ecs::Umpire::HungerModificationSystem>(),
                    Extension::ApplyHunger,
                    [](const UmpireEntity& e) { return e.hunger().Value; },
                    [](UmpireEntity& e, float v) { e.ReplaceHunger(v); },
                    UmpireComponentsLookup::Hunger};
const Member Thirst{"Thirst",
                    Make<Ecs::Umpire::ThirstModificationSystem>(),
                    Extension::ApplyThirst,
                    [](const UmpireEntity& e) { return e.thirst().Value; },
                    [](UmpireEntity& e, float v) { e.ReplaceThirst(v); },
                    UmpireComponentsLookup::Thirst};
const Member Stamina{"Stamina",
                     Make<Ecs::Umpire::StaminaModificationSystem>(),
                     Extension::ApplyStamina,
                     [](const UmpireEntity& e) { return e.stamina().Value; },
                     [](UmpireEntity& e, float v) { e.ReplaceStamina(v); },
                     UmpireComponentsLookup::Stamina};
const Member Psyche{"Psyche",
                    Make<Ecs::Umpire::PsycheModificationSystem>(),
                    Extension::ApplyPsyche,
                    [](const UmpireEntity& e) { return e.psyche().Value; },
                    [](UmpireEntity& e, float v) { e.ReplacePsyche(v); },
                    UmpireComponentsLookup::Psyche};
const Member Immunity{"Immunity",
                      Make<Ecs::Umpire::ImmunityModificationSystem>(),
                      Extension::ApplyImmunity,
                      [](const UmpireEntity& e) { return e.immunity().Value; },
                      [](UmpireEntity& e, float v) { e.ReplaceImmunity(v); },
                      UmpireComponentsLookup::Immunity};
const Member Experience{"Experience",
                        Make<Ecs::Umpire::ExperienceModificationSystem>(),
                        Extension::ApplyExperience,
                        [](const UmpireEntity& e) { return e.experience().Value; },
                        [](UmpireEntity& e, float v) { e.ReplaceExperience(v); },
                        UmpireComponentsLookup::Experience};

// One run of one rule: the starting value, the sheets, the flags and the queue, then the outcome.
struct FoldCase {
    const char* what;
    const Member* member;
    float value;
    // Edits the two sheets separately, because limits come from the effective sheet and the immune
    // floor from the base one.
    std::function<void(Character& effective, Character& base)> sheets;
    bool immune;
    bool dead;
    std::vector<float> queue;
    float expected;
    // Whether the rule replaced the value component, which is watched apart from the value because
    // a dropped change must not wake the systems that react to it.
    bool replaced;
    // The death flag after the run; health can set it even when the value is left alone.
    bool deadAfter;
};

void None(Character&, Character&) {}

const FoldCase FoldCases[] = {
    {"health to zero dies", &Health, 30, None, false, false, {-10, -25, 3}, 0, true, true},
    {"order of the amounts does not matter", &Health, 30, None, false, false, {3, -25, -10}, 0, true, true},
    {"below 0.01 dies without a replace", &Health, 0.012f, None, false, false, {-0.007f}, 0.012f, false, true},
    {"a change of 0.01 or less is dropped", &Health, 50, None, false, false, {0.004f, 0.004f}, 50, false, false},
    {"immune health loss stops at 40 %", &Health, 60, None, true, false, {-50}, 40, true, false},
    {"immune health below 40 % is lifted by a heal", &Health, 20, None, true, false, {5}, 40, true, false},
    {"health is clamped to the effective maximum",
     &Health,
     90,
     [](Character& effective, Character&) { effective.HealthMaximum = 95; },
     false,
     false,
     {20},
     95,
     true,
     false},
    {"hunger is clamped to its maximum", &Hunger, 90, None, false, false, {20}, 100, true, false},
    {"thirst cannot go below 0", &Thirst, 5, None, false, false, {-20}, 0, true, false},
    {"immune stamina floor", &Stamina, 10, None, true, false, {-5}, 40, true, false},
    {"psyche floor from the base sheet, clamp by the effective one",
     &Psyche,
     10,
     [](Character& effective, Character& base) {
         // The floor is 40 % of the base 50, that is 20, and 10 - 5 = 5 is lifted to it. Taken
         // from the effective 120 it would be 48.
         base.Psyche = 50;
         effective.Psyche = 120;
     },
     true,
     false,
     {-5},
     20,
     true,
     false},
    {"psyche clamp by the effective sheet under an immune floor",
     &Psyche,
     30,
     [](Character& effective, Character& base) {
         // The sum 30 - 20 = 10 is lifted to the floor of 40 and then cut to the effective 35. The
         // maximum is applied last, so it wins when the floor lies above it.
         base.Psyche = 100;
         effective.Psyche = 35;
     },
     true,
     false,
     {-20},
     35,
     true,
     false},
    {"immunity is bound by 100 under a sheet of 150",
     &Immunity,
     90,
     [](Character& effective, Character&) { effective.Immunity = 150; },
     false,
     false,
     {30},
     100,
     true,
     false},
    {"immunity floor from the base sheet",
     &Immunity,
     50,
     [](Character& effective, Character& base) {
         // Here 50 - 45 = 5 is lifted to 20, which is 40 % of the base 50; the effective 150 would
         // have given 60.
         base.Immunity = 50;
         effective.Immunity = 150;
     },
     true,
     false,
     {-45},
     20,
     true,
     false},
    {"psyche rate halves gains",
     &Psyche,
     50,
     [](Character& effective, Character&) { effective.PsycheRate = 0.5f; },
     false,
     false,
     {10},
     55,
     true,
     false},
    {"psyche rate halves losses",
     &Psyche,
     50,
     [](Character& effective, Character&) { effective.PsycheRate = 0.5f; },
     false,
     false,
     {-10},
     45,
     true,
     false},
    {"experience multiplier doubles gains",
     &Experience,
     10,
     [](Character& effective, Character&) { effective.ExperienceMultiplier = 2; },
     false,
     false,
     {5},
     20,
     true,
     false},
    {"experience multiplier doubles losses",
     &Experience,
     10,
     [](Character& effective, Character&) { effective.ExperienceMultiplier = 2; },
     false,
     false,
     {-3},
     4,
     true,
     false},
    {"experience never below 0", &Experience, 5, None, false, false, {-10}, 0, true, false},
    {"experience grows past its maximum", &Experience, 90, None, false, false, {30}, 120, true, false},
    {"experience has no immune floor", &Experience, 50, None, true, false, {-40}, 10, true, false},
    {"experience is added to the dead", &Experience, 0, None, false, true, {10}, 10, true, true},
    {"the dead keep their health queue", &Health, 50, None, false, true, {-10}, 50, false, true},
    {"the dead keep their hunger queue", &Hunger, 50, None, false, true, {-10}, 50, false, true},
};

void PrintTo(const FoldCase& c, std::ostream* out) { *out << c.what; }

// Runs each row on a fresh context with a single rule, so no other system can change the value.
class FoldTest : public testing::TestWithParam<FoldCase> {};

TEST_P(FoldTest, FoldsTheQueueIntoTheValue) {
    const FoldCase& c = GetParam();
    UmpireContext umpire;
    auto rule = c.member->make(umpire);
    UmpireEntity& entity = Extension::CreateCharacter(umpire, Sheet());
    // Both sheets are edited in place through the creature's own pointers, before the rule runs,
    // so no rebuilding of the effective sheet is needed.
    Character& effective = *entity.character().Reference;
    Character& base = *entity.baseCharacter().Reference;
    c.sheets(effective, base);
    c.member->set(entity, c.value);
    entity.isImmunityToNegativeEffect(c.immune);
    entity.isDead(c.dead);
    // Created after the starting value is set, so it sees only replacements made from here on.
    // Moved above that line, it would count the setup and report a replacement in every case.
    auto replaced = umpire.CreateCollector(Platform::Ecs::Matcher().AllOf({c.member->valueIndex}));
    for (float amount : c.queue) c.member->apply(entity, amount);

    rule->Execute();

    EXPECT_FLOAT_EQ(c.member->value(entity), c.expected);
    EXPECT_EQ(replaced->count() > 0, c.replaced);
    EXPECT_EQ(entity.isDead(), c.deadAfter);
    // Stays null for the other quantities, whose queues are not checked here. That includes
    // experience, which is folded even for the dead.
    const auto* queue = static_cast<const std::vector<float>*>(nullptr);
    if (c.member == &Health) queue = entity.healthModification().List.get();
    if (c.member == &Hunger) queue = entity.hungerModification().List.get();
    // A rule that skipped a dead creature leaves its queue for after the revival.
    if (queue) {
        // Tests the flag from before the run, not after it: a creature killed by this very fold
        // has had its queue emptied, while one already dead keeps every amount.
        EXPECT_EQ(queue->size(), c.dead ? c.queue.size() : 0u);
    }
}

// Several rows share a quantity, so the index makes each name unique.
INSTANTIATE_TEST_SUITE_P(Family, FoldTest, testing::ValuesIn(FoldCases), [](const auto& param) {
    std::string name = std::string(param.param.member->name) + "_" + std::to_string(param.index);
    return name;
});

// Each 0.004 is dropped and also removed from the queue. If the amounts were kept, three of them
// would reach 0.012, pass the 0.01 threshold and move health.
TEST(ModificationRules, SmallAmountsEveryFrameNeverMoveHealth) {
    UmpireContext umpire;
    Ecs::Umpire::HealthModificationSystem rule(umpire);
    UmpireEntity& entity = Extension::CreateCharacter(umpire, Sheet());
    entity.ReplaceHealth(50);
    for (int frame = 0; frame < 20; ++frame) {
        Extension::ApplyHealth(entity, 0.004f);
        rule.Execute();
    }
    EXPECT_FLOAT_EQ(entity.health().Value, 50);
    EXPECT_TRUE(entity.healthModification().List->empty());
}

// The -10 queued during death must wait and not be lost. After the revival it is folded together
// with the new -5: 50 - 10 - 5 = 35.
TEST(ModificationRules, TheQueueOfTheDeadIsAppliedAfterRevival) {
    UmpireContext umpire;
    Ecs::Umpire::HealthModificationSystem rule(umpire);
    UmpireEntity& entity = Extension::CreateCharacter(umpire, Sheet());
    entity.ReplaceHealth(50);
    entity.isDead(true);
    Extension::ApplyHealth(entity, -10);
    rule.Execute();
    EXPECT_FLOAT_EQ(entity.health().Value, 50);

    entity.isDead(false);
    Extension::ApplyHealth(entity, -5);
    rule.Execute();
    EXPECT_FLOAT_EQ(entity.health().Value, 35);
    EXPECT_TRUE(entity.healthModification().List->empty());
}

// The component must keep the same list object, so a pointer taken before the rule ran still
// refers to the live queue. The fresh creature's 100 stamina less 30 gives 70.
TEST(ModificationRules, TheQueueListIsEmptiedInPlace) {
    UmpireContext umpire;
    Ecs::Umpire::StaminaModificationSystem rule(umpire);
    UmpireEntity& entity = Extension::CreateCharacter(umpire, Sheet());
    const std::vector<float>* list = entity.staminaModification().List.get();
    Extension::ApplyStamina(entity, -30);
    rule.Execute();
    EXPECT_EQ(entity.staminaModification().List.get(), list);
    EXPECT_FLOAT_EQ(entity.stamina().Value, 70);
}

// Frames in the scene's order.

TEST(ModificationFrames, StaminaAmountsAreCountedBeforeTheQueueEmpties) {
    CharacterFrame frame;
    UmpireEntity& entity = frame.Create(Sheet(), 1);
    entity.ReplaceStamina(50);
    Extension::ApplyStamina(entity, 5);
    Extension::ApplyStamina(entity, -3);
    frame.Frame();
    // Gains and losses are counted amount by amount, not as their net of 2, and losses keep their
    // sign. A counter that ran after the fold would find an empty queue.
    EXPECT_DOUBLE_EQ(frame.statistics.restored, 5);
    EXPECT_DOUBLE_EQ(frame.statistics.spent, -3);
    EXPECT_EQ(frame.statistics.others, 0);
    EXPECT_FLOAT_EQ(entity.stamina().Value, 52);
}

// The effective maximum drops at once, but health follows only when the countdown ends. The loop
// covers frames N to N + 6 with health still at 140, and the next frame, N + 7, brings it to 100.
TEST(ModificationFrames, ALoweredMaximumBringsHealthDownSevenFramesLater) {
    CharacterFrame frame;
    UmpireEntity& first = frame.Create(Sheet(150), 1);
    UmpireEntity& second = frame.Create(Sheet(150), 2);
    first.ReplaceHealth(140);
    second.ReplaceHealth(140);
    second.ReplaceStamina(100);
    frame.Frames(10); // the countdown that creation started runs out first

    auto lowered = std::make_shared<Character>(Sheet(100));
    // The second creature loses stamina maximum as well, to show that one countdown settles both:
    // health at 100 and stamina at 60.
    lowered->StaminaMaximum = 60;
    first.ReplaceBaseCharacter(std::make_shared<Character>(Sheet(100)));
    second.ReplaceBaseCharacter(lowered);
    for (int n = 0; n <= 6; ++n) {
        frame.Frame();
        SCOPED_TRACE("frame N + " + std::to_string(n));
        EXPECT_FLOAT_EQ(first.health().Value, 140);
        EXPECT_FLOAT_EQ(second.health().Value, 140);
        EXPECT_FLOAT_EQ(first.character().Reference->HealthMaximum, 100);
    }
    frame.Frame();
    EXPECT_FLOAT_EQ(first.health().Value, 100);
    EXPECT_FLOAT_EQ(second.health().Value, 100);
    EXPECT_FLOAT_EQ(second.stamina().Value, 60);
    // Losing 40 health to a lower maximum must not count as a death, and the spent request must be
    // gone so that the clamp does not stay pending.
    EXPECT_FALSE(first.isDead());
    EXPECT_FALSE(first.hasMaxHealthUpdateRequest());
}

// Twelve frames outlast the seven-frame delay, so the late clamp has run by then. It can only
// lower a value: 80 is within 150 and stays.
TEST(ModificationFrames, RaisingAMaximumNeverRaisesHealth) {
    CharacterFrame frame;
    UmpireEntity& entity = frame.Create(Sheet(100), 1);
    entity.ReplaceHealth(80);
    entity.ReplaceBaseCharacter(std::make_shared<Character>(Sheet(150)));
    frame.Frames(12);
    EXPECT_FLOAT_EQ(entity.character().Reference->HealthMaximum, 150);
    EXPECT_FLOAT_EQ(entity.health().Value, 80);
}

// Each flag or id breaks one link on the way from the dead creature to the player: its Game
// entity, the Character on that entity, and its senior.
struct CompanionCase {
    const char* what;
    bool body;          // the Umpire entity has a Game entity
    bool bodyCharacter; // and that Game entity has a Character
    int senior;         // 0: no senior; otherwise the senior's id
    bool staysDead;
};

void PrintTo(const CompanionCase& c, std::ostream* out) { *out << c.what; }

class CompanionTest : public testing::TestWithParam<CompanionCase> {};

// Kills a creature through the health queue and runs the whole frame, so the marking of the death
// and the rule that takes it back work in their real order.
TEST_P(CompanionTest, OnlyThePlayersCompanionsComeBack) {
    const CompanionCase& c = GetParam();
    CharacterFrame frame;
    // The ids 100 and 200 are the ones that the cases name as senior; only the first belongs to a
    // player.
    GameEntity& player = *frame.game.CreateEntity();
    player.AddId(InstanceId(100));
    player.isPlayer(true);
    GameEntity& npc = *frame.game.CreateEntity();
    npc.AddId(InstanceId(200));

    // The frame is told not to make a Game entity, since each case builds its own or goes without.
    UmpireEntity& entity = frame.Create(Sheet(), 1, false);
    if (c.body) {
        GameEntity& body = *frame.game.CreateEntity();
        body.AddId(InstanceId(1));
        if (c.bodyCharacter) body.AddCharacter("Dog");
        if (c.senior != 0) body.AddSenior(InstanceId(c.senior));
    }
    // The flag can be set and cleared within one frame, so its final state would not show that the
    // creature had died. The collector keeps the event.
    auto died = frame.umpire.CreateCollector(UmpireMatcher::Dead());
    Extension::ApplyHealth(entity, -500);
    frame.Frame();

    EXPECT_EQ(died->count(), 1); // the health rule did mark it
    EXPECT_EQ(entity.isDead(), c.staysDead);
    // Clearing the flag does not heal: a companion that came back still has 0 health.
    EXPECT_FLOAT_EQ(entity.health().Value, 0);

    // Every later blow below 0.01 sets and clears the flag again.
    Extension::ApplyHealth(entity, -5);
    // Health is already 0, so the new blow changes no value, yet the death check runs again and
    // the outcome must be the same as before.
    frame.Frame();
    EXPECT_EQ(entity.isDead(), c.staysDead);
}

// Only the first row has every link in place. The last one does have the player as senior, but its
// Game entity lacks a Character, so it stays dead.
const CompanionCase CompanionCases[] = {
    {"player's companion", true, true, 100, false},
    {"an NPC's companion", true, true, 200, true},
    {"no senior", true, true, 0, true},
    {"no Game entity", false, false, 0, true},
    {"a Game entity without a character", true, false, 100, true},
};

INSTANTIATE_TEST_SUITE_P(Seniors, CompanionTest, testing::ValuesIn(CompanionCases),
                         [](const auto& param) { return "Case" + std::to_string(param.index); });

} // namespace

} // namespace ModificationRulesTest
