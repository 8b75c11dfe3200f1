// The modifier arithmetic every buff and every rule that applies a buffed number relies on.

#include "character/Operation.h"
#include "character/ByteMask.h"
#include "character/DamageModel.h"
#include "character/Effect.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Ecs::Umpire::Operation;

// Absolute, and meant for values near 1. Checks on results in the hundreds multiply it by 100,
// giving 0.01.
constexpr float Tolerance = 1e-4f;

// The modifier a buff of the usual shape adds: amount 0, a flat Add and a percentage.
Operation Modifier(float add, float percent) {
    // Starting from an amount of 0 leaves Multiply and Final at 1, which a default-constructed
    // Operation would not.
    Operation op(0);
    op.Add = add;
    // The percentage is stored around 1, so 10 % becomes 1.1. Addition takes one 1 away again when
    // it joins two scales.
    op.Multiply = 1 + percent;
    return op;
}

TEST(Operation, FromAnAmountIsThatAmountAndTheZeroFormIsZero) {
    for (float amount : {0.0f, 1.0f, -3.5f, 1234.25f}) EXPECT_FLOAT_EQ(Operation(amount).Value(), amount);
    Operation zero;
    EXPECT_EQ(zero.Multiply, 0);
    EXPECT_EQ(zero.Final, 0);
    EXPECT_EQ(zero.Value(), 0);
    // Never constructed: not neutral, its scales of 0 pull the sum's scales down by 1.
    EXPECT_NEAR((Operation(10) + zero).Value(), 0, Tolerance);
}

// Three times 10 % gives 100 * 1.3 = 130, where compounding would give 133.1. The other two checks
// fix where each part enters: Add comes after the scale, 130 + 5 = 135, while Flat comes before
// it, (100 + 5) * 1.3 = 136.5.
TEST(Operation, PercentagesAddAroundOneInsteadOfCompounding) {
    Operation base(100);
    Operation three = base + Modifier(0, 0.1f) + Modifier(0, 0.1f) + Modifier(0, 0.1f);
    EXPECT_NEAR(three.Value(), 130, Tolerance * 100);
    EXPECT_NEAR((three + Modifier(5, 0)).Value(), 135, Tolerance * 100);
    Operation flat(0);
    flat.Flat = 5;
    EXPECT_NEAR((three + flat).Value(), 136.5f, Tolerance * 100);
}

// Every field of op differs from its neutral value, so a field that addition dropped or changed
// would show. The scales survive because Operation(0) holds 1 in both: 1.5 + 1 - 1 = 1.5.
TEST(Operation, ZeroAmountIsNeutralUnderAddition) {
    Operation op(7);
    op.Add = 2;
    op.Sub = 1;
    op.Multiply = 1.5f;
    op.Flat = 3;
    op.Final = 0.5f;
    Operation sum = op + Operation(0);
    EXPECT_FLOAT_EQ(sum.Add, op.Add);
    EXPECT_FLOAT_EQ(sum.Sub, op.Sub);
    EXPECT_FLOAT_EQ(sum.Multiply, op.Multiply);
    EXPECT_FLOAT_EQ(sum.Flat, op.Flat);
    EXPECT_FLOAT_EQ(sum.Final, op.Final);
    EXPECT_FLOAT_EQ(sum.Amount, op.Amount);
}

// Here the scales do compound: 1.2 * 1.5 = 1.8, where addition would give 1.7. Amount and Add are
// still summed, so the product is not the product of the two values.
TEST(Operation, MultiplicationMultipliesTheScalesAndSumsTheRest) {
    Operation a = Modifier(1, 0.2f);
    a.Amount = 4;
    a.Final = 2;
    Operation b = Modifier(3, 0.5f);
    b.Amount = 6;
    b.Final = 3;
    Operation product = a * b;
    EXPECT_FLOAT_EQ(product.Add, 4);
    EXPECT_FLOAT_EQ(product.Amount, 10);
    EXPECT_FLOAT_EQ(product.Multiply, 1.2f * 1.5f);
    EXPECT_FLOAT_EQ(product.Final, 6);
}

// Amount, Add and Flat stop at 0, as 5 - 7 shows. Multiply gets its 1 back after the subtraction
// and may go negative: 1.1 + 1 - 3.5 = -1.4. It has to stay unclamped to be an exact inverse of
// addition.
TEST(Operation, SubtractionClampsTheSumsButNotTheScale) {
    EXPECT_EQ((Operation(5) - Operation(7)).Amount, 0);
    Operation small = Modifier(1, 0.1f);
    small.Flat = 1;
    Operation large = Modifier(4, 2.5f);
    large.Flat = 3;
    large.Final = 3;
    Operation difference = small - large;
    EXPECT_EQ(difference.Add, 0);
    EXPECT_EQ(difference.Flat, 0);
    EXPECT_NEAR(difference.Multiply, 1.1f + 1 - 3.5f, Tolerance); // below 0, unclamped
    EXPECT_FLOAT_EQ(difference.Final, 1);                         // max(1 - 3, 0) + 1
    // Taking back what was added restores the scale.
    Operation base(50);
    // The scale goes from 1 to 1.2 and back: 1.2 + 1 - 1.2 = 1. Removing a buff relies on this.
    EXPECT_NEAR(((base + Modifier(0, 0.2f)) - Modifier(0, 0.2f)).Multiply, 1, Tolerance);
}

