#pragma once

#include "creatures/IOnCreatePlayerListener.h"
#include "ecs/Systems.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"
#include "ui/framework/windows/keys/IWindowOpener.h"
#include "ui/framework/windows/keys/IWindowsController.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <vector>

class DuderoContext;

// What a scene does with its windows when it starts, in binding order: register them, subscribe
// the change fan-out, prebuild, then open the main window. Windows must be registered before
// anything asks for them.

namespace Tarvesk::Windows {

// What WindowsInitializer keeps.
struct WindowsInitializerNeeds {
    IWindowsController& _controller;
    const std::vector<IWindow*> _windows;
    Platform::Di::Container& _container;
    DuderoContext& _dudero;
};

// Registers every window of the scene container, in binding order, first handing the windows
// built on AWindow their scene's container and element context.
class WindowsInitializer final : public ::Ecs::ASystem<>,
                                 public Platform::Ecs::IInitializeSystem,
                                 private Platform::Di::Keeps<WindowsInitializerNeeds> {
public:
    explicit WindowsInitializer(const WindowsInitializerNeeds& needs) : Keeps(needs) {}

    void Initialize() override;
};

// What PrebuildWindowsInitializer keeps.
struct PrebuildWindowsInitializerNeeds {
    IWindowsController& _controller;
    const std::vector<IPrebuildWindow*> _windows;
};

// Initializes and prebuilds every prebuilt window, in binding order.
class PrebuildWindowsInitializer final : public ::Ecs::ASystem<>,
                                         public Platform::Ecs::IInitializeSystem,
                                         private Platform::Di::Keeps<PrebuildWindowsInitializerNeeds> {
public:
    explicit PrebuildWindowsInitializer(const PrebuildWindowsInitializerNeeds& needs) : Keeps(needs) {}

    void Initialize() override;
};

// Sets the bound main window as the stack's main window and opens it; the open is not awaited, a
// failure is logged.
void OpenMainWindow(IMainWindowController& controller, IMainWindow& mainWindow);

// What MainWindowOpener keeps.
struct MainWindowOpenerNeeds {
    IMainWindowController& _controller;
    IMainWindow& _mainWindow;
};

// A location's main window opens once the player's creature exists.
class MainWindowOpener final : public Ecs::Games::IOnCreatePlayerListener,
                               private Platform::Di::Keeps<MainWindowOpenerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ecs::Games::IOnCreatePlayerListener>;

    using Keeps::Keeps;

    void OnCreatePlayer() override { OpenMainWindow(_controller, _mainWindow); }
};

// What MapMainWindowOpener keeps.
struct MapMainWindowOpenerNeeds {
    IMainWindowController& _controller;
    IMainWindow& _mainWindow;
};

// The world map's main window opens as the scene starts.
class MapMainWindowOpener final : public ::Ecs::ASystem<>,
                                  public Platform::Ecs::IInitializeSystem,
                                  private Platform::Di::Keeps<MapMainWindowOpenerNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override { OpenMainWindow(_controller, _mainWindow); }
};

// What FirstWindowManager keeps; the same for every window class.
struct FirstWindowManagerNeeds {
    IWindowOpener& _opener;
};

// Opens one window class as the scene starts.
template <typename TWindow>
class FirstWindowManager final : public ::Ecs::ASystem<>,
                                 public Platform::Ecs::IInitializeSystem,
                                 private Platform::Di::Keeps<FirstWindowManagerNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override { _opener.OpenWindow<TWindow>(EOpenWindowType::Default); }
};

} // namespace Tarvesk::Windows
