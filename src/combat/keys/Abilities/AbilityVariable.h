#pragma once

#include "combat/keys/Abilities/EAbilityVariableType.h"
#include "combat/keys/Abilities/IConditionArgument.h"
#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

#include <string>
#include <utility>

namespace Ecs::Abilities {

// One named value of an ability state; Type says which of the fields is meant. As a condition's
// operand it is a constant.
struct AbilityVariable final : IConditionArgument {
    std::string Name;
    EAbilityVariableType Type = EAbilityVariableType::Bool;
    ::InstanceId Target;
    bool Bool = false;
    double Number = 0.0;
    std::string Text;
    Platform::Vector3 Vector;

    AbilityVariable() = default;
    explicit AbilityVariable(bool value) : Type(EAbilityVariableType::Bool), Bool(value) {}
    explicit AbilityVariable(double value) : Type(EAbilityVariableType::Number), Number(value) {}
    explicit AbilityVariable(std::string value) : Type(EAbilityVariableType::Text), Text(std::move(value)) {}

    AbilityVariable Calculate() const override { return *this; }

    friend bool operator==(const AbilityVariable& a, const AbilityVariable& b) {
        return a.Name == b.Name && a.Type == b.Type && a.Target == b.Target && a.Bool == b.Bool &&
               a.Number == b.Number && a.Text == b.Text && a.Vector == b.Vector;
    }
};

} // namespace Ecs::Abilities
