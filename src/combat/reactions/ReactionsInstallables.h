/*
 * Pairs the string name of each attack reaction system with its class through
 * VARNHOLT_INSTALLABLE, so the composition can refer to the systems by name. The names and their
 * order match the first fifteen registrations in RegisterReactions, so a system renamed or added
 * in one list needs the same change in the other. The kill and death analytics systems that
 * RegisterReactions also adds have no entry in this list.
 */
#pragma once

// The attack reaction chain as the gameplay scene binds it. The composition includes this file
// into its registry (composition/InstallableClasses.h).

#include "combat/reactions/AttackAlarmSystems.h"
#include "combat/reactions/AttackAnalyticsSystem.h"
#include "combat/reactions/AttackBuffSystems.h"
#include "combat/reactions/AttackWearSystems.h"
#include "combat/reactions/DamageSystems.h"
#include "composition/catalog/Installable.h"

// The string is the class name without its namespace. The compiler does not tie the two together,
// so renaming a class leaves its string behind unless both are edited.
VARNHOLT_INSTALLABLE("RemoveStealthFromPlayerOnAttackSystem", Ecs::Combat::RemoveStealthFromPlayerOnAttackSystem);
VARNHOLT_INSTALLABLE("IncreaseWarinessOnAttackSystem", Ecs::Combat::IncreaseWarinessOnAttackSystem);
VARNHOLT_INSTALLABLE("SetFsmAttackedOnAttackSystem", Ecs::Combat::SetFsmAttackedOnAttackSystem);
VARNHOLT_INSTALLABLE("SetSubordinatesSeniorAttackedOnAttackSystem",
                     Ecs::Combat::SetSubordinatesSeniorAttackedOnAttackSystem);
VARNHOLT_INSTALLABLE("ApplyDamageTakenMultiplierOnAttackSystem", Ecs::Combat::ApplyDamageTakenMultiplierOnAttackSystem);
VARNHOLT_INSTALLABLE("CriticalDamageBuffSystem", Ecs::Combat::CriticalDamageBuffSystem);
VARNHOLT_INSTALLABLE("DamageClothSystem", Ecs::Combat::DamageClothSystem);
VARNHOLT_INSTALLABLE("EvasionSystem", Ecs::Combat::EvasionSystem);
VARNHOLT_INSTALLABLE("BlockBuffSystem", Ecs::Combat::BlockBuffSystem);
VARNHOLT_INSTALLABLE("AttackAnalyticsSystem", Ecs::Combat::AttackAnalyticsSystem);
VARNHOLT_INSTALLABLE("DamageSystem", Ecs::Combat::DamageSystem);
VARNHOLT_INSTALLABLE("HasBeenDamagedSystem", Ecs::Combat::HasBeenDamagedSystem);
VARNHOLT_INSTALLABLE("DamageWeaponSystem", Ecs::Combat::DamageWeaponSystem);
VARNHOLT_INSTALLABLE("FearBuffSystem", Ecs::Combat::FearBuffSystem);
VARNHOLT_INSTALLABLE("InterruptActionSystem", Ecs::Combat::InterruptActionSystem);
