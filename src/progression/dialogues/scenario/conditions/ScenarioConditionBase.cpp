/*
 * Gives conditions their access to the scene: each context-based helper takes its context from the
 * shared dependencies, throws through Missing when it is null, and otherwise returns what the
 * context holds. A missing player is an ordinary state and comes back as null, so callers must
 * check for it.
 */
#include "progression/dialogues/scenario/conditions/ScenarioConditionBase.h"

#include "ecs/Game/GameContext.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "platform/core/Exception.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Scenario {

GameEntity* AScenarioCondition::Player() const { return Required(_dependencies.Game, "Game").playerEntity(); }

UmpireEntity* AScenarioCondition::UmpirePlayer() const {
    return Required(_dependencies.Umpire, "Umpire").playerEntity();
}

StorekeeperEntity* AScenarioCondition::PlayerContainer(Storekeeper::EContainerType type) const {
    GameEntity* player = Player();
    // Containers are looked up by the player's id, so without a player the Storekeeper context is
    // not even required.
    if (player == nullptr) return nullptr;
    return &Storekeeper::StorekeeperContextExtension::GetContainer(Required(_dependencies.Storekeeper, "Storekeeper"),
                                                                   player->id().Value, type);
}

Zelk::Statistics::StatisticsEntry AScenarioCondition::Statistic(const std::string& key) const {
    return Required(_dependencies.Statistics, "Statistics").GetEntry(key);
}

void AScenarioCondition::Missing(const char* name) {
    throw Platform::Exception(std::string("[ScenarioCondition] The scene has no ") + name);
}

Zelk::Storekeeper::CellSpan CellsOf(const StorekeeperEntity& container) {
    // A missing component and a null array both give an empty span.
    if (!container.hasCells() || !container.cells().Array) return {};
    return *container.cells().Array;
}

} // namespace Ecs::Scenario
