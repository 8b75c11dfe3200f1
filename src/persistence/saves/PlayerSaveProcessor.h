#pragma once

#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"

namespace Saves {

class PlayerSave;

// What PlayerSaveProcessor keeps.
struct PlayerSaveProcessorNeeds {
    SharedContext& _shared;
    Zelk::DataService::IDataService& _dataService;
};

// The last player step of the save pass: the Shared player as the record "Player.SaveData".
class PlayerSaveProcessor final : public ASaveProcess, private Platform::Di::Keeps<PlayerSaveProcessorNeeds> {
public:
    static constexpr const char* Key = "Player.SaveData";

    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    PlayerSaveProcessor(const PlayerSaveProcessorNeeds& needs, ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<PlayerSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return 1000; }
    // Writes nothing while there is no player.
    void Save() override;

    // The record of the Shared player as it is now.
    static PlayerSave Build(SharedContext& shared, const SharedEntity& player);
};

} // namespace Saves
