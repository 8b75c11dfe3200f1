#pragma once

#include "ecs/Shared/SharedFwd.h"
#include "ecs/Systems.h"
#include "persistence/saves/ISaveBridge.h"
#include "persistence/saves/ISaveFacade.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Systems.h"

#include <cstdint>

namespace Saves {

// What SaveManager keeps.
struct SaveManagerNeeds {
    ISaveFacade& _facade;
    SharedContext& _shared;
};

// Merges plain save requests into one pass five enabled frames after the latest; forced requests
// run the pass at once, enabled or not.
// A system too, so the project runner picks it up with its execute systems.
class SaveManager final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, ISaveBridge>,
                          private Platform::Di::Keeps<SaveManagerNeeds> {
public:
    static constexpr std::int32_t RequestDelay = 5;

    using Keeps::Keeps;

    void Save(bool force) override;
    void Execute() override;

    std::int32_t Pause() const { return _pause; }
    bool SaveRequested() const { return _saveRequested; }

private:
    void SaveInner();
    void OnSave();

    std::int32_t _pause = 0;
    bool _saveRequested = false;
};

} // namespace Saves
