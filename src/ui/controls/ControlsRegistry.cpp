/*
 * Adds the touch controls to the composition registry, each under a fixed text name. The names
 * must stay equal to those in ControlsInstallables.h, so a renamed or added control has to be
 * changed in both places.
 */
#include "platform/di/catalog/Registration.h"
#include "ui/controls/MoveDoubleAxis.h"
#include "ui/controls/PassThrough.h"
#include "ui/controls/TouchAnchoredJoystickPanel.h"
#include "ui/controls/TouchController.h"

namespace Registries {

void RegisterControls(Composition::Registry& registry) {
    registry.Add<Ui::Controls::MoveDoubleAxis>("MoveDoubleAxis");
    registry.Add<Ui::Controls::MoveDoubleAxis::Settings>("Ui.Controls.MoveDoubleAxis.Settings");
    registry.Add<Ui::Controls::TouchController>("TouchController");
    registry.Add<Ui::Controls::PassThroughMediator>("PassThroughMediator");
    registry.Add<Ui::Controls::TouchAnchoredJoystickPanel::Factory>("TouchAnchoredJoystickPanel.Factory");
    registry.Add<Ui::Controls::TouchAnchoredJoystickPanel>("TouchAnchoredJoystickPanel");
}

} // namespace Registries
