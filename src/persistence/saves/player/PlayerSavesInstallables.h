#pragma once

// The scene's player save steps. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "persistence/saves/player/PlayerPositionSaveSystem.h"
#include "persistence/saves/player/PlayerSceneSaveProcessors.h"

VARNHOLT_INSTALLABLE("PlayerSkinSaveProcessor", Saves::PlayerSkinSaveProcessor);
VARNHOLT_INSTALLABLE("PlayerCharacterSaveProcessor", Saves::PlayerCharacterSaveProcessor);
VARNHOLT_INSTALLABLE("PlayerInventorySaveProcessor", Saves::PlayerInventorySaveProcessor);
VARNHOLT_INSTALLABLE("UniqueNpcInventorySaveProcessor", Saves::UniqueNpcInventorySaveProcessor);
VARNHOLT_INSTALLABLE("PlayerPositionSaveSystem", Saves::PlayerPositionSaveSystem);
