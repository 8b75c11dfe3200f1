/*
 * Turns deaths into counters, through two systems that watch different contexts. The player's
 * death comes from the umpire context, where the damage records name the killer, and is also sent
 * as an analytics event. Other creatures' deaths come from the game context and only raise
 * statistics, without asking who killed them. Place names differ in source too: the first system
 * reads the analytics value "SceneName", the second the shared context's location scene.
 */
#include "combat/reactions/DeathAnalyticsSystems.h"

#include "combat/reactions/KillStatisticsSystem.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "services/analytics/IAnalytics.h"
#include "services/analytics/statistics/IStatistics.h"

#include <string>

namespace Ecs::Analytics {

namespace DeathAnalyticsSystems {

using ::Ecs::Games::GameContextExtensions;

// The newest record is at the back because HasBeenDamagedSystem appends. The pointer leads into
// the creature's list, so it holds only until that list changes.
const Umpire::DamageApplied* LastDamage(const UmpireEntity& entity) {
    if (!entity.hasAppliedDamage() || !entity.appliedDamage().List || entity.appliedDamage().List->empty())
        return nullptr;
    return &entity.appliedDamage().List->back();
}

// Either side lists the other's team among its enemies; a side without a team is nobody's enemy.
bool Hostile(const GameEntity& first, const GameEntity& second) {
    if (!first.hasTeam() || !second.hasTeam()) return false;
    // One side's hostility is enough: a creature that lists the player's team is an enemy even
    // when the player's side does not list its team.
    const bool firstHates = first.hasHostileTeams() && first.hostileTeams().IsHostileTo(second.team().Value);
    const bool secondHates = second.hasHostileTeams() && second.hostileTeams().IsHostileTo(first.team().Value);
    return firstHates || secondHates;
}

} // namespace DeathAnalyticsSystems

PlayerDeathAnalyticsSystem::PlayerDeathAnalyticsSystem(const PlayerDeathAnalyticsSystemNeeds& needs)
    : AReactiveSystem(needs._umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

bool PlayerDeathAnalyticsSystem::Filter(UmpireEntity* entity) {
    // A death without any damage record is not counted at all, not even under "Unknown".
    return entity->isPlayer() && entity->isDead() && DeathAnalyticsSystems::LastDamage(*entity) != nullptr;
}

void PlayerDeathAnalyticsSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* player : entities) {
        const Umpire::DamageApplied* hit = DeathAnalyticsSystems::LastDamage(*player);
        if (hit == nullptr) continue;
        // The record keeps only an id, and the creature behind it may be gone by now; the ability
        // stored with the hit is then the next best name.
        const GameEntity* applicator = GetEntityWithId(_game, hit->Applicator);
        std::string killer = "Unknown";
        if (applicator != nullptr && applicator->hasNpc())
            killer = DeathAnalyticsSystems::GameContextExtensions::PersonalId(*applicator);
        else if (hit->Ability.HasValue())
            killer = hit->Ability.Value();

        const std::string scene = _analytics.HasValue("SceneName") ? _analytics.GetValue("SceneName") : std::string();
        _statistics.IncrementValue("Location.Death." + scene, 1);
        _statistics.IncrementValue("Player.Dead", 1);
        _statistics.IncrementValue("Player.Dead.By." + killer, 1);
        // Sent after the increments, so the number includes this death: the third death reports 3.
        _analytics.Create("Progress")
            .SubEvent("Player")
            .SetParameter("Deaths", _statistics.GetEntry("Player.Dead").Count)
            .Flush();
    }
}

DeathNpcStatisticsSystem::DeathNpcStatisticsSystem(const DeathNpcStatisticsSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Dead())), Keeps(needs) {}

void DeathNpcStatisticsSystem::React(std::vector<GameEntity*>& entities) {
    // Player and location are read once and hold for the whole batch of deaths.
    const GameEntity* player = _game.playerEntity();
    auto& shared = _shared.Context();
    const std::string location = shared.hasLocationScene() ? shared.locationScene().Current.Value() : std::string();
    const auto count = [this](const std::string& key) { _statistics.IncrementValue(key, 1); };
    for (GameEntity* dead : entities) {
        // For an id "Rat" of type "Mutant" dying in "Camp", the four counts are "Dead.Rat",
        // "Dead.To.Camp.Rat", "Dead.TargetType.Mutant" and "Dead.TargetType.To.Camp.Mutant".
        // Without a location scene the name between the dots is empty.
        const std::string personal = DeathAnalyticsSystems::GameContextExtensions::PersonalId(*dead);
        const std::string type(::Ecs::Analytics::KillStatisticsAndAnalyticsSystem::CharacterTypeName(*dead));
        count("Dead." + personal);
        count("Dead.To." + location + "." + personal);
        count("Dead.TargetType." + type);
        count("Dead.TargetType.To." + location + "." + type);
        // Without a player (a scene still loading, or its body gone) no one is its enemy.
        if (player == nullptr || !DeathAnalyticsSystems::Hostile(*player, *dead)) continue;
        count("Dead.Enemy");
        count("Dead.Enemy.To." + location);
    }
}

} // namespace Ecs::Analytics
