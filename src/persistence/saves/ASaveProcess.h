#pragma once

#include "persistence/saves/ISaveFacade.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Saves {

// What ASaveProcess keeps.
struct ASaveProcessNeeds {
    ISaveFacade& _facade;
};

// A save process that joins the pass when its container starts and leaves it when the container ends.
class ASaveProcess : public ISaveProcess,
                     public Platform::Di::IInitializable,
                     public Platform::Di::IDisposable,
                     protected Platform::Di::Keeps<ASaveProcessNeeds> {
public:
    using Keeps::Keeps;

    void Initialize() override { _facade.Register(*this); }
    void Dispose() override { _facade.Unregister(*this); }
};

} // namespace Saves
