#pragma once

// A save facade for processors tested on their own: it registers nothing and every save succeeds;
// it counts the saves asked for.

#include "persistence/saves/ISaveFacade.h"

namespace Support::Persistence {

class NullSaveFacade final : public Saves::ISaveFacade {
public:
    bool Save() override {
        ++saves;
        return true;
    }
    void Register(Saves::ISaveProcess&) override {}
    void Unregister(Saves::ISaveProcess&) override {}

    int saves = 0;
};

} // namespace Support::Persistence
