#pragma once

#include "ecs/ProjectContextProviders.h"
#include "platform/di/Injection.h"
#include "startup/pools/PoolFactoryProcessor.h"

namespace Zelk {

// What InitializeSoundButtonInPoolObjectSystem keeps.
struct InitializeSoundButtonInPoolObjectSystemNeeds {
    ::Shared::SoundContextProvider& _sound;
};

// Wires every sound button of a new pooled object, hidden ones too: a click plays the button's clip
// while the button is interactable at that moment.
class InitializeSoundButtonInPoolObjectSystem final
    : public IPoolObjectOnCreated,
      private Platform::Di::Keeps<InitializeSoundButtonInPoolObjectSystemNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPoolObjectOnCreated>;

    using Keeps::Keeps;

    void Process(Platform::Engine::ABehaviour& component) override;
};

} // namespace Zelk
