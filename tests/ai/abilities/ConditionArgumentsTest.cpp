// The operands of ability conditions: number comparisons within their tolerance, the type checks
// with their messages, and the arithmetic with its division by zero.

#include "ai/abilities/ConditionArguments.h"
#include "platform/core/Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace ConditionArgumentsTest {

using namespace Ecs::Abilities;
using Ecs::Fsm::ECondition;

// Checks how the operands of a condition are compared and calculated, and which message a refused
// pair gives. Plain values are wrapped as variables, hung on the left and right of an argument,
// and Calculate returns the result as another variable with its own type. Each table row gets a
// new argument, so no row sees the operands of another. Expected refusals go through Failure,
// which turns the exception into its message so the wording can be compared like any other result.
std::shared_ptr<const IConditionArgument> Number(double value) { return std::make_shared<AbilityVariable>(value); }
std::shared_ptr<const IConditionArgument> Text(const std::string& value) {
    return std::make_shared<AbilityVariable>(value);
}
std::shared_ptr<const IConditionArgument> Vector(float x) {
    // Only x varies, so the distance between two such vectors is the difference of their x values.
    auto variable = std::make_shared<AbilityVariable>();
    variable->Type = EAbilityVariableType::Vector3;
    variable->Vector = {x, 0.0f, 0.0f};
    return variable;
}

// Catches only DataException; any other exception escapes and fails the test. A calculation that
// succeeds returns a text that matches none of the expected messages.
std::string Failure(const IConditionArgument& argument) {
    try {
        (void)argument.Calculate();
    } catch (const Platform::DataException& error) {
        return error.Message();
    }
    return "no failure";
}

TEST(LogicalMathConditionArgument, ComparesWithinEachTypesTolerance) {
    // Numbers use a tolerance of 0.01: 1.0 and 1.005 lie 0.005 apart and are equal, 1.0 and 1.02
    // are not. A gap of exactly 0.01 is neither Equal nor NotEqual, so the two are not opposites
    // at that edge. Vectors are held to a finer limit, as a gap of 0.001 already separates them.
    const struct {
        const char* why;
        std::shared_ptr<const IConditionArgument> left, right;
        ECondition operation;
        bool expected;
    } cases[] = {
        {"1.0 and 1.005 are equal", Number(1.0), Number(1.005), ECondition::Equal, true},
        {"1.0 and 1.02 are not equal", Number(1.0), Number(1.02), ECondition::NotEqual, true},
        {"1.0 and 1.02 are not equal, so not Equal", Number(1.0), Number(1.02), ECondition::Equal, false},
        {"a gap of exactly 0.01 is not equal", Number(0.0), Number(0.01), ECondition::Equal, false},
        {"a gap of exactly 0.01 is not not-equal", Number(0.0), Number(0.01), ECondition::NotEqual, false},
        {"2 is greater than 1", Number(2.0), Number(1.0), ECondition::Greater, true},
        {"1 is less or equal to 1", Number(1.0), Number(1.0), ECondition::LessOrEqual, true},
        {"texts compare by value", Text("a"), Text("a"), ECondition::Equal, true},
        {"vectors 1e-6 apart are equal", Vector(1.0f), Vector(1.000001f), ECondition::Equal, true},
        {"vectors 1e-3 apart are not", Vector(1.0f), Vector(1.001f), ECondition::Equal, false},
    };
    for (const auto& row : cases) {
        LogicalMathConditionArgument argument;
        argument.Operation = row.operation;
        argument.Left = row.left;
        argument.Right = row.right;
        const AbilityVariable result = argument.Calculate();
        EXPECT_EQ(result.Type, EAbilityVariableType::Bool) << row.why;
        EXPECT_EQ(result.Bool, row.expected) << row.why;
    }
}

TEST(LogicalMathConditionArgument, RefusesMixedTypesMissingOperandsAndOrderOnText) {
    // The operation is left unset; the message below shows that it starts as Equal.
    LogicalMathConditionArgument mixed;
    mixed.Left = Number(1.0);
    mixed.Right = Text("1");
    EXPECT_EQ(Failure(mixed), "Wrong argument type! Number Equal Text");

    LogicalMathConditionArgument missing;
    missing.Left = Number(1.0);
    EXPECT_EQ(Failure(missing), "One or both of arguments are null!");

    LogicalMathConditionArgument ordered;
    // Both sides are texts, so the types agree and it is the ordering itself that is refused.
    ordered.Operation = ECondition::Greater;
    ordered.Left = Text("b");
    ordered.Right = Text("a");
    EXPECT_THROW((void)ordered.Calculate(), Platform::DataException);
}

TEST(NumberMathConditionArgument, CalculatesAndRefusesDivisionByZero) {
    // The remainder takes the sign of the left operand: -7 is 3 times -2 with -1 left over, and 7
    // is -3 times -2 with 1 left over. Rounding the quotient down instead would give 2 and -2.
    const struct {
        EAbilityMathOperation operation;
        double left, right, expected;
    } cases[] = {
        {EAbilityMathOperation::Plus, 2.0, 3.0, 5.0},     {EAbilityMathOperation::Minus, 2.0, 3.0, -1.0},
        {EAbilityMathOperation::Multiply, 2.0, 3.0, 6.0}, {EAbilityMathOperation::Divide, 3.0, 2.0, 1.5},
        {EAbilityMathOperation::Modulo, -7.0, 3.0, -1.0}, {EAbilityMathOperation::Modulo, 7.0, -3.0, 1.0},
    };
    for (const auto& row : cases) {
        NumberMathConditionArgument argument;
        argument.Operation = row.operation;
        argument.Left = Number(row.left);
        argument.Right = Number(row.right);
        const AbilityVariable result = argument.Calculate();
        EXPECT_EQ(result.Type, EAbilityVariableType::Number);
        EXPECT_DOUBLE_EQ(result.Number, row.expected) << static_cast<int>(row.operation);
    }
    // Floating-point division by zero would quietly yield an infinity, and the remainder a NaN, so
    // both operations refuse a zero on the right with an exception.
    for (const EAbilityMathOperation operation : {EAbilityMathOperation::Divide, EAbilityMathOperation::Modulo}) {
        NumberMathConditionArgument argument;
        argument.Operation = operation;
        argument.Left = Number(1.0);
        argument.Right = Number(0.0);
        EXPECT_EQ(Failure(argument), "Divide by zero!");
    }
    NumberMathConditionArgument text;
    text.Left = Number(1.0);
    text.Right = Text("x");
    // The message names the types of both operands, left first, even though only the right one is
    // wrong.
    EXPECT_EQ(Failure(text), "Arguments type should be NUMBER, but get a Number and Text!");
    // Neither operand is set, so the null check has to come before anything reads their types.
    NumberMathConditionArgument missing;
    EXPECT_EQ(Failure(missing), "One or both of arguments are null!");
}

} // namespace ConditionArgumentsTest
