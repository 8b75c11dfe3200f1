#pragma once

namespace Ecs::Abilities {

struct AbilityVariable;

// One operand of an ability condition: a constant or a calculation over other operands.
class IConditionArgument {
public:
    virtual ~IConditionArgument() = default;

    virtual AbilityVariable Calculate() const = 0;
};

} // namespace Ecs::Abilities
