/*
 * Subscribes to the splash signal on the parent of the bus it is given and passes each new state
 * to the injected listeners. Initialize starts the subscription and stores its undo in the
 * disposable, which both Dispose and the destructor run.
 */
#include "ui/services/SplashStateRelay.h"

#include "platform/core/Exception.h"

namespace Ui {

namespace {

Platform::Di::SignalBus& ParentOf(Platform::Di::SignalBus& bus) {
    // Reached from the constructor's initializer list, so a handler bound in a container without a
    // parent fails while it is being built.
    if (bus.Parent() == nullptr) {
        throw Platform::Exception("[OnSplashStateChangedSignalHandler] The bus of container '" + bus.ContainerName() +
                                  "' has no parent: the splash signal is fired on the project's bus");
    }
    return *bus.Parent();
}

} // namespace

OnSplashStateChangedSignalHandler::OnSplashStateChangedSignalHandler(
    const OnSplashStateChangedSignalHandlerNeeds& needs, Platform::Di::SignalBus& bus)
    : Keeps(needs), _bus(ParentOf(bus)) {}

OnSplashStateChangedSignalHandler::~OnSplashStateChangedSignalHandler() { Dispose(); }

void OnSplashStateChangedSignalHandler::Initialize() {
    const Platform::Di::SignalToken token =
        _bus.Subscribe<OnSplashStateChangedSignal>([this](const OnSplashStateChangedSignal& signal) {
            for (IOnSplashStateChangedListener* listener : _listeners) listener->OnSplashStateChanged(signal.State);
        });
    // A token already gone is as unsubscribed as it needs to be.
    _disposable.Add([this, token] { (void)_bus.Unsubscribe<OnSplashStateChangedSignal>(token); });
}

} // namespace Ui
