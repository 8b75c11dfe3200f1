// The weapon and attack states, as the gameplay scene binds them. The composition includes this
// file into its registry.

#include "commands/states/weapons/AttackStates.h"
#include "commands/states/weapons/WeaponHandlingStates.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

// Each row gives the class as a template argument and its name as a plain string. The compiler
// does not compare the two, so a mistyped name still builds.
void RegisterWeaponStates(Composition::Registry& registry) {
    registry.Add<Ecs::Humans::States::AttackHumanState>("AttackHumanState");
    registry.Add<Ecs::Humans::States::AttackStandUpHumanState>("AttackStandUpHumanState");
    registry.Add<Ecs::Humans::States::CheckWeaponHumanState>("CheckWeaponHumanState");
    registry.Add<Ecs::Humans::States::CheckAttackHumanState>("CheckAttackHumanState");
    registry.Add<Ecs::Humans::States::CheckChangeWeaponHumanState>("CheckChangeWeaponHumanState");
    registry.Add<Ecs::Humans::States::SelectWeaponHumanState>("SelectWeaponHumanState");
    registry.Add<Ecs::Humans::States::ChangeWeaponHumanState>("ChangeWeaponHumanState");
    registry.Add<Ecs::Humans::States::WeaponReloadHumanState>("WeaponReloadHumanState");
    // Works as a pair with VisualDisarmHumanState: the disarm leaves marks that this state reads,
    // so the two rows belong together.
    registry.Add<Ecs::Humans::States::VisualArmHumanState>("VisualArmHumanState");
    // The state with the longest Needs struct in WeaponHandlingStates.h: eight references, among
    // them the weapon rows, the animations and the tool finder.
    registry.Add<Ecs::Humans::States::VisualDisarmHumanState>("VisualDisarmHumanState");
    // This state and the two after it are not declared in WeaponHandlingStates.h; they rely on the
    // include of AttackStates.h.
    registry.Add<Ecs::Humans::States::SwitchTargetHumanState>("SwitchTargetHumanState");
    registry.Add<Ecs::Humans::States::SwitchCrouchHumanState>("SwitchCrouchHumanState");
    registry.Add<Ecs::Humans::States::ResetNpcExecutableHumanState>("ResetNpcExecutableHumanState");
}

} // namespace Registries
