#pragma once

#include "combat/keys/Umpire/IBuff.h"
#include "items/configuration/clothes/ClothItem.h"
#include "platform/di/Injection.h"

#include <memory>

namespace Storekeeper::Clothes {

// Turns one cloth parameter row into the buff that carries it.
class IClothParameterBuffProvider {
public:
    virtual ~IClothParameterBuffProvider() = default;
    // A new buff object on every call: the item keeps the very object it puts on its wearer.
    virtual std::shared_ptr<::Ecs::Umpire::IBuff> Get(const ClothParameter& parameter) const = 0;
};

// Add is the row's Amount and Percent its Percent. ExperienceMaximum, CriticalChance, CriticalDamage
// and any undeclared type have no buff: the row is refused.
class ClothParameterBuffProvider final : public IClothParameterBuffProvider {
public:
    using Injection = Platform::Di::Interfaces<IClothParameterBuffProvider>;

    std::shared_ptr<::Ecs::Umpire::IBuff> Get(const ClothParameter& parameter) const override;
};

} // namespace Storekeeper::Clothes
