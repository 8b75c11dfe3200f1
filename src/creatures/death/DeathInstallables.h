/*
 * Registers the death-related systems and services, pairing each class with a name. It declares no
 * types of its own, so each entry relies on the includes for its class.
 */
#pragma once

// The death, revival, kill reward, adrenaline rush and emptied-container systems, the killer's name
// and the least death and free-revive services, as the gameplay scene binds them. The composition
// includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "creatures/death/AdrenalineRushSystems.h"
#include "creatures/death/ContainerRemovalSystems.h"
#include "creatures/death/DeathKillerNameProvider.h"
#include "creatures/death/DeathScreenServices.h"
#include "creatures/death/DeathSystems.h"
#include "creatures/death/KillRewardSystems.h"

// The names are plain string literals without the namespace. Renaming a class does not change its
// string, so the two must be kept in step by hand.
VARNHOLT_INSTALLABLE("FreeReviveBuffAvailableSystem", Ecs::Games::FreeReviveBuffAvailableSystem);
VARNHOLT_INSTALLABLE("EnemyDeathSaveSystem", Ecs::Games::EnemyDeathSaveSystem);
VARNHOLT_INSTALLABLE("DeathSaveSystem", Ecs::Games::DeathSaveSystem);
VARNHOLT_INSTALLABLE("CharacterReviveSystem", Ecs::Games::CharacterReviveSystem);
VARNHOLT_INSTALLABLE("CharacterDieSystem", Ecs::Games::CharacterDieSystem);
VARNHOLT_INSTALLABLE("AdrenalineRushEnableSystem", Ecs::Games::AdrenalineRushEnableSystem);
// Takes the enable system by reference in its needs, so it cannot be built without the entry
// above.
VARNHOLT_INSTALLABLE("AdrenalineRushDisableSystem", Ecs::Games::AdrenalineRushDisableSystem);
VARNHOLT_INSTALLABLE("AddExperienceAfterPlayerKillSystem", Ecs::Games::AddExperienceAfterPlayerKillSystem);
VARNHOLT_INSTALLABLE("AddExperienceAfterCompanionKillSystem", Ecs::Games::AddExperienceAfterCompanionKillSystem);
// This system and the next lock the owning structure rather than remove anything.
VARNHOLT_INSTALLABLE("RemoveCorpseWhenContainerIsEmptySystem", Ecs::Games::RemoveCorpseWhenContainerIsEmptySystem);
VARNHOLT_INSTALLABLE("RemoveContainerWhenContainerIsEmptySystem",
                     Ecs::Games::RemoveContainerWhenContainerIsEmptySystem);
VARNHOLT_INSTALLABLE("PsycheDamageAfterKillSystem", Ecs::Games::PsycheDamageAfterKillSystem);
// This class and the next live in Ui namespaces, which their registered names do not show.
VARNHOLT_INSTALLABLE("FreeReviveManager", Ui::Revive::FreeReviveManager);
VARNHOLT_INSTALLABLE("DefaultDeathProcessor", Ui::Death::DefaultDeathProcessor);
VARNHOLT_INSTALLABLE("OpenDeathWindowSystem", Ecs::Games::OpenDeathWindowSystem);
VARNHOLT_INSTALLABLE("DeathKillerNameProvider", Ecs::Games::DeathKillerNameProvider);
