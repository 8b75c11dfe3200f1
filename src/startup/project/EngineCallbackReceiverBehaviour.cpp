/*
 * Passes the application's pause, focus and quit events on to the signal bus. The constructor
 * declares the signals before it subscribes, so an event can be fired as soon as it arrives. Each
 * subscription is held as a token where 0 means none, and the destructor, Dispose and OnDestroy
 * all end them through Unsubscribe.
 */
#include "startup/project/EngineCallbackReceiverBehaviour.h"

#include "startup/project/ApplicationSignals.h"

namespace Ecs::Installers {

EngineCallbackReceiverBehaviour::EngineCallbackReceiverBehaviour(const EngineCallbackReceiverBehaviourNeeds& needs,
                                                                 Platform::Di::SignalBus& bus)
    : Keeps(needs) {
    SetBus(bus);
    _pause = _application.OnPause().Subscribe([this](bool isPaused) { OnApplicationPause(isPaused); });
    _focus = _application.OnFocus().Subscribe([this](bool hasFocus) { OnApplicationFocus(hasFocus); });
    _quit = _application.OnQuit().Subscribe([this] { OnApplicationQuit(); });
}

EngineCallbackReceiverBehaviour::~EngineCallbackReceiverBehaviour() { Unsubscribe(); }

void EngineCallbackReceiverBehaviour::SetBus(Platform::Di::SignalBus& bus) {
    _bus = &bus;
    _bus->DeclareSignal<OnApplicationPauseSignal>().OptionalSubscriber();
    _bus->DeclareSignal<OnApplicationFocusSignal>().OptionalSubscriber();
    _bus->DeclareSignal<OnApplicationQuitSignal>().OptionalSubscriber();
}

void EngineCallbackReceiverBehaviour::OnApplicationPause(bool isPaused) {
    if (_bus != nullptr) _bus->Fire(OnApplicationPauseSignal{isPaused});
}

void EngineCallbackReceiverBehaviour::OnApplicationFocus(bool hasFocus) {
    if (_bus != nullptr) _bus->Fire(OnApplicationFocusSignal{hasFocus});
}

void EngineCallbackReceiverBehaviour::OnApplicationQuit() {
    if (_bus != nullptr) _bus->Fire(OnApplicationQuitSignal{});
}

void EngineCallbackReceiverBehaviour::Dispose() {
    Unsubscribe();
    // With the pointer cleared, the null checks in the forwarding methods turn a later direct call
    // into a no-op.
    _bus = nullptr;
}

void EngineCallbackReceiverBehaviour::Unsubscribe() {
    // The exchange zeroes the token as it hands it over, so a second call, such as the
    // destructor's after Dispose, finds 0 and skips it.
    if (_pause != 0) _application.OnPause().Unsubscribe(std::exchange(_pause, 0));
    if (_focus != 0) _application.OnFocus().Unsubscribe(std::exchange(_focus, 0));
    if (_quit != 0) _application.OnQuit().Unsubscribe(std::exchange(_quit, 0));
}

} // namespace Ecs::Installers
