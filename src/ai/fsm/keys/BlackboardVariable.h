#pragma once

#include "ai/fsm/keys/BlackboardValue.h"

#include <cstdint>
#include <memory>
#include <string>

class ScenarioFsmEntity;

namespace Ecs::Fsm {

enum class EBlackboardType : std::int32_t {
    Object = 0,
    Long = 1,
    Double = 2,
    Vector3 = 3,
    String = 4,
    StructureEntity = 5,
    GameEntity = 6,
    DuderoEntity = 7,
    Boolean = 8,
};

// The typed value of a blueprint variable. The kinds that hold a value keep it in the scenario
// brain's blackboard under the variable's name; the others compute it on every read.
class ABlackboardVariableValue {
public:
    virtual ~ABlackboardVariableValue() = default;

    virtual EBlackboardType Type() const = 0;
    virtual BlackboardObject Get(ScenarioFsmEntity& fsm, const std::string& name) const = 0;
    virtual void Set(ScenarioFsmEntity& fsm, const std::string& name, const BlackboardObject& value) const = 0;
};

// A named variable of a blueprint; brains share the definitions, read-only.
class BlackboardVariable {
public:
    std::string Name;
    std::shared_ptr<const ABlackboardVariableValue> Value;

    EBlackboardType Type() const { return Value ? Value->Type() : EBlackboardType::Object; }
};

using BlackboardVariableRef = std::shared_ptr<const BlackboardVariable>;

} // namespace Ecs::Fsm
