#pragma once

// The calculated operands of ability conditions: arithmetic on two numbers and comparisons of two
// values of one type. Both give a fresh variable; a bad operand is bad authored content.

#include "ai/abilities/AbilityAssets.h"
#include "ai/fsm/keys/EFsmState.h"
#include "combat/keys/Abilities/AbilityVariable.h"
#include "combat/keys/Abilities/IConditionArgument.h"

#include <memory>
#include <string_view>

namespace Ecs::Abilities {

std::string_view NameOf(EAbilityVariableType type);

// Left and Right combined by Operation into a Number; the remainder has the left operand's sign.
class NumberMathConditionArgument final : public IConditionArgument {
public:
    EAbilityMathOperation Operation = EAbilityMathOperation::Plus;
    std::shared_ptr<const IConditionArgument> Left;
    std::shared_ptr<const IConditionArgument> Right;

    // A DataException for a missing operand, an operand that is no Number, or a division by zero.
    AbilityVariable Calculate() const override;
};

// Left compared with Right by Operation into a Bool; numbers are equal within 0.01.
class LogicalMathConditionArgument final : public IConditionArgument {
public:
    Ecs::Fsm::ECondition Operation = Ecs::Fsm::ECondition::Equal;
    std::shared_ptr<const IConditionArgument> Left;
    std::shared_ptr<const IConditionArgument> Right;

    // A DataException for a missing operand, operands of two types, or a comparison the type lacks.
    AbilityVariable Calculate() const override;
};

} // namespace Ecs::Abilities
