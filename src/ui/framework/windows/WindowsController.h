#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/TransitionGate.h"
#include "ui/framework/windows/keys/IWindowsController.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Tarvesk::Windows {

// What WindowsController keeps.
struct WindowsControllerNeeds {
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// The window stack of a scene: the one place that decides which window is current. It registers
// the scene's windows by their concrete class, initializes each the first time it hands it out,
// and runs open, back and root transitions one at a time through its gate, telling the one change
// callback of every new current window. A failed transition leaves the stack as it stood when the
// failure came and frees the gate. Disposing it cancels the transitions still waiting or running:
// none resumes into it or its windows.
class WindowsController final : public IWindowsController,
                                public IMainWindowController,
                                public IOnChangeWindowController,
                                public Platform::Di::IDisposable,
                                private Platform::Di::Keeps<WindowsControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IWindowsController, IMainWindowController, IOnChangeWindowController,
                                               Platform::Di::IDisposable>;

    explicit WindowsController(const WindowsControllerNeeds& needs);
    // Tells the bus's local layer of every window it opens (not of one a back or root returns to).
    WindowsController(const WindowsControllerNeeds& needs, Platform::Di::SignalBus& signals);
    ~WindowsController() override;
    WindowsController(const WindowsController&) = delete;
    WindowsController& operator=(const WindowsController&) = delete;

    void AddWindow(IWindow& window) override;
    Platform::Tasks::Task<> OnOpenWindow(Ui::WindowTypeKey type, EOpenWindowType openType,
                                         WindowArgument argument) override;
    IWindow& GetWindow(const Ui::WindowTypeKey& type) override;
    Platform::Tasks::Task<> OnRoot() override;
    Platform::Tasks::Task<> OnBack() override;
    void SetMainWindow(const Ui::WindowTypeKey& type) override;
    void SubscribeWindowChange(std::function<void(IWindow*)> callback) override;
    // Disposes the windows that were handed out, in the order they were first handed out.
    void Dispose() override;

    // Bottom first; the last one is the current window.
    const std::vector<IWindow*>& Stack() const { return _stack; }
    IWindow* MainWindow() const { return _mainWindow; }
    bool IsTransitionRunning() const { return _gate.IsBusy(); }

private:
    using Arguments = std::vector<WindowArgument*>;
    class ArgumentWatch;

    Platform::Tasks::Task<TransitionGate::Hold> Enter(Platform::Tasks::CancellationToken token);
    Platform::Tasks::Task<> Open(Ui::WindowTypeKey type, EOpenWindowType openType, WindowArgument argument);
    Platform::Tasks::Task<> Back();
    Platform::Tasks::Task<> Root();
    Platform::Tasks::Task<> Owned(Platform::Tasks::Task<> transition);
    void ThrowIfDisposed() const;
    void Notify(IWindow& window);
    void NotifyOpened(const Ui::WindowTypeKey& type);
    IWindow* FirstNonPopup() const;
    void ReleaseArguments();

    // Indexed by class; handed-out windows also in the order they were first handed out.
    std::unordered_map<Ui::WindowTypeKey, IWindow*> _activatedWindows;
    std::vector<IWindow*> _activationOrder;
    std::vector<IWindow*> _stack;
    std::unordered_map<Ui::WindowTypeKey, IWindow*> _windows;
    IWindow* _mainWindow = nullptr;
    Platform::Di::SignalBus* _signals = nullptr;
    std::function<void(IWindow*)> _onWindowChange = [](IWindow*) {};
    TransitionGate _gate;
    Platform::Tasks::CancellationSource _lifetime;
    // The arguments of the transitions under way, so disposing lets go of the entities they hold.
    std::shared_ptr<Arguments> _arguments = std::make_shared<Arguments>();
    bool _disposed = false;
};

} // namespace Tarvesk::Windows
