/*
 * Pairs each class with the string name that stands for it, one VARNHOLT_INSTALLABLE line per
 * window, panel, presenter, model and the camera disabler. RegisterScreens adds the same classes
 * under the same names, so a name changed here alone would no longer agree with the one there.
 */
#pragma once

// The play scene's full-screen windows and their panels' presenters, as the scenes bind them. The
// composition includes this file into its registry (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/hud/screens/BlackFadePanel.h"
#include "ui/hud/screens/MainCameraDisabler.h"
#include "ui/hud/screens/MovieModePanel.h"
#include "ui/hud/screens/PlainPanels.h"
#include "ui/hud/screens/ScreenWindows.h"

VARNHOLT_INSTALLABLE("TutorialWindow", Ui::TutorialWindow);
// This key is separate from the name a window passes to its base: both tutorial windows call
// themselves TutorialWindow there, so only the key tells them apart.
VARNHOLT_INSTALLABLE("MapTutorialWindow", Ui::MapTutorialWindow);
VARNHOLT_INSTALLABLE("SceneChangeWindow", Ui::SceneChangeWindow);
VARNHOLT_INSTALLABLE("EmptyWindow", Ui::EmptyWindow);
VARNHOLT_INSTALLABLE("MovieModeWindow", Ui::MovieModeWindow);
VARNHOLT_INSTALLABLE("MovieModeNonPauseWindow", Ui::MovieModeNonPauseWindow);
VARNHOLT_INSTALLABLE("BlackFadeWindow", Ui::BlackFadeWindow);
VARNHOLT_INSTALLABLE("MovieModePanel", Ui::Hud::MovieModePanel);
VARNHOLT_INSTALLABLE("BlackFadePanel", Ui::Hud::BlackFadePanel);
VARNHOLT_INSTALLABLE("PlayerCharacteristicPanel", Ui::Hud::PlayerCharacteristicPanel);
VARNHOLT_INSTALLABLE("BlackFadePanelPresenter", Ui::Hud::BlackFadePanelPresenter);
VARNHOLT_INSTALLABLE("MainCameraDisabler", Ui::Hud::MainCameraDisabler);
VARNHOLT_INSTALLABLE("SceneChangePanelPresenter", Ui::Hud::SceneChangePanelPresenter);
VARNHOLT_INSTALLABLE("SceneChangePanelModel", Ui::Hud::SceneChangePanelModel);
