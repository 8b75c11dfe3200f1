#include "persistence/saves/statistics/StatisticsSaveProcessor.h"

#include "persistence/saves/RecordBackup.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

#include <string>

namespace Saves {

void StatisticsSaveProcessor::Save() { _database.NotDestructiveSave(); }

void StatisticsSaveProcessor::Load() {
    try {
        _database.Load();
    } catch (const Platform::DataException& error) {
        D::Error("[StatisticsSaveProcessor]", std::string("Can't read the statistics: ") + error.what());
        // The message names the damaged record; both are kept, as the one read first is replaced
        // by the next save as well.
        KeepBackup(_dataService, Zelk::Statistics::StatisticsDatabase::GlobalKey);
        KeepBackup(_dataService, Zelk::Statistics::StatisticsDatabase::SessionKey);
    }
}

void StatisticsSaveProcessor::OnSceneStateChanged(SceneEntity& /*scene*/, Zelk::Scenes::ESceneState state) {
    if (state != Zelk::Scenes::ESceneState::Unloaded) return;
    _database.Save();
    _database.ClearSession();
}

} // namespace Saves
