#include "combat/reactions/AttackAnalyticsSystem.h"

#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Combat {

AttackAnalyticsSystem::AttackAnalyticsSystem(const AttackAnalyticsSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Applicator())), Keeps(needs) {}

std::string AttackAnalyticsSystem::EnemyKey(::InstanceId enemy, const std::string& key) {
    return "EnemyId#" + enemy.ToString() + "." + key;
}

void AttackAnalyticsSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        const GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id);
        if (attacker == nullptr || !attacker->isPlayer() || !attack->hasTarget()) continue;
        const ::InstanceId enemy = attack->target().Id;
        const GameEntity* target = GetEntityWithId(_game, enemy);
        if (target != nullptr && target->hasTeam() && target->team().Value == Umpire::ETeam::Player) continue;
        Report(enemy, Fights);
        if (attack->isSneak()) Report(enemy, StealthAttack);
    }
}

void AttackAnalyticsSystem::Report(::InstanceId enemy, const std::string& key) {
    const std::string enemyKey = EnemyKey(enemy, key);
    _statistics.IncrementValue(enemyKey, 1);
    if (_statistics.GetSessionEntry(enemyKey).Count != 1) return;
    const std::string scene = _analytics.GetValue("SceneName");
    // Both kinds of report count under the scene's fights.
    const std::string sceneKey = scene + ".Fights";
    _statistics.IncrementValue(sceneKey, 1);
    _analytics.Create("Scene" + scene)
        .SubEvent("Battle")
        .SetParameter(key, _statistics.GetSessionEntry(sceneKey).Count)
        .SetParameter(key + "Global", _statistics.GetEntry(sceneKey).Count)
        .Flush();
}

} // namespace Ecs::Combat
