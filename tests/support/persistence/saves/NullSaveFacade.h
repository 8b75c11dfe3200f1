#pragma once

// A save facade for processors tested on their own: it registers nothing and every save succeeds.

#include "persistence/saves/ISaveFacade.h"

namespace Support::Persistence {

class NullSaveFacade final : public Saves::ISaveFacade {
public:
    bool Save() override { return true; }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}
};

} // namespace Support::Persistence
