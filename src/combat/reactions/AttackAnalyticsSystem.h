#pragma once

// The player's fights for analytics: the first hit on each enemy in a session counts one fight
// of the scene, a first stealth hit one more, and each sends the scene's battle event.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <string>
#include <vector>

namespace Zelk::Analytics {
class IAnalytics;
}
namespace Zelk::Statistics {
class IStatistics;
}

namespace Ecs::Combat {

// Counts one more under the counter and sends the scene's battle event: "Scene{scene}" / "Battle"
// with the parameter's count this session and its count over all sessions ("{parameter}Global").
void SendSceneBattle(Zelk::Analytics::IAnalytics& analytics, Zelk::Statistics::IStatistics& statistics,
                     const std::string& scene, const std::string& parameter, const std::string& counter);

// What AttackAnalyticsSystem keeps.
struct AttackAnalyticsSystemNeeds {
    GameContext& _game;
    Zelk::Analytics::IAnalytics& _analytics;
    Zelk::Statistics::IStatistics& _statistics;
};

class AttackAnalyticsSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                                    private Platform::Di::Keeps<AttackAnalyticsSystemNeeds> {
public:
    static constexpr const char* Fights = "Fights";
    static constexpr const char* StealthAttack = "StealthAttack";

    AttackAnalyticsSystem(const AttackAnalyticsSystemNeeds& needs, AttackContext& attack);

    // "EnemyId#{0}.{1}": the enemy's id as text ("#17") and the report's key.
    static std::string EnemyKey(::InstanceId enemy, const std::string& key);

protected:
    bool Filter(AttackEntity* entity) override { return entity->hasApplicator(); }
    void React(std::vector<AttackEntity*>& entities) override;

private:
    void Report(::InstanceId enemy, const std::string& key);
};

} // namespace Ecs::Combat
