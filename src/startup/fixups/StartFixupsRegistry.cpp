// The start's fix-up runners, their processors and the location counters.

#include "platform/di/catalog/Registration.h"
#include "startup/fixups/LocationStatisticsProcessor.h"
#include "startup/fixups/ServerSaveLoad.h"
#include "startup/fixups/StartFixups.h"

namespace Registries {

void RegisterStartFixups(Composition::Registry& registry) {
    registry.Add<Ecs::ServerSaveLoadProvider>("ServerSaveLoadProvider");
    registry.Add<Ecs::ServerSaveController>("ServerSaveController");
    registry.Add<Ecs::PreloadProvider>("PreloadProvider");
    registry.Add<Ecs::ReturnPlayerToBaseServerSaveLoadProcessor>("ReturnPlayerToBaseServerSaveLoadProcessor");
    // With Order 10000 this one sorts ahead of the two moves wherever it stands in the list.
    registry.Add<Ecs::RaidDeathPreload>("RaidDeathPreload");
    // This and the next processor both return Order 12000, so their binding order decides: the
    // raid move runs first, then the City move. Swapping the two lines swaps the run.
    registry.Add<Ecs::ReplaceSceneAfterRaidPreload>("ReplaceSceneAfterRaidPreload");
    registry.Add<Ecs::ReplaceSceneAfterCompleteCityPreload>("ReplaceSceneAfterCompleteCityPreload");
    registry.Add<Zelk::LocationStatisticsProcessor>("LocationStatisticsProcessor");
}

} // namespace Registries
