#include "ui/framework/windows/WindowsController.h"

#include "platform/core/ArgumentOutOfRange.h"
#include "platform/core/Exception.h"
#include "platform/core/TypeText.h"
#include "ui/framework/simpleui/EWindowLayer.h"
#include "ui/framework/simpleui/WindowSignals.h"
#include "ui/framework/windows/keys/WindowMarkers.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Tarvesk::Windows {

using Platform::Tasks::CancellationToken;
using Platform::Tasks::Task;

namespace {

bool IsPopup(const IWindow& window) { return dynamic_cast<const IPopUp*>(&window) != nullptr; }
bool IsMain(const IWindow& window) { return dynamic_cast<const IMainWindow*>(&window) != nullptr; }

std::string TextOf(const IWindow& window) { return Platform::TypeText(typeid(window)); }

// A window's show or hide, checked: a window that gives no task would leave nothing to wait for.
Task<> Shown(IWindow& window) {
    Task<> task = window.OnShow();
    if (!task.IsValid()) throw Platform::Exception("[WindowsController] " + TextOf(window) + " gave no task to show");
    return task;
}

Task<> Hidden(IWindow& window) {
    Task<> task = window.OnHide();
    if (!task.IsValid()) throw Platform::Exception("[WindowsController] " + TextOf(window) + " gave no task to hide");
    return task;
}

} // namespace

// Files a transition's argument with the controller for as long as the transition lives.
class WindowsController::ArgumentWatch {
public:
    ArgumentWatch(std::shared_ptr<Arguments> list, WindowArgument& argument)
        : _list(std::move(list)), _argument(&argument) {
        _list->push_back(_argument);
    }
    ArgumentWatch(const ArgumentWatch&) = delete;
    ArgumentWatch& operator=(const ArgumentWatch&) = delete;
    ~ArgumentWatch() { std::erase(*_list, _argument); }

private:
    std::shared_ptr<Arguments> _list;
    WindowArgument* _argument;
};

WindowsController::WindowsController(const WindowsControllerNeeds& needs) : Keeps(needs), _gate(_scheduler) {}

WindowsController::WindowsController(const WindowsControllerNeeds& needs, Platform::Di::SignalBus& signals)
    : WindowsController(needs) {
    _signals = &signals;
}

WindowsController::~WindowsController() {
    // Cancelled transitions are destroyed later, at their next wait; what they hold goes now.
    _lifetime.Cancel();
    ReleaseArguments();
}

void WindowsController::ReleaseArguments() {
    for (WindowArgument* argument : *_arguments) argument->Reset();
}

void WindowsController::ThrowIfDisposed() const {
    if (_disposed) throw Platform::Exception("[WindowsController] The window stack was disposed");
}

void WindowsController::AddWindow(IWindow& window) {
    const Ui::WindowTypeKey key = Ui::WindowTypeKey::OfObject(window);
    if (_windows.contains(key)) {
        throw Platform::Exception("Window with name " + TextOf(window) + " was added already!");
    }
    _windows.emplace(key, &window);
}

IWindow& WindowsController::GetWindow(const Ui::WindowTypeKey& type) {
    if (auto found = _activatedWindows.find(type); found != _activatedWindows.end()) return *found->second;
    auto registered = _windows.find(type);
    if (registered == _windows.end()) throw Platform::Exception("Window with name " + type.Name() + " don't found");
    IWindow& window = *registered->second;
    window.Initialize();
    _activatedWindows.emplace(type, &window);
    _activationOrder.push_back(&window);
    return window;
}

void WindowsController::SetMainWindow(const Ui::WindowTypeKey& type) { _mainWindow = &GetWindow(type); }

void WindowsController::SubscribeWindowChange(std::function<void(IWindow*)> callback) {
    _onWindowChange = callback ? std::move(callback) : [](IWindow*) {};
}

void WindowsController::Notify(IWindow& window) { _onWindowChange(&window); }

void WindowsController::NotifyOpened(const Ui::WindowTypeKey& type) {
    using Imra::SimpleUi::EWindowLayer;
    using Imra::SimpleUi::SignalOpenWindow;
    // Scenes without the window signals, or with nobody listening, are told nothing.
    if (_signals == nullptr || !_signals->IsDeclared<SignalOpenWindow>(EWindowLayer::Local)) return;
    if (_signals->SubscriberCount<SignalOpenWindow>(EWindowLayer::Local) == 0) return;
    _signals->Fire(SignalOpenWindow(type), EWindowLayer::Local);
}

IWindow* WindowsController::FirstNonPopup() const {
    for (auto it = _stack.rbegin(); it != _stack.rend(); ++it) {
        if (!IsPopup(**it)) return *it;
    }
    return nullptr;
}

Task<> WindowsController::Owned(Task<> transition) {
    // Waits inside the windows' own shows and hides stop too once the stack is disposed.
    transition.Own(_lifetime.Token());
    return transition;
}

Task<> WindowsController::OnOpenWindow(Ui::WindowTypeKey type, EOpenWindowType openType, WindowArgument argument) {
    return Owned(Open(std::move(type), openType, std::move(argument)));
}

