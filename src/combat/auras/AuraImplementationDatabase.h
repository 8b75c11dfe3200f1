#pragma once

#include "combat/auras/IAuraImplementationDatabase.h"
#include "platform/di/Injection.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace Ecs::Auras {

// The bound implementations keyed by their id; of two with the same id the later one is kept.
class AuraImplementationDatabase final : public IAuraImplementationDatabase {
public:
    using Injection = Platform::Di::Interfaces<IAuraImplementationDatabase>;

    explicit AuraImplementationDatabase(std::vector<IAuraImplementation*> implementations);

    IAuraImplementation* Find(const Ecs::Umpire::AuraId& id) const override;

private:
    std::unordered_map<std::string, IAuraImplementation*> _implementations;
};

} // namespace Ecs::Auras
