/*
 * Indexes the injected aura implementations by the string of their id, so AuraAddedSystem can find
 * a new aura's kind.
 */
#include "combat/auras/AuraImplementationDatabase.h"

namespace Ecs::Auras {

AuraImplementationDatabase::AuraImplementationDatabase(std::vector<IAuraImplementation*> implementations) {
    for (IAuraImplementation* implementation : implementations) {
        // Null entries are skipped because the key is read through the pointer.
        if (implementation != nullptr) _implementations[implementation->Id().Value()] = implementation;
    }
}

IAuraImplementation* AuraImplementationDatabase::Find(const Ecs::Umpire::AuraId& id) const {
    const auto found = _implementations.find(id.Value());
    return found == _implementations.end() ? nullptr : found->second;
}

} // namespace Ecs::Auras