Task<> WindowsController::OnBack() { return Owned(Back()); }

Task<> WindowsController::OnRoot() { return Owned(Root()); }

// The first step of every transition: the gate, in the order asked, once the stack is not disposed.
Task<TransitionGate::Hold> WindowsController::Enter(CancellationToken token) {
    ThrowIfDisposed();
    TransitionGate::Hold hold = _gate.Ask();
    if (!hold.Granted()) co_await _gate.WaitFor(hold, std::move(token));
    co_return std::move(hold);
}

// After every wait the token is asked first: a disposed controller is never touched again.
Task<> WindowsController::Open(Ui::WindowTypeKey type, EOpenWindowType openType, WindowArgument argument) {
    const CancellationToken token = _lifetime.Token();
    const ArgumentWatch watch(_arguments, argument);
    const TransitionGate::Hold hold = co_await Enter(token);
    if (token.IsCancelled()) co_return;

    IWindow& window = GetWindow(type);
    // Refused before the stack changes: pushed, it would stand unshown over a hidden window.
    if (!argument.IsAcceptedBy(window))
        throw Platform::Exception("[WindowsController] " + argument.RefusalText(window));
    IWindow* const current = _stack.empty() ? nullptr : _stack.back();
    if (current != nullptr) {
        switch (openType) {
        case EOpenWindowType::Default:
            break;
        case EOpenWindowType::RemoveCurrent:
            _stack.pop_back();
            break;
        case EOpenWindowType::ClearStack:
            if (IsPopup(*current)) {
                if (IWindow* under = FirstNonPopup()) {
                    co_await Hidden(*under);
                    if (token.IsCancelled()) co_return;
                }
            }
            _stack.clear();
            break;
        default:
            throw Platform::ArgumentOutOfRangeException("openType",
                                                        "[WindowsController] openType is out of range: " +
                                                            std::to_string(static_cast<std::int32_t>(openType)));
        }
        // A popup over a non-popup window leaves that window visible.
        if (IsPopup(*current) || !IsPopup(window)) {
            co_await Hidden(*current);
            if (token.IsCancelled()) co_return;
        }
        current->OnFocusLost();
    }
    _stack.push_back(&window);
    argument.HandTo(window);
    Notify(window);
    NotifyOpened(type);
    if (IsPopup(window) && current != nullptr && !IsPopup(*current)) {
        // A popup shows only over a window that finished loading.
        while (current->InProcessLoaded()) {
            co_await _scheduler.WaitForFrames(1, _lifetime.Token());
            if (_lifetime.IsCancelled()) co_return;
        }
    }
    co_await Shown(window);
}

Task<> WindowsController::Back() {
    const CancellationToken token = _lifetime.Token();
    const TransitionGate::Hold hold = co_await Enter(token);
    if (token.IsCancelled()) co_return;

    if (_stack.empty()) throw Platform::Exception("[WindowsController] There is no window to go back from");
    IWindow* const closing = _stack.back();
    _stack.pop_back();
    co_await Hidden(*closing);
    if (token.IsCancelled()) co_return;
    if (_stack.empty()) {
        // The last window can't be closed by going back: it is shown again.
        Notify(*closing);
        co_await Shown(*closing);
        if (token.IsCancelled()) co_return;
        _stack.push_back(closing);
        co_return;
    }
    IWindow* const revealed = _stack.back();
    const bool closingIsPopup = IsPopup(*closing);
    if (IsPopup(*revealed)) {
        if (IWindow* under = FirstNonPopup()) {
            Task<> show = Shown(*under);
            under->OnBack(false, closingIsPopup);
            co_await show;
            if (token.IsCancelled()) co_return;
        }
    }
    Notify(*revealed);
    Task<> show = Shown(*revealed);
    revealed->OnBack(true, closingIsPopup);
    co_await show;
}

Task<> WindowsController::Root() {
    const CancellationToken token = _lifetime.Token();
    const TransitionGate::Hold hold = co_await Enter(token);
    if (token.IsCancelled()) co_return;

    // Checked before anything is popped, so the stack stays as it is.
    if (_mainWindow == nullptr) {
        throw Platform::Exception("[WindowsController] There is no main window to return to",
                                  "Set the main window before a root transition");
    }
    while (!_stack.empty()) {
        IWindow* const top = _stack.back();
        _stack.pop_back();
        if (IsMain(*top)) continue;
        co_await Hidden(*top);
        if (token.IsCancelled()) co_return;
    }
    IWindow* const main = _mainWindow;
    Notify(*main);
    co_await Shown(*main);
    if (token.IsCancelled()) co_return;
    _stack.push_back(main);
}

void WindowsController::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _lifetime.Cancel();
    ReleaseArguments();
    // Every handed-out window is disposed even when one fails; the first failure is passed on.
    std::exception_ptr first;
    for (IWindow* window : _activationOrder) {
        try {
            window->Dispose();
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

} // namespace Tarvesk::Windows
