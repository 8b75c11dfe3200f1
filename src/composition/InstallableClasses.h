#pragma once

// The game's classes that the generated installers bind. A class is bound by every manifest row
// that names it once it has a line here (and its header is included here, and its area's library
// is linked by src/composition/CMakeLists.txt); until then its rows report as not bound.
//
//     #include "world/stations/StationFactorySystem.h"
//     VARNHOLT_INSTALLABLE("StationFactorySystem", Ecs::Stations::StationFactorySystem);
//
// The class must be bindable (Platform::Di::Bindable): the build says so when it is not.

#include "composition/Installable.h"

namespace Composition {
struct GameCatalog {};
} // namespace Composition

#include "composition/ImraUiSceneInstaller.h"

VARNHOLT_INSTALLABLE("ImraUiSceneInstaller", Ecs::ImraUiSceneInstaller);

#include "composition/SaveProjectInstaller.h"

VARNHOLT_INSTALLABLE("SaveProjectInstaller", Ecs::SaveProjectInstaller);

// The save pipeline, where its library is built (it links itself into the composition).
#ifdef VARNHOLT_INSTALLS_SAVES
#include "persistence/saves/SaveDataServiceProcessor.h"
#include "persistence/saves/SaveEnabler.h"
#include "persistence/saves/SaveFacade.h"
#include "persistence/saves/SaveManager.h"
#include "persistence/saves/SaveSharedPlayerSystem.h"

VARNHOLT_INSTALLABLE("SaveManager", Saves::SaveManager);
VARNHOLT_INSTALLABLE("SaveFacade", Saves::SaveFacade);
VARNHOLT_INSTALLABLE("SaveDataServiceProcessor", Saves::SaveDataServiceProcessor);
VARNHOLT_INSTALLABLE("SaveSharedPlayerSystem", Saves::SaveSharedPlayerSystem);
VARNHOLT_INSTALLABLE("SaveEnabler", Saves::SaveEnabler);
#endif

// Character creation and the sheet reset, where the character library is built (it links itself
// into the composition).
#ifdef VARNHOLT_INSTALLS_CHARACTER
#include "character/CharacterCreateSystem.h"
#include "character/CharacterZeroingSystem.h"

VARNHOLT_INSTALLABLE("CharacterCreateSystem", Ecs::Umpire::CharacterCreateSystem);
VARNHOLT_INSTALLABLE("CharacterZeroingSystem", Ecs::Umpire::CharacterZeroingSystem);
#endif
