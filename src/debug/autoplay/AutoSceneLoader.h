#pragma once

// Hears the location and the world map load, for automatic play to go on from there; in this game
// its routine ends as soon as it starts.

#include "ecs/ContextProviders.h"
#include "platform/di/Injection.h"
#include "platform/tasks/Task.h"
#include "ui/framework/windows/keys/IOnLocationLoadedListener.h"
#include "world/map/keys/IOnMapLoadedListener.h"

namespace Platform::Di {
class SignalBus;
}

namespace Ui::Cheats {

// What AutoSceneLoader keeps.
struct AutoSceneLoaderNeeds {
    Platform::Di::SignalBus& _signals;
    ::Shared::SharedContextProvider& _shared;
};

class AutoSceneLoader final : public Ui::IOnLocationLoadedListener,
                              public Ecs::Maps::IOnMapLoadedListener,
                              private Platform::Di::Keeps<AutoSceneLoaderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Ui::IOnLocationLoadedListener, Ecs::Maps::IOnMapLoadedListener>;

    using Keeps::Keeps;

    void OnLocationLoaded() override;
    void OnMapLoaded(Ecs::Maps::MapPlanBehaviour& plan) override;

private:
    // Nothing to wait for: it ends at once, so nothing of it outlives the scene.
    Platform::Tasks::Task<> Load();
};

} // namespace Ui::Cheats
