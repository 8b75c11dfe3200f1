// The three sheets: copying, evaluating into accumulators and back, the scale-0 bonus fields.

#include "character/Character.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Ecs::Umpire::BuffedCharacter;
using Ecs::Umpire::Character;
using Ecs::Umpire::Operation;

// Checks how a plain character sheet is turned into a sheet of accumulators, modified there, and
// evaluated back into plain values. The tests walk a field list generated from the same macro
// table that declares the sheet, so a new float field joins the loops by itself. The order
// matters: the base is evaluated into the buffed sheet first and modifiers are added afterwards.
// Whole-number copies are compared exactly, and results of fractional arithmetic within this
// tolerance.
constexpr float Tolerance = 1e-4f;

// Every float field with its name, read back through the one table the sheet is written from.
struct FieldView {
    std::string name;
    // Pointers to members, so one loop can reach the same field in any Character or
    // BuffedCharacter object.
    float Character::*sheet;
    Operation BuffedCharacter::*buffed;
    float initial;
    float scale;
};

// Expands the field table with two local macros: a float entry becomes one push_back and an
// integer entry becomes nothing. Level is therefore absent from the list, and the tests check it
// separately.
std::vector<FieldView> Fields() {
    std::vector<FieldView> fields;
#define VARNHOLT_TEST_FLOAT(name, initial, scale)                                                                      \
    fields.push_back({#name, &Character::name, &BuffedCharacter::name, initial, scale});
#define VARNHOLT_TEST_INT(name)
    VARNHOLT_CHARACTER_FIELDS(VARNHOLT_TEST_FLOAT, VARNHOLT_TEST_INT)
#undef VARNHOLT_TEST_FLOAT
#undef VARNHOLT_TEST_INT
    return fields;
}

// A sheet with a different value in every field.
Character Distinct() {
    // Values start at 2, so no float field holds 0 or 1, and a skipped or swapped field shows up.
    // The 58 fields get 2 to 59, which a float stores exactly.
    Character sheet;
    float value = 2;
    for (const FieldView& field : Fields()) sheet.*field.sheet = value++;
    sheet.Level = 7;
    return sheet;
}

TEST(CharacterSheet, TableHasFiftyEightFloatsTwelveOfScaleZeroAndEightOnes) {
    auto fields = Fields();
    EXPECT_EQ(fields.size(), 58u); // and Level, the 59th
    int scaleZero = 0;
    int ones = 0;
    Character fresh;
    for (const FieldView& field : fields) {
        // The comparison adds 1 when true and 0 when false.
        scaleZero += field.scale == 0;
        ones += field.initial == 1;
        EXPECT_EQ(fresh.*field.sheet, field.initial) << field.name;
    }
    EXPECT_EQ(scaleZero, 12);
    EXPECT_EQ(ones, 8);
    EXPECT_EQ(fresh.Level, 0);
    EXPECT_EQ(fresh.AttackMeleeMultiplier, 1);
    EXPECT_EQ(fresh.PsycheRate, 1);
}

TEST(CharacterSheet, DuplicateCopiesEveryField) {
    Character source = Distinct();
    Character copy;
    source.Duplicate(copy);
    for (const FieldView& field : Fields()) EXPECT_EQ(copy.*field.sheet, source.*field.sheet) << field.name;
    EXPECT_EQ(copy.Level, 7);
}

TEST(CharacterSheet, NewBuffedSheetEvaluatesToZeros) {
    BuffedCharacter buffed;
    // Filled beforehand so that the zeros checked below must have been written by Evaluate, not
    // left from construction.
    Character effective = Distinct();
    buffed.Evaluate(effective);
    for (const FieldView& field : Fields()) EXPECT_EQ(effective.*field.sheet, 0) << field.name;
    EXPECT_EQ(effective.Level, 0);
}

TEST(CharacterSheet, UnmodifiedRoundTripKeepsScaleOneFieldsAndZeroesScaleZeroFields) {
    Character base = Distinct();
    BuffedCharacter buffed;
    base.Evaluate(buffed);
    Character effective;
    buffed.Evaluate(effective);
    for (const FieldView& field : Fields()) {
        float expected = field.scale == 0 ? 0 : base.*field.sheet;
        EXPECT_EQ(effective.*field.sheet, expected) << field.name;
        // The base amount stays in the accumulator even for scale 0; the field drops to zero only
        // when evaluated.
        EXPECT_EQ((buffed.*field.buffed).Amount, base.*field.sheet) << field.name;
    }
    EXPECT_EQ(effective.Level, 7);
}

TEST(CharacterSheet, EvaluatingTheBaseDiscardsEarlierModifiers) {
    Character base;
    base.Attack = 10;
    BuffedCharacter buffed;
    base.Evaluate(buffed);
    buffed.Attack.Add = 50;
    // Evaluating again must overwrite the accumulator: the flat 50 disappears and the value is 10,
    // not 60. A buffed sheet can thus be reused, but its modifiers have to be added again.
    base.Evaluate(buffed);
    EXPECT_EQ(buffed.Attack.Add, 0);
    EXPECT_EQ(buffed.Attack.Value(), 10);
}

// A +p % modifier on a field of base value b and scale k: b × (k + p) + add.
struct ModifierCase {
    const char* what;
    float Character::*field;
    Operation BuffedCharacter::*buffed;
    float base;
    float add;
    // A fraction, not a whole percentage: 0.2 means +20 %.
    float percent;
    float expected;
};

class ScaledModifier : public testing::TestWithParam<ModifierCase> {};

TEST_P(ScaledModifier, GivesTheExpectedEffectiveValue) {
    const ModifierCase& c = GetParam();
    Character base;
    base.*c.field = c.base;
    BuffedCharacter buffed;
    base.Evaluate(buffed);
    Operation modifier(0);
    // The modifier has amount 0, so it adds nothing to the base, and a Multiply of 1 is neutral.
    // For health, 100 × (1 + 0.1) gives 110; for melee with scale 0, 1 × (0 + 0.2) gives 0.2;
    // durability without a modifier is 5 × 0 = 0.
    modifier.Add = c.add;
    modifier.Multiply = 1 + c.percent;
    buffed.*c.buffed = buffed.*c.buffed + modifier;
    Character effective;
    buffed.Evaluate(effective);
    EXPECT_NEAR(effective.*c.field, c.expected, Tolerance) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ScaledModifier,
                         testing::Values(ModifierCase{"melee +20 % on base 1", &Character::AttackMeleeMultiplier,
                                                      &BuffedCharacter::AttackMeleeMultiplier, 1, 0, 0.2f, 0.2f},
                                         ModifierCase{"health +10 % on 100", &Character::HealthMaximum,
                                                      &BuffedCharacter::HealthMaximum, 100, 0, 0.1f, 110},
                                         ModifierCase{"health -10 flat", &Character::HealthMaximum,
                                                      &BuffedCharacter::HealthMaximum, 100, -10, 0, 90},
                                         ModifierCase{"durability without a modifier", &Character::ToolDurability,
                                                      &BuffedCharacter::ToolDurability, 5, 0, 0, 0}));

// The left operand joins the base amount before scaling, and Evasion has scale 0, so without
// modifiers the result is 0 whatever the base. A flat 0.1 gives 0.1 for both bases. With +10 %,
// base 0.5 gives (1 + 0.5) × 0.1 = 0.15, and base 0 gives 0.1.
TEST(CharacterSheet, EvasionChanceAppliesTheAccumulatorToOne) {
    for (float baseEvasion : {0.0f, 0.5f}) {
        Character base;
        base.Evasion = baseEvasion;
        BuffedCharacter buffed;
        base.Evaluate(buffed);
        EXPECT_NEAR(1.0f + buffed.Evasion, 0, Tolerance) << "no modifiers";
        Operation add(0);
        add.Add = 0.1f;
        EXPECT_NEAR(1.0f + (buffed.Evasion + add), 0.1f, Tolerance);
        Operation percent(0);
        percent.Multiply = 1.1f;
        EXPECT_NEAR(1.0f + (buffed.Evasion + percent), 0.1f * (1 + baseEvasion), Tolerance);
    }
}

} // namespace
