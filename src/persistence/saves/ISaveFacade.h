#pragma once

#include "persistence/saves/ISaveProcess.h"

namespace Saves {

class ISaveFacade {
public:
    virtual ~ISaveFacade() = default;
    // Runs every registered process in ascending order; true when the save reached the disk.
    [[nodiscard]] virtual bool Save() = 0;
    virtual void Register(ISaveProcess& process) = 0;
    virtual void Unregister(ISaveProcess& process) = 0;
};

} // namespace Saves
