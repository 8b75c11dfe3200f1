/*
 * Adds the auto attack and cooldown systems to the registry, in the same pairs of name and class
 * as AutoAttackInstallables.h. The name is a string apart from the type, so renaming a class does
 * not change it.
 */
#include "combat/autoattack/AutoAttackSystems.h"
#include "combat/autoattack/CooldownSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterAutoAttack(Composition::Registry& registry) {
    registry.Add<Ecs::Games::CooldownAttackSystem>("CooldownAttackSystem");
    registry.Add<Ecs::Games::PlayerAutoAttackSystem>("PlayerAutoAttackSystem");
    registry.Add<Ecs::Games::CheckIsAutoAttackSystem>("CheckIsAutoAttackSystem");
    registry.Add<Ecs::Games::AgentEndAttacksReplaceCooldownSystem>("AgentEndAttacksReplaceCooldownSystem");
    registry.Add<Ecs::Games::AgentAutoAttackSystem>("AgentAutoAttackSystem");
    registry.Add<Ecs::Games::PlayerAttackRadiusGizmoSystem>("PlayerAttackRadiusGizmoSystem");
}

} // namespace Registries
