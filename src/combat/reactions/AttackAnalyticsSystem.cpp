/*
 * Reports the player's battles once per enemy, kind of hit and session. Each qualifying attack
 * raises a counter named after the enemy, and only when that counter reaches 1 for the session
 * does the scene's own counter go up and an event leave.
 */
#include "combat/reactions/AttackAnalyticsSystem.h"

#include "combat/keys/Umpire/ETeam.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Combat {

void SendSceneBattle(Zelk::Analytics::IAnalytics& analytics, Zelk::Statistics::IStatistics& statistics,
                     const std::string& scene, const std::string& parameter, const std::string& counter) {
    // Counting comes before reading, so both numbers sent already include this battle: the first
    // of a session sends 1, not 0.
    statistics.IncrementValue(counter, 1);
    analytics.Create("Scene" + scene)
        .SubEvent("Battle")
        .SetParameter(parameter, statistics.GetSessionEntry(counter).Count)
        .SetParameter(parameter + "Global", statistics.GetEntry(counter).Count)
        .Flush();
}

AttackAnalyticsSystem::AttackAnalyticsSystem(const AttackAnalyticsSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Applicator())), Keeps(needs) {}

std::string AttackAnalyticsSystem::EnemyKey(::InstanceId enemy, const std::string& key) {
    // The id's text brings its own hash sign, so enemy #17 gives "EnemyId##17.Fights".
    return "EnemyId#" + enemy.ToString() + "." + key;
}

void AttackAnalyticsSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        const GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id);
        // Filter promises only the applicator, so the target has to be checked here before its id
        // is read.
        if (attacker == nullptr || !attacker->isPlayer() || !attack->hasTarget()) continue;
        const ::InstanceId enemy = attack->target().Id;
        const GameEntity* target = GetEntityWithId(_game, enemy);
        // Only a known member of the player's team is left out; a target without an entity or a
        // team still counts as an enemy.
        if (target != nullptr && target->hasTeam() && target->team().Value == Umpire::ETeam::Player) continue;
        Report(enemy, Fights);
        // A sneak attack makes both reports. As the very first fight in a scene it sends Fights 1,
        // then StealthAttack 2, because the two share the scene's counter.
        if (attack->isSneak()) Report(enemy, StealthAttack);
    }
}

void AttackAnalyticsSystem::Report(::InstanceId enemy, const std::string& key) {
    const std::string enemyKey = EnemyKey(enemy, key);
    _statistics.IncrementValue(enemyKey, 1);
    // Later hits still raise the enemy's counter, but their session count is 2 or more and nothing
    // is sent.
    if (_statistics.GetSessionEntry(enemyKey).Count != 1) return;
    const std::string scene = _analytics.GetValue("SceneName");
    // Both kinds of report count under the scene's fights.
    SendSceneBattle(_analytics, _statistics, scene, key, scene + ".Fights");
}

} // namespace Ecs::Combat
