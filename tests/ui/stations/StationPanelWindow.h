#pragma once

// A station screen's own panel alone on a window stack: the window carries the name of the game's
// window that shows the panel, so its elements read as that window's. The stack opens on the
// test's main window.

#include "ecs/Structure/StructureEntity.h"
#include "platform/tasks/Task.h"
#include "support/ui/framework/windows/MainWindow.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowStartup.h"
#include "ui/framework/windows/WindowsController.h"

#include <stdexcept>
#include <string>

namespace StationUiTests {

template <typename TPanel, const char* TName>
class PanelWindow final : public Tarvesk::Windows::AWindow, public Tarvesk::Windows::IOpenWindow<StructureEntity*> {
public:
    using Injection =
        Platform::Di::Interfaces<Tarvesk::Windows::IWindow, Tarvesk::Windows::IOpenWindow<StructureEntity*>>;
    const std::string& Name() const override { return _name; }
    void Open(StructureEntity* const& station) override { _panel->Open(*station); }

protected:
    void AddControllers() override { _panel = &AddController<TPanel>(); }

private:
    std::string _name = TName;
    TPanel* _panel = nullptr;
};

// Runs a window transition to its end; one that failed throws what it failed with.
inline void RunTransition(Support::Windows::PanelScene& scene, const Platform::Tasks::Task<>& transition) {
    scene.Run(transition);
    if (transition.IsFaulted()) throw std::runtime_error(Platform::Tasks::DescribeException(transition.Exception()));
}

// Builds the windows the scene's container binds and opens the test's main window as the root.
inline void OpenMainWindow(Support::Windows::PanelScene& scene, Tarvesk::Windows::WindowsController& controller) {
    Tarvesk::Windows::WindowsInitializer(
        {controller, scene.container.ResolveAll<Tarvesk::Windows::IWindow>(), scene.container, scene.dudero})
        .Initialize();
    controller.SetMainWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>());
    RunTransition(scene, controller.OnOpenWindow(Ui::WindowTypeKey::Of<Support::Windows::MainWindow>(),
                                                 Tarvesk::Windows::EOpenWindowType::Default,
                                                 Tarvesk::Windows::WindowArgument()));
}

} // namespace StationUiTests
