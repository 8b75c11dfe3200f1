/*
 * Fills the composition registry handed to it with the reaction systems, storing each type under
 * its unqualified class name. Nothing is constructed here by name, and a mistyped string still
 * compiles, so the strings have to be kept in step with the classes by hand.
 */
#include "combat/reactions/AttackAlarmSystems.h"
#include "combat/reactions/AttackAnalyticsSystem.h"
#include "combat/reactions/AttackBuffSystems.h"
#include "combat/reactions/AttackWearSystems.h"
#include "combat/reactions/DamageSystems.h"
#include "combat/reactions/DeathAnalyticsSystems.h"
#include "combat/reactions/KillStatisticsSystem.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Works purely by its effect on the registry passed in. The first fifteen entries repeat the list
// in ReactionsInstallables.h in the same order; keep the two alike when adding a system to the
// attack chain.
void RegisterReactions(Composition::Registry& registry) {
    registry.Add<Ecs::Combat::RemoveStealthFromPlayerOnAttackSystem>("RemoveStealthFromPlayerOnAttackSystem");
    registry.Add<Ecs::Combat::IncreaseWarinessOnAttackSystem>("IncreaseWarinessOnAttackSystem");
    registry.Add<Ecs::Combat::SetFsmAttackedOnAttackSystem>("SetFsmAttackedOnAttackSystem");
    registry.Add<Ecs::Combat::SetSubordinatesSeniorAttackedOnAttackSystem>(
        "SetSubordinatesSeniorAttackedOnAttackSystem");
    registry.Add<Ecs::Combat::ApplyDamageTakenMultiplierOnAttackSystem>("ApplyDamageTakenMultiplierOnAttackSystem");
    registry.Add<Ecs::Combat::CriticalDamageBuffSystem>("CriticalDamageBuffSystem");
    registry.Add<Ecs::Combat::DamageClothSystem>("DamageClothSystem");
    registry.Add<Ecs::Combat::EvasionSystem>("EvasionSystem");
    registry.Add<Ecs::Combat::BlockBuffSystem>("BlockBuffSystem");
    registry.Add<Ecs::Combat::AttackAnalyticsSystem>("AttackAnalyticsSystem");
    registry.Add<Ecs::Combat::DamageSystem>("DamageSystem");
    registry.Add<Ecs::Combat::HasBeenDamagedSystem>("HasBeenDamagedSystem");
    registry.Add<Ecs::Combat::DamageWeaponSystem>("DamageWeaponSystem");
    registry.Add<Ecs::Combat::FearBuffSystem>("FearBuffSystem");
    registry.Add<Ecs::Combat::InterruptActionSystem>("InterruptActionSystem");
    // From here on the systems belong to Ecs::Analytics and deal with kills and deaths rather than
    // with the attack itself. They have no counterpart in ReactionsInstallables.h.
    registry.Add<Ecs::Analytics::KillStatisticsAndAnalyticsSystem>("KillStatisticsAndAnalyticsSystem");
    registry.Add<Ecs::Analytics::PlayerDeathAnalyticsSystem>("PlayerDeathAnalyticsSystem");
    registry.Add<Ecs::Analytics::DeathNpcStatisticsSystem>("DeathNpcStatisticsSystem");
}

} // namespace Registries
