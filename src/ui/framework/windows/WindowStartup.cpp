/*
 * Registers the scene's windows with the controller, has it initialize those to prebuild, and sets
 * and opens the main window. The later steps find windows by class key, so they depend on the
 * registration.
 */
#include "ui/framework/windows/WindowStartup.h"

#include "core/tasks/TaskExtensions.h"
#include "ui/framework/windows/AWindow.h"

namespace Tarvesk::Windows {

void WindowsInitializer::Initialize() {
    for (IWindow* window : _windows) {
        // GetWindow can initialize a window once it is registered, so SetUp comes first.
        if (auto* built = dynamic_cast<AWindow*>(window)) built->SetUp(_container, _dudero);
        _controller.AddWindow(*window);
    }
}

void PrebuildWindowsInitializer::Initialize() {
    for (IPrebuildWindow* window : _windows) {
        // Asked only so the window is made before it prebuilds; the controller keeps it.
        (void)_controller.GetWindow(Ui::WindowTypeKey::OfObject(*window));
        window->Prebuild();
    }
}

void OpenMainWindow(IMainWindowController& controller, IMainWindow& mainWindow) {
    const Ui::WindowTypeKey type = Ui::WindowTypeKey::OfObject(mainWindow);
    // WindowsController looks the type up here, so an unregistered main window throws to the
    // caller before any open task exists.
    controller.SetMainWindow(type);
    Zelk::Extensions::TaskExtensions::HandleExceptions(
        controller.OnOpenWindow(type, EOpenWindowType::Default, WindowArgument()));
}

} // namespace Tarvesk::Windows
