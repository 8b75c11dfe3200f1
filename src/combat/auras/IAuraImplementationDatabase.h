#pragma once

#include "combat/keys/Auras/IAuraImplementation.h"
#include "combat/keys/Umpire/AuraId.h"

namespace Ecs::Auras {

// The implementation of each aura kind, by the kind's id.
class IAuraImplementationDatabase {
public:
    // Null for an id that no implementation serves.
    virtual IAuraImplementation* Find(const Ecs::Umpire::AuraId& id) const = 0;

protected:
    ~IAuraImplementationDatabase() = default;
};

} // namespace Ecs::Auras
