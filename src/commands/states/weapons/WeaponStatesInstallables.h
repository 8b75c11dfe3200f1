/*
 * Pairs thirteen state classes with their names through VARNHOLT_INSTALLABLE; the names, classes
 * and order match RegisterWeaponStates, so a state added or renamed in one list has to change in
 * the other to keep them alike.
 */
#pragma once

// The weapon and attack states, as the gameplay scene binds them. The composition includes this
// file into its registry.

#include "commands/states/weapons/AttackStates.h"
#include "commands/states/weapons/WeaponHandlingStates.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("AttackHumanState", Ecs::Humans::States::AttackHumanState);
VARNHOLT_INSTALLABLE("AttackStandUpHumanState", Ecs::Humans::States::AttackStandUpHumanState);
VARNHOLT_INSTALLABLE("CheckWeaponHumanState", Ecs::Humans::States::CheckWeaponHumanState);
VARNHOLT_INSTALLABLE("CheckAttackHumanState", Ecs::Humans::States::CheckAttackHumanState);
// This state keeps no references, unlike the others declared in WeaponHandlingStates.h, whose
// Keeps base holds a Needs struct.
VARNHOLT_INSTALLABLE("CheckChangeWeaponHumanState", Ecs::Humans::States::CheckChangeWeaponHumanState);
VARNHOLT_INSTALLABLE("SelectWeaponHumanState", Ecs::Humans::States::SelectWeaponHumanState);
VARNHOLT_INSTALLABLE("ChangeWeaponHumanState", Ecs::Humans::States::ChangeWeaponHumanState);
// Its Needs struct asks for five things: the items and umpire contexts, the player's inventory,
// the action panel's presenter and the time.
VARNHOLT_INSTALLABLE("WeaponReloadHumanState", Ecs::Humans::States::WeaponReloadHumanState);
VARNHOLT_INSTALLABLE("VisualArmHumanState", Ecs::Humans::States::VisualArmHumanState);
VARNHOLT_INSTALLABLE("VisualDisarmHumanState", Ecs::Humans::States::VisualDisarmHumanState);
VARNHOLT_INSTALLABLE("SwitchTargetHumanState", Ecs::Humans::States::SwitchTargetHumanState);
VARNHOLT_INSTALLABLE("SwitchCrouchHumanState", Ecs::Humans::States::SwitchCrouchHumanState);
VARNHOLT_INSTALLABLE("ResetNpcExecutableHumanState", Ecs::Humans::States::ResetNpcExecutableHumanState);
