#pragma once

#include "ecs/Shared/SharedContext.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

namespace Saves {

// What GlobalTimeLoadProcessor keeps.
struct GlobalTimeLoadProcessorNeeds {
    SharedContext& _shared;
    Zelk::DataService::IDataService& _dataService;
};

// Creates the Shared clock entity once per run at the stored time of day; a new game starts at noon.
class GlobalTimeLoadProcessor final : public Platform::Di::IInitializable,
                                      private Platform::Di::Keeps<GlobalTimeLoadProcessorNeeds> {
public:
    static constexpr float Noon = 43200.0f;

    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    using Keeps::Keeps;

    void Initialize() override { Load(); }
    // A stored record that cannot be read is logged and kept under its key with ".bak"; the day
    // starts at noon.
    void Load();
};

// What GlobalTimeSaveProcessor keeps.
struct GlobalTimeSaveProcessorNeeds {
    Zelk::DataService::IDataService& _dataService;
    SharedContext& _shared;
};

class GlobalTimeSaveProcessor final : public ASaveProcess, private Platform::Di::Keeps<GlobalTimeSaveProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable>;

    GlobalTimeSaveProcessor(const GlobalTimeSaveProcessorNeeds& needs, ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<GlobalTimeSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return 1000; }
    // Writes nothing while there is no clock entity.
    void Save() override;
};

} // namespace Saves
