#pragma once

#include "character/Effect.h"
#include "combat/keys/Umpire/IBuff.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Ecs::Umpire {

class IBuffFactory {
public:
    virtual ~IBuffFactory() = default;
    // A new buff for the effect's parameter: the effect's Add as its flat amount, its Multiplier as
    // its fraction. Throws for a parameter that no buff carries.
    virtual std::shared_ptr<IBuff> Create(const IEffect& effect) const = 0;
    // Whether Create makes a buff for the parameter.
    virtual bool Carries(::Storekeeper::EConsumableParameter parameter) const = 0;
};

class BuffFactory final : public IBuffFactory {
public:
    using Injection = Platform::Di::Interfaces<IBuffFactory>;

    std::shared_ptr<IBuff> Create(const IEffect& effect) const override;
    bool Carries(::Storekeeper::EConsumableParameter parameter) const override;
};

} // namespace Ecs::Umpire
