#pragma once

// Least stand-in: the Umpire lists hold buffs now; the buffs subsystem completes the contract.

#include <string>

namespace Ecs::Umpire {

class IBuff {
public:
    virtual ~IBuff() = default;
    virtual const std::string& Name() const = 0;
};

} // namespace Ecs::Umpire
