// The statistics' save hook as the project installer binds it.

#include "persistence/saves/statistics/StatisticsSaveProcessor.h"
#include "platform/di/catalog/Registration.h"

namespace Registries {

void RegisterStatisticsSaves(Composition::Registry& registry) {
    registry.Add<Saves::StatisticsSaveProcessor>("StatisticsSaveProcessor");
}

} // namespace Registries
