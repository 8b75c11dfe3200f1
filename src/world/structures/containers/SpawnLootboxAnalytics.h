#pragma once

#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "world/structures/containers/ContainerContent.h"

#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ecs::Analytics {

// What SpawnLootboxAnalytics keeps.
struct SpawnLootboxAnalyticsNeeds {
    StructureContext& _structures;
    Zelk::Analytics::IAnalytics& _analytics;
};

// The graded loot chests of a location entered for the first time, each reported by its grade:
// those standing when it is built, then every chest graded later while the container lives. A
// location loaded from its save reports none.
class SpawnLootboxAnalytics final
    : public Ecs::AReactiveSystem<StructureEntity, ::Ecs::Structures::ILocationFirstRunProcessor>,
      private Platform::Di::Keeps<SpawnLootboxAnalyticsNeeds> {
public:
    explicit SpawnLootboxAnalytics(const SpawnLootboxAnalyticsNeeds& needs);

    void Build() override;

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;

private:
    static bool IsGradedChest(const StructureEntity& entity);
    void Report(const StructureEntity& chest);

    bool _firstRun = false;
};

} // namespace Ecs::Analytics
