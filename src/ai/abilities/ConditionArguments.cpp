/*
 * Evaluates the calculated operands of a condition, where an operand may itself be a calculation,
 * so a Calculate call works down through a whole expression and combines the results on the way
 * back. Both kinds follow the same order: check that the operands exist, evaluate Left then Right,
 * check their types, then apply Operation. Nothing is cached or written back, so the operands are
 * evaluated again on each call. Refusals are thrown as DataException, worded with the help of the
 * two NameOf functions and OutOfRange.
 */
#include "ai/abilities/ConditionArguments.h"

#include "core/strings/StringExtensions.h"
#include "platform/core/Exception.h"

#include <cmath>
#include <string>

namespace Ecs::Abilities {

using Zelk::Extensions::StringExtensions::FormatFrom;

namespace ConditionArgumentsText {

// The switch has no default, so a value outside the enum falls through to "Unknown" and an error
// message can still be built around it.
std::string_view NameOf(Ecs::Fsm::ECondition condition) {
    switch (condition) {
    case Ecs::Fsm::ECondition::Equal:
        return "Equal";
    case Ecs::Fsm::ECondition::NotEqual:
        return "NotEqual";
    case Ecs::Fsm::ECondition::Greater:
        return "Greater";
    case Ecs::Fsm::ECondition::Less:
        return "Less";
    case Ecs::Fsm::ECondition::GreaterOrEqual:
        return "GreaterOrEqual";
    case Ecs::Fsm::ECondition::LessOrEqual:
        return "LessOrEqual";
    }
    return "Unknown";
}

// Being noreturn, it can end a function or lambda that must return a variable, with no dummy value
// after the switch. The raw integer is printed because such a value has no name: 9 gives "Math
// operation 9 is out of range!".
[[noreturn]] void OutOfRange(std::string_view what, std::int32_t value) {
    throw Platform::DataException(FormatFrom("{0} {1} is out of range!", std::string(what), value));
}

} // namespace ConditionArgumentsText

std::string_view NameOf(EAbilityVariableType type) {
    switch (type) {
    case EAbilityVariableType::Bool:
        return "Bool";
    case EAbilityVariableType::Number:
        return "Number";
    case EAbilityVariableType::Text:
        return "Text";
    case EAbilityVariableType::Vector3:
        return "Vector3";
    case EAbilityVariableType::InstanceId:
        return "InstanceId";
    }
    return "Unknown";
}

AbilityVariable NumberMathConditionArgument::Calculate() const {
    if (Left == nullptr || Right == nullptr) throw Platform::DataException("One or both of arguments are null!");
    const AbilityVariable left = Left->Calculate();
    const AbilityVariable right = Right->Calculate();
    // Both operands have been evaluated by now, so a failure inside Right is reported before a
    // wrong type on Left. Nothing is converted: a Bool or a numeric Text is refused.
    if (left.Type != EAbilityVariableType::Number || right.Type != EAbilityVariableType::Number)
        throw Platform::DataException(FormatFrom("Arguments type should be NUMBER, but get a {0} and {1}!",
                                                 std::string(NameOf(left.Type)), std::string(NameOf(right.Type))));
    switch (Operation) {
    case EAbilityMathOperation::Plus:
        return AbilityVariable(left.Number + right.Number);
    case EAbilityMathOperation::Minus:
        return AbilityVariable(left.Number - right.Number);
    case EAbilityMathOperation::Multiply:
        return AbilityVariable(left.Number * right.Number);
    case EAbilityMathOperation::Divide:
        // Only an exact zero, of either sign, is refused; a tiny divisor goes through and may give
        // a huge result.
        if (right.Number == 0.0) throw Platform::DataException("Divide by zero!");
        return AbilityVariable(left.Number / right.Number);
    case EAbilityMathOperation::Modulo:
        if (right.Number == 0.0) throw Platform::DataException("Divide by zero!");
        // With fmod, -7 and 3 give -1, while 7 and -3 give 1.
        return AbilityVariable(std::fmod(left.Number, right.Number));
    }
    ConditionArgumentsText::OutOfRange("Math operation", static_cast<std::int32_t>(Operation));
}

AbilityVariable LogicalMathConditionArgument::Calculate() const {
    using Ecs::Fsm::ECondition;
    if (Left == nullptr || Right == nullptr) throw Platform::DataException("One or both of arguments are null!");
    const AbilityVariable left = Left->Calculate();
    const AbilityVariable right = Right->Calculate();
    // The switch below looks at left.Type alone, which is enough only because unequal types stop
    // here. A Number 1 against a Bool true throws instead of comparing as equal.
    if (left.Type != right.Type)
        throw Platform::DataException(FormatFrom("Wrong argument type! {0} {1} {2}", std::string(NameOf(left.Type)),
                                                 std::string(ConditionArgumentsText::NameOf(Operation)),
                                                 std::string(NameOf(right.Type))));
    // Shared by the types that have no order. The caller works out equality once and this turns it
    // round for NotEqual; Greater, Less and the other two end in the exception.
    const auto equalOrNot = [this](bool equal) {
        if (Operation == ECondition::Equal) return AbilityVariable(equal);
        if (Operation == ECondition::NotEqual) return AbilityVariable(!equal);
        ConditionArgumentsText::OutOfRange("Condition", static_cast<std::int32_t>(Operation));
    };
    switch (left.Type) {
    case EAbilityVariableType::Bool:
        return equalOrNot(left.Bool == right.Bool);
    case EAbilityVariableType::Number: {
        // A gap of exactly 0.01 is neither equal nor not equal.
        const double gap = std::abs(left.Number - right.Number);
        // Only the two equality cases use the tolerance; the ordering cases compare exactly. For
        // 4.995 against 5.0 the gap is 0.005, so Equal holds, yet Less holds too and
        // GreaterOrEqual does not.
        switch (Operation) {
        case ECondition::Equal:
            return AbilityVariable(gap < 0.01);
        case ECondition::NotEqual:
            return AbilityVariable(gap > 0.01);
        case ECondition::Greater:
            return AbilityVariable(left.Number > right.Number);
        case ECondition::Less:
            return AbilityVariable(left.Number < right.Number);
        case ECondition::GreaterOrEqual:
            return AbilityVariable(left.Number >= right.Number);
        case ECondition::LessOrEqual:
            return AbilityVariable(left.Number <= right.Number);
        }
        ConditionArgumentsText::OutOfRange("Condition", static_cast<std::int32_t>(Operation));
    }
    case EAbilityVariableType::Text:
        return equalOrNot(left.Text == right.Text);
    case EAbilityVariableType::Vector3: {
        const float x = left.Vector.x - right.Vector.x;
        const float y = left.Vector.y - right.Vector.y;
        const float z = left.Vector.z - right.Vector.z;
        // Compares the squared distance, which needs no square root: the limit 1e-10 means a
        // distance below 0.00001. Vectors 0.001 apart on one axis give about 1e-6 and count as
        // different.
        return equalOrNot(x * x + y * y + z * z < 1e-10f);
    }
    case EAbilityVariableType::InstanceId:
        return equalOrNot(left.Target == right.Target);
    }
    // Reached only when both operands carry the same type value and it is none of the enum's.
    ConditionArgumentsText::OutOfRange("Variable type", static_cast<std::int32_t>(left.Type));
}

} // namespace Ecs::Abilities
