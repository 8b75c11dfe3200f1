/*
 * Lists the character classes under the names by which they are installed, one macro entry per
 * class. Because the file is meant to be included into a registry, the guard keeps a second
 * include in the same translation unit from repeating the entries.
 */
#pragma once

// Character creation, the character table, the sheet reset, the quantity queues, levels and buffs,
// as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "character/CharacterDatabase.h"
#include "character/entities/CharacterCreateSystem.h"
#include "character/entities/CharacterZeroingSystem.h"
#include "character/entities/buffs/BuffFactory.h"
#include "character/entities/buffs/BuffSystems.h"
#include "character/entities/levels/IncreaseLevelSystem.h"
#include "character/entities/levels/LevelUpRewards.h"
#include "character/entities/modifications/ModificationCompanions.h"
#include "character/entities/modifications/ModificationSystems.h"
#include "composition/catalog/Installable.h"

// The string is the class name without its namespace, and RegisterCharacter uses the same string
// for the same class. The compiler does not tie the two together, so a renamed class needs its
// string changed in both places.
VARNHOLT_INSTALLABLE("CharacterCreateSystem", Ecs::Umpire::CharacterCreateSystem);
VARNHOLT_INSTALLABLE("CharacterDatabase", Ecs::Umpire::CharacterDatabase);
// This system overwrites the effective sheet with the base sheet, so it has to run before buffs
// are applied; in the other order it would wipe them out.
VARNHOLT_INSTALLABLE("CharacterZeroingSystem", Ecs::Umpire::CharacterZeroingSystem);

// The seven entries from here on match by name the seven number lists that CreateCharacter
// attaches to an entity.
VARNHOLT_INSTALLABLE("HealthModificationSystem", Ecs::Umpire::HealthModificationSystem);
VARNHOLT_INSTALLABLE("HungerModificationSystem", Ecs::Umpire::HungerModificationSystem);
VARNHOLT_INSTALLABLE("ThirstModificationSystem", Ecs::Umpire::ThirstModificationSystem);
VARNHOLT_INSTALLABLE("StaminaModificationSystem", Ecs::Umpire::StaminaModificationSystem);
VARNHOLT_INSTALLABLE("PsycheModificationSystem", Ecs::Umpire::PsycheModificationSystem);
VARNHOLT_INSTALLABLE("ImmunityModificationSystem", Ecs::Umpire::ImmunityModificationSystem);
VARNHOLT_INSTALLABLE("ExperienceModificationSystem", Ecs::Umpire::ExperienceModificationSystem);
VARNHOLT_INSTALLABLE("StaminaModificationAnalyticsSystem", Ecs::Umpire::StaminaModificationAnalyticsSystem);
VARNHOLT_INSTALLABLE("MaxHealthClampSystem", Ecs::Umpire::MaxHealthClampSystem);
VARNHOLT_INSTALLABLE("UpdateMaxHealthByRequestSystem", Ecs::Umpire::UpdateMaxHealthByRequestSystem);
VARNHOLT_INSTALLABLE("SubordinateCancelDeadSystem", Ecs::Umpire::SubordinateCancelDeadSystem);
VARNHOLT_INSTALLABLE("IncreaseLevelSystem", Ecs::Umpire::IncreaseLevelSystem);
VARNHOLT_INSTALLABLE("LevelUpRewards", Ecs::Umpire::LevelUpRewards);
VARNHOLT_INSTALLABLE("BuffFactory", Ecs::Umpire::BuffFactory);
VARNHOLT_INSTALLABLE("BuffModificationSystem", Ecs::Umpire::BuffModificationSystem);
VARNHOLT_INSTALLABLE("BuffsApplySystem", Ecs::Umpire::BuffsApplySystem);
