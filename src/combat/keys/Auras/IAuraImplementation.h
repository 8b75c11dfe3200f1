#pragma once

#include "combat/keys/Auras/EAuraState.h"
#include "combat/keys/Umpire/AuraId.h"

class AuraEntity;

namespace Ecs::Auras {

// The shared, stateless work of one aura kind: it starts an aura, tells each frame whether it goes
// on (Running) or is over (Removed), and ends it. Implementations are services of the scene
// container, so the aura's component points at one without owning it.
class IAuraImplementation {
public:
    virtual const Ecs::Umpire::AuraId& Id() const = 0;
    virtual void OnAdd(AuraEntity& aura) = 0;
    virtual EAuraState OnRefresh(AuraEntity& aura) = 0;
    virtual void OnRemove(AuraEntity& aura) = 0;

protected:
    ~IAuraImplementation() = default;
};

} // namespace Ecs::Auras
