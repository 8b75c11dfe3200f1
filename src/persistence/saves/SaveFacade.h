#pragma once

#include "persistence/saves/ISaveFacade.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/di/Injection.h"

#include <string_view>
#include <vector>

namespace Platform::Di {
class SignalBus;
}
namespace Platform::Engine {
class IPreferences;
}

namespace Saves {

// What SaveFacade keeps.
struct SaveFacadeNeeds {
    Platform::Di::SignalBus& _bus;
    Platform::Engine::IPreferences& _preferences;
};

// The ordered list of save processes and the pass over them.
class SaveFacade final : public ISaveFacade, private Platform::Di::Keeps<SaveFacadeNeeds> {
public:
    // Set by the cloud save once a cloud check has answered; the upload hangs on the saved signal.
    static constexpr std::string_view HasLoadedKey = Zelk::ServerSave::ServerSaveUtils::HasLoadedKey;

    using Injection = Platform::Di::Interfaces<ISaveFacade>;

    using Keeps::Keeps;

    [[nodiscard]] bool Save() override;
    void Register(ISaveProcess& process) override;
    void Unregister(ISaveProcess& process) override;

    const std::vector<ISaveProcess*>& Processes() const { return _processes; }

private:
    std::vector<ISaveProcess*> _processes;
};

} // namespace Saves
