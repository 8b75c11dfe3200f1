#pragma once

// Least stand-in: the Umpire lists hold mutations now; the mutations subsystem completes the contract.

#include "combat/keys/Umpire/MutationId.h"

#include <cstdint>

namespace Ecs::Umpire {

class IMutation {
public:
    virtual ~IMutation() = default;
    virtual const MutationId& Name() const = 0;
    virtual std::int32_t Level() const = 0;
};

} // namespace Ecs::Umpire
