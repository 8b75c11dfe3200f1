#pragma once

#include "combat/keys/Umpire/AuraId.h"
#include "core/ids/InstanceId.h"
#include "ecs/Aura/AuraFwd.h"

namespace Ecs::Auras::AuraContextExtensions {

// A new aura, waiting for the aura-added system to start it: applied by the applicator, carried
// by the target, of the given kind, lasting the duration (seconds of scaled time) with the kind's
// one parameter.
AuraEntity& Create(AuraContext& context, InstanceId applicator, InstanceId target, const Ecs::Umpire::AuraId& auraId,
                   float duration, float parameter);

} // namespace Ecs::Auras::AuraContextExtensions
