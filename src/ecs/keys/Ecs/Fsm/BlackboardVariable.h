#pragma once

// Least stand-in: the Fsm components need this type now; the state-machine framework completes it
// (the variable's name and its value kind).

#include <memory>

namespace Ecs::Fsm {

// A named variable definition of a blueprint.
class BlackboardVariable {
public:
    virtual ~BlackboardVariable() = default;
};

using BlackboardVariableRef = std::shared_ptr<BlackboardVariable>;

} // namespace Ecs::Fsm
