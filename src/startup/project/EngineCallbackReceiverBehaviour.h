#pragma once

#include "platform/core/Event.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"

namespace Ecs::Installers {

// What EngineCallbackReceiverBehaviour keeps.
struct EngineCallbackReceiverBehaviourNeeds {
    Platform::Engine::IApplication& _application;
};

// Forwards the application's pause, focus and quit callbacks to the project signal bus. It lives on
// a scene object of its own for the whole run; once its container is disposed (the bus goes with
// it) it forwards nothing more.
class EngineCallbackReceiverBehaviour final : public Platform::Engine::ABehaviour,
                                              public Platform::Di::IDisposable,
                                              private Platform::Di::Keeps<EngineCallbackReceiverBehaviourNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    EngineCallbackReceiverBehaviour(const EngineCallbackReceiverBehaviourNeeds& needs, Platform::Di::SignalBus& bus);
    ~EngineCallbackReceiverBehaviour() override;
    EngineCallbackReceiverBehaviour(const EngineCallbackReceiverBehaviour&) = delete;
    EngineCallbackReceiverBehaviour& operator=(const EngineCallbackReceiverBehaviour&) = delete;

    // Keeps the bus and declares the three signals on it as optional: nobody has to listen.
    void SetBus(Platform::Di::SignalBus& bus);

    // The engine's callbacks.
    void OnApplicationPause(bool isPaused);
    void OnApplicationFocus(bool hasFocus);
    void OnApplicationQuit();

    void Dispose() override;

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();

    Platform::Di::SignalBus* _bus = nullptr;
    Platform::Event<bool>::Token _pause = 0;
    Platform::Event<bool>::Token _focus = 0;
    Platform::Event<>::Token _quit = 0;
};

} // namespace Ecs::Installers
