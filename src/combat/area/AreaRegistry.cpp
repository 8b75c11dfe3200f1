// The area filters, the area damage dealer and the damage-side systems, as the gameplay scene binds

#include "combat/area/AoeDamageDealer.h"
#include "combat/area/AreaDamageFilters.h"
#include "combat/area/AreaFilters.h"
#include "combat/area/CombatGizmosSystem.h"
#include "combat/area/DamageSystems.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each class goes in under its bare class name as a string. The compiler checks the type but not
// the text, so renaming a class means changing its string by hand. The ten names before the last
// are the same ones AreaInstallables.h lists, so a change to one of them belongs in both places.
void RegisterArea(Composition::Registry& registry) {
    registry.Add<Ecs::Combat::AddLifestealCombatSystem>("AddLifestealCombatSystem");
    registry.Add<Ecs::Combat::ReceiveDamageEventCombatSystem>("ReceiveDamageEventCombatSystem");
    registry.Add<Ecs::Combat::DamageOverTimeSystem>("DamageOverTimeSystem");
    registry.Add<Ecs::Combat::ClampAreaPowerCalculator>("ClampAreaPowerCalculator");
    registry.Add<Ecs::Combat::AoeDamageDealer>("AoeDamageDealer");
    registry.Add<Ecs::Combat::TargetAreaDamageFilter>("TargetAreaDamageFilter");
    registry.Add<Ecs::Combat::ConeAreaDamageFilter>("ConeAreaDamageFilter");
    registry.Add<Ecs::Combat::CircleAreaDamageFilter>("CircleAreaDamageFilter");
    registry.Add<Ecs::Combat::BoxAreaDamageFilter>("BoxAreaDamageFilter");
    registry.Add<Ecs::Combat::AliveAndNotSomeAreaComponentsFilter>("AliveAndNotSomeAreaComponentsFilter");
    // This one is bound here and has no entry in AreaInstallables.h.
    registry.Add<Ecs::Combat::CombatGizmosSystem>("CombatGizmosSystem");
}

} // namespace Registries
