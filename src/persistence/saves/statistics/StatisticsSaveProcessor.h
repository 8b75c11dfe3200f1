#pragma once

// Keeps the player's statistics with the save: every save pass stores them without folding the
// session, the start-up reload reads them back, and leaving a location folds the session in and
// starts a new one.

#include "ecs/Scene/SceneState.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/dataservice/ILoad.h"
#include "persistence/saves/ASaveProcess.h"
#include "platform/di/Injection.h"
#include "services/analytics/statistics/StatisticsDatabase.h"

#include <cstdint>

namespace Saves {

// What StatisticsSaveProcessor keeps.
struct StatisticsSaveProcessorNeeds {
    Zelk::Statistics::IStatisticsDatabase& _database;
    Zelk::DataService::IDataService& _dataService;
};

class StatisticsSaveProcessor final : public ASaveProcess,
                                      public Zelk::DataService::ILoad,
                                      public Zelk::Scenes::IOnSceneStateChangedListener,
                                      private Platform::Di::Keeps<StatisticsSaveProcessorNeeds> {
public:
    static constexpr std::int32_t SaveOrder = 1000;
    using Injection = Platform::Di::Interfaces<ISaveProcess, Platform::Di::IInitializable, Platform::Di::IDisposable,
                                               Zelk::DataService::ILoad, Zelk::Scenes::IOnSceneStateChangedListener>;

    StatisticsSaveProcessor(const StatisticsSaveProcessorNeeds& needs, ISaveFacade& facade)
        : ASaveProcess(facade), Keeps<StatisticsSaveProcessorNeeds>(needs) {}

    std::int32_t Order() const override { return SaveOrder; }
    void Save() override;
    // A stored record the database cannot read is logged and kept beside itself with ".bak"; the
    // game goes on with what could be read, the damaged part empty.
    void Load() override;
    void OnSceneStateChanged(SceneEntity& scene, Zelk::Scenes::ESceneState state) override;
};

} // namespace Saves
