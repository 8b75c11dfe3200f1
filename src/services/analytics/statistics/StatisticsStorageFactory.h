#pragma once

#include "persistence/dataservice/IDataService.h"
#include "platform/di/Injection.h"
#include "services/analytics/statistics/StatisticsEntry.h"
#include "services/analytics/statistics/StatisticsStorage.h"

#include <string>

namespace Zelk::Statistics {

// What StatisticsStorageFactory keeps.
struct StatisticsStorageFactoryNeeds {
    DataService::IDataService& _dataService;
};

// Makes the counter layers over the save store, merging added values by entry addition.
class StatisticsStorageFactory : private Platform::Di::Keeps<StatisticsStorageFactoryNeeds> {
public:
    using Keeps::Keeps;

    StatisticsStorage<StatisticsEntry> Create(std::string key) const {
        return StatisticsStorage<StatisticsEntry>(std::move(key), _dataService, &AddEntries);
    }
};

} // namespace Zelk::Statistics
