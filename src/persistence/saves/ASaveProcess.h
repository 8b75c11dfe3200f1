#pragma once

#include "persistence/saves/ISaveFacade.h"
#include "platform/di/Kernel.h"

namespace Saves {

// A save process that joins the pass when its container starts and leaves it when the container ends.
class ASaveProcess : public ISaveProcess, public Platform::Di::IInitializable, public Platform::Di::IDisposable {
public:
    explicit ASaveProcess(ISaveFacade& facade) : _facade(facade) {}

    void Initialize() override { _facade.Register(*this); }
    void Dispose() override { _facade.Unregister(*this); }

protected:
    ISaveFacade& _facade;
};

} // namespace Saves
