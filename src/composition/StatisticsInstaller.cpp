/*
 * Binds the four statistics services into the given container in the order the header describes;
 * the manager comes last and is the one bound through InterfacesOnly.
 */
#include "composition/StatisticsInstaller.h"

#include "services/analytics/statistics/StatisticsDatabase.h"
#include "services/analytics/statistics/StatisticsEventHandler.h"
#include "services/analytics/statistics/StatisticsManager.h"
#include "services/analytics/statistics/StatisticsStorageFactory.h"

namespace Zelk::Statistics {

void StatisticsInstaller::Install(Platform::Di::Container& container) {
    container.Bind<StatisticsEventHandler>();
    container.Bind<StatisticsStorageFactory>();
    container.Bind<StatisticsDatabase>();
    container.Bind<StatisticsManager>().InterfacesOnly();
}

} // namespace Zelk::Statistics
