/*
 * Builds an aura entity with the components that the aura systems and the aura kinds read later.
 */
#include "combat/auras/AuraContextExtensions.h"

#include "ecs/Aura/AuraContext.h"

namespace Ecs::Auras::AuraContextExtensions {

AuraEntity& Create(AuraContext& context, InstanceId applicator, InstanceId target, const Ecs::Umpire::AuraId& auraId,
                   float duration, float parameter) {
    AuraEntity& aura = *context.CreateEntity();
    aura.AddApplicator(applicator);
    aura.AddOwner(target);
    aura.AddAura(auraId);
    aura.AddAuraState(EAuraState::Added);
    // AuraIncrementLifetimeSystem only ages auras that have this component, so it is present from
    // the start.
    aura.AddLifetime(0.0f);
    aura.AddDuration(duration);
    aura.AddFloat(parameter);
    return aura;
}

} // namespace Ecs::Auras::AuraContextExtensions
