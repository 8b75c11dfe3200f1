#pragma once

// Least stand-in: the Umpire lists hold auras now; the auras subsystem completes the contract.

#include <string>

namespace Ecs::Umpire {

class IAura {
public:
    virtual ~IAura() = default;
    virtual const std::string& Id() const = 0;
};

} // namespace Ecs::Umpire
