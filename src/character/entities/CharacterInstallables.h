#pragma once

// Character creation, the character table and the sheet reset, as the installers bind them.
// The composition includes this file into its registry (composition/InstallableClasses.h).

#include "character/CharacterDatabase.h"
#include "character/entities/CharacterCreateSystem.h"
#include "character/entities/CharacterZeroingSystem.h"
#include "composition/catalog/Installable.h"

VARNHOLT_INSTALLABLE("CharacterCreateSystem", Ecs::Umpire::CharacterCreateSystem);
VARNHOLT_INSTALLABLE("CharacterDatabase", Ecs::Umpire::CharacterDatabase);
VARNHOLT_INSTALLABLE("CharacterZeroingSystem", Ecs::Umpire::CharacterZeroingSystem);
