/*
 * Starts windows on a test's panel scene and surfaces failures: a transition that faults becomes a
 * std::runtime_error carrying the description of its exception. Opening the main window goes
 * through the same path, so a test whose root window fails to open stops there.
 */
#include "StationPanelWindow.h"

#include "support/ui/framework/windows/MainWindow.h"
#include "ui/framework/windows/WindowStartup.h"

#include <stdexcept>

namespace StationUiTests {

void RunTransition(Support::Windows::PanelScene& scene, const Platform::Tasks::Task<>& transition) {
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

void OpenMainWindow(Support::Windows::PanelScene& scene, Tarvesk::Windows::WindowsController& controller) {
    // Initializing covers every IWindow the container resolves, and comes before the controller is
    // given a type key to open.
    Tarvesk::Windows::WindowsInitializer(
        {controller, scene.container.ResolveAll<Tarvesk::Windows::IWindow>(), scene.container, scene.dudero})
        .Initialize();
    controller.SetMainWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>());
    RunTransition(scene, controller.OnOpenWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>(),
                                                 Tarvesk::Windows::EOpenWindowType::Default,
                                                 Tarvesk::Windows::WindowArgument()));
}

} // namespace StationUiTests
