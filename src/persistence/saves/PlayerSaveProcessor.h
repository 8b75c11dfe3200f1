#pragma once

#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"

namespace Saves {

class PlayerSave;

// The last player step of the save pass: the Shared player as the record "Player.SaveData".
class PlayerSaveProcessor final : public ASaveProcess {
public:
    static constexpr const char* Key = "Player.SaveData";

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    PlayerSaveProcessor(ISaveFacade& facade, SharedContext& shared, Zelk::DataService::IDataService& dataService)
        : ASaveProcess(facade), _shared(shared), _dataService(dataService) {}

    std::int32_t Order() const override { return 1000; }
    // Writes nothing while there is no player.
    void Save() override;

    // The record of the Shared player as it is now.
    static PlayerSave Build(SharedContext& shared, const SharedEntity& player);

private:
    SharedContext& _shared;
    Zelk::DataService::IDataService& _dataService;
};

} // namespace Saves
