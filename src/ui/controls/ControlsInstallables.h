/*
 * Declares the touch controls installable, each class paired with the text name it is known by.
 * Nested classes such as the joystick panel's factory and the axis settings have entries of their
 * own, and the names are the same as those RegisterControls uses.
 */
#pragma once

// The touch controls' bindable classes. The composition includes this file into its registry
// (composition/InstallableClasses.h).

#include "composition/catalog/Installable.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/controls/PassThrough.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/controls/TouchController.h"

VARNHOLT_INSTALLABLE("MoveDoubleAxis", Ui::Controls::MoveDoubleAxis);
VARNHOLT_INSTALLABLE("Ui.Controls.MoveDoubleAxis.Settings", Ui::Controls::MoveDoubleAxis::Settings);
VARNHOLT_INSTALLABLE("TouchController", Ui::Controls::TouchController);
VARNHOLT_INSTALLABLE("PassThroughMediator", Ui::Controls::PassThroughMediator);
VARNHOLT_INSTALLABLE("TouchAnchoredJoystickPanel.Factory", Ui::Controls::TouchAnchoredJoystickPanel::Factory);
VARNHOLT_INSTALLABLE("TouchAnchoredJoystickPanel", Ui::Controls::TouchAnchoredJoystickPanel);