// A plain number on the left gives a plain number back, with the accumulator's modifiers already
// applied to it.
TEST(Operation, ANumberPlusAnAccumulatorAppliesItsModifiers) {
    EXPECT_FLOAT_EQ(10.0f + Operation(0), 10);
    // A +10 % accumulator over a base of 0 gives 10 % of the number.
    EXPECT_NEAR(200.0f + Modifier(0, 0.1f), 220, Tolerance * 100);
    Operation accumulator(5); // amount counts with the number
    accumulator.Multiply = 2;
    accumulator.Sub = 1;
    EXPECT_FLOAT_EQ(3.0f + accumulator, (3 + 5) * 2 - 1);
}

// The value is (100 + 2) * 1.5 + 5 - 0.125 = 157.875. Both 157.875 and 0.125 are exact in binary,
// so they are true halves at two decimals, and rounding to even would print 0.12 where 0.13 is
// expected.
TEST(Operation, TextListsValueFinalAmountFlatMultiplyAddSub) {
    Operation op(100);
    op.Add = 5;
    op.Sub = 0.125f;
    op.Multiply = 1.5f;
    op.Flat = 2;
    op.Final = 1;
    // Exact halves round away from zero, as the invariant "F2" form does.
    EXPECT_EQ(op.ToString(), "157.88 = 1.00 * ((100.00 + 2.00) * 1.50 + (5.00 - 0.13))");
    EXPECT_EQ(Operation().ToString(), "0.00 = 0.00 * ((0.00 + 0.00) * 0.00 + (0.00 - 0.00))");
}

TEST(DamageAndCooldownModels, RoundTripThroughTheirOperations) {
    Ecs::Umpire::DamageModel damage{1, 2, 3, 4, 5};
    Ecs::Umpire::DamageOperation operation = damage.ToOperation();
    EXPECT_EQ(operation.True.Amount, 5);
    EXPECT_EQ(operation.LeftArm.Multiply, 1);
    operation.BaseMelee = operation.BaseMelee + Modifier(0, 0.5f);
    Ecs::Umpire::DamageModel back = operation.Evaluate();
    EXPECT_FLOAT_EQ(back.BaseMelee, 1.5f);
    EXPECT_FLOAT_EQ(back.RightArm, 4);
    Ecs::Umpire::CooldownModel cooldown{0.5f, 1, 2};
    Ecs::Umpire::CooldownModel cooldownBack = cooldown.ToOperation().Evaluate();
    EXPECT_FLOAT_EQ(cooldownBack.Base, 0.5f);
    EXPECT_FLOAT_EQ(cooldownBack.RightArm, 2);
}

TEST(ByteMask, PositionsWrapAtThirtyTwoAndCountSeesTheLowByte) {
    using namespace Ecs::Umpire::ByteMask;
    EXPECT_EQ(Set(0, 3), 8);
    EXPECT_EQ(Set(0, 35), 8); // taken modulo 32, never an out-of-range shift
    // Position -1 wraps to 31, the sign bit, which is why the expected value is built from an
    // unsigned constant.
    EXPECT_EQ(Set(0, -1), static_cast<std::int32_t>(0x80000000u));
    EXPECT_TRUE(IsSet(8, 3));
    EXPECT_FALSE(IsSet(8, 4));
    EXPECT_EQ(Clear(0xFF, 0), 0xFE);
    // 0x1FF has nine bits set, but the ninth lies outside the low byte and is not counted.
    EXPECT_EQ(Count(0x1FF), 8);
    EXPECT_EQ(Count(0x0F), 4);
}

TEST(Effect, KeepsParameterMultiplierAndAdd) {
    Ecs::Umpire::Effect effect(Storekeeper::EConsumableParameter::Psyche, 0.25f, 3);
    const Ecs::Umpire::IEffect& view = effect;
    EXPECT_EQ(view.Parameter(), Storekeeper::EConsumableParameter::Psyche);
    EXPECT_FLOAT_EQ(view.Multiplier(), 0.25f);
    EXPECT_FLOAT_EQ(view.Add(), 3);
    // With an argument, Add replaces the stored value: 3 becomes -1, not 2. The view refers to the
    // same object, so it sees the change at once.
    effect.Add(-1);
    EXPECT_FLOAT_EQ(view.Add(), -1);
    EXPECT_EQ(Ecs::Umpire::Effect().Parameter(), Storekeeper::EConsumableParameter::None);
}

} // namespace
