#pragma once

// The HUD's touch panels and the system that stops the joystick with the HUD, as the manifests name them.

#include "composition/catalog/Installable.h"
#include "ui/touch/MoveJoystickPanel.h"
#include "ui/touch/TapToGoPanel.h"

VARNHOLT_INSTALLABLE("MoveJoystickPanel", Ui::Hud::MoveJoystickPanel);
VARNHOLT_INSTALLABLE("TapToGoPanel", Ui::Hud::TapToGoPanel);
VARNHOLT_INSTALLABLE("JoystickPanelClosedStopMovementSystem", Ui::Hud::JoystickPanelClosedStopMovementSystem);
