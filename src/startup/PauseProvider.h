#pragma once

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"

namespace Ecs::Bootstrap {

// The global pause that every runner reads at the start of each phase.
class IPauseProvider {
public:
    virtual ~IPauseProvider() = default;
    virtual bool IsPaused() const = 0;
    virtual void Pause() = 0;
    virtual void Resume() = 0;
};

// What PauseProvider keeps.
struct PauseProviderNeeds {
    Platform::Engine::ITime& _time;
    Platform::Engine::IApplication& _application;
};

// One for the whole game, in the project container. Pausing stops scaled time and drops the frame
// rate to 5; resuming restores time scale 1 and the frame-rate setting of the Shared game-settings
// entity, clamped to 30..60 (30 while no settings entity exists).
class PauseProvider : public IPauseProvider, private Platform::Di::Keeps<PauseProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPauseProvider>;

    PauseProvider(const PauseProviderNeeds& needs, ::Shared::SharedContextProvider& shared)
        : Keeps(needs), _shared(shared.Context()) {}

    bool IsPaused() const override { return _isPaused; }
    void Pause() override;
    void Resume() override;

private:
    SharedContext& _shared;
    bool _isPaused = false;
};

} // namespace Ecs::Bootstrap
