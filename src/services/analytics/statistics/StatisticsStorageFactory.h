#pragma once

#include "persistence/dataservice/IDataService.h"
#include "platform/di/Injection.h"
#include "services/analytics/statistics/StatisticsEntry.h"
#include "services/analytics/statistics/StatisticsStorage.h"

#include <string>

namespace Zelk::Statistics {

// Makes the counter layers over the save store, merging added values by entry addition.
class StatisticsStorageFactory {
public:
    explicit StatisticsStorageFactory(DataService::IDataService& dataService) : _dataService(dataService) {}

    StatisticsStorage<StatisticsEntry> Create(std::string key) const {
        return StatisticsStorage<StatisticsEntry>(std::move(key), _dataService, &AddEntries);
    }

private:
    DataService::IDataService& _dataService;
};

} // namespace Zelk::Statistics
