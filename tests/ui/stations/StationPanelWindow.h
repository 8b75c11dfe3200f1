#pragma once

// A station screen's own panel alone on a window stack: the window carries the name of the game's
// window that shows the panel, so its elements read as that window's. The stack opens on the
// test's main window.

#include "ecs/Structure/StructureEntity.h"
#include "platform/tasks/Task.h"
#include "support/ui/framework/windows/PanelScene.h"
#include "ui/framework/windows/AWindow.h"
#include "ui/framework/windows/WindowsController.h"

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
void RunTransition(Support::Windows::PanelScene& scene, const Platform::Tasks::Task<>& transition);

// Builds the windows the scene's container binds and opens the test's main window as the root.
void OpenMainWindow(Support::Windows::PanelScene& scene, Tarvesk::Windows::WindowsController& controller);

} // namespace StationUiTests
