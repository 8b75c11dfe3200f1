/*
 * Gives the panel buttons and a toggle that exercise error reporting, switch logging and write
 * status lines to the log. Most actions need no state of their own and go through static or global
 * functions; the sign-in status is the exception, read from the facade kept by its cheat. Drawing
 * throws and logs nothing by itself, since that work sits in the click handlers.
 */
#include "debug/cheats/diagnostics/DiagnosticsCheats.h"

#include "debug/cheats/CheatDrawers.h"
#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/LogSwitch.h"
#include "services/logging/D.h"
#include "ui/login/GameAccountLogInFacade.h"

namespace Ui::Cheats {

void ExceptionsCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Exceptions", "Cheats.Folder", false);
    // The three throwers are static, so the lambdas capture nothing.
    drawer.AddButton("ArgumentOutOfRange", [] { ThrowArgumentOutOfRange(); });
    drawer.AddButton("NullReference", [] { ThrowNullReference(); });
    drawer.AddButton("Exception", [] { ThrowException(); });
    drawer.EndFolder();
}

void ExceptionsCheats::ThrowArgumentOutOfRange() {
    throw Platform::ArgumentOutOfRangeException("ArgumentOutOfRange", "Test argument out of range exception");
}

// The type derives from Platform::Exception, so a handler for that base catches this one as well.
void ExceptionsCheats::ThrowNullReference() { throw NullReferenceException("Test null reference exception"); }

void ExceptionsCheats::ThrowException() { throw Platform::Exception("Test exception"); }

void LoggingCheats::Create(CheatPanelDrawer& drawer) {
    drawer.BeginFolder("Logging", "Cheats.Folder", false);
    // The first label stands for off and the second for on. The last argument sets the starting
    // position from the switch as it is when the panel is drawn; a later change made elsewhere is
    // not followed here.
    drawer.AddToggle(
        {"Logging disabled", "Logging enabled"}, [](bool value) { Platform::SetLogEnabled(value); },
        Platform::IsLogEnabled());
    drawer.EndFolder();
}

void LogAuthenticationStatusCheat::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Log Auth Status", [this] { LogStatus(); });
}

void LogAuthenticationStatusCheat::LogStatus() const {
    // Both values are read from the facade at the press, so the line shows the state of that
    // moment.
    D::Log("[LogAuthenticationStatusCheat]", "IsLoggedIn:", _facade.IsLoggedIn(), "Id:", _facade.GetId());
}

void OpenDebugConsoleCheat::Create(CheatPanelDrawer& drawer) {
    drawer.AddButton("Debug console", "", [] { D::Error("[DialogueCheat]", "The debug console was opened"); });
}

} // namespace Ui::Cheats
