#pragma once

#include "combat/keys/Abilities/EAbilityVariableType.h"
#include "core/ids/InstanceId.h"
#include "platform/math/Vector3.h"

#include <string>
#include <utility>

namespace Ecs::Abilities {

// One named value of an ability state; Type says which of the fields is meant.
struct AbilityVariable {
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

    friend bool operator==(const AbilityVariable&, const AbilityVariable&) = default;
};

} // namespace Ecs::Abilities
