#pragma once

// The player's deaths by killer and place, and every other creature's death counted by id, kind and
// location.

#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Analytics {

// What PlayerDeathAnalyticsSystem keeps.
struct PlayerDeathAnalyticsSystemNeeds {
    UmpireContext& _umpire;
    GameContext& _game;
    Zelk::Statistics::IStatistics& _statistics;
    Zelk::Analytics::IAnalytics& _analytics;
};

// The player dying of a hit counts "Location.Death.{scene}", "Player.Dead" and
// "Player.Dead.By.{killer}" and reports the number of deaths. The killer is the creature that hit
// when it still exists and has an id of its own, else the weapon or ability, else "Unknown".
class PlayerDeathAnalyticsSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                                         private Platform::Di::Keeps<PlayerDeathAnalyticsSystemNeeds> {
public:
    explicit PlayerDeathAnalyticsSystem(const PlayerDeathAnalyticsSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What DeathNpcStatisticsSystem keeps.
struct DeathNpcStatisticsSystemNeeds {
    GameContext& _game;
    Zelk::Statistics::IStatistics& _statistics;
    ::Shared::SharedContextProvider& _shared;
};

// Every creature but the player that dies counts "Dead.{id}" and its kind, overall and per
// location; one hostile to the player (either way) counts as an enemy too. Nothing is sent.
class DeathNpcStatisticsSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<DeathNpcStatisticsSystemNeeds> {
public:
    explicit DeathNpcStatisticsSystem(const DeathNpcStatisticsSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->isDead() && !entity->isPlayer(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Analytics
