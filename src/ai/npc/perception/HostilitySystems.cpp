/*
 * Turns perception and attacks into the data that drives hostility. When a creature's wariness
 * changes, its weight is written into the map of each target it has noticed. When an attack gets
 * its target, the attacker's team may join the victim's hostile teams. When a creature outside the
 * player's team turns hostile, a statistic rises and the creature is flagged. The three systems do
 * not call each other and meet only in the components of game entities.
 */
#include "ai/npc/perception/HostilitySystems.h"

#include "ai/npc/perception/WarinessExtensions.h"
#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Game/GameMatcher.h"
#include "platform/ecs/Matcher.h"
#include "services/analytics/statistics/IStatistics.h"

namespace Ecs::Npc {

using Platform::Ecs::GroupEvent;

// The collector and the pursuer group use the same AnyOf condition, so the creatures that trigger
// this system are also the ones counted when room is made.
NpcChangePursueWeightSystem::NpcChangePursueWeightSystem(const NpcChangePursueWeightSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(Platform::Ecs::Matcher().AnyOf(
          {GameComponentsLookup::HearingWariness, GameComponentsLookup::VisionWariness}))),
      Keeps(needs), _pursuers(needs._game.GetGroup(Platform::Ecs::Matcher().AnyOf(
                        {GameComponentsLookup::HearingWariness, GameComponentsLookup::VisionWariness}))),
      _targets(needs._game.GetGroup(Platform::Ecs::Matcher().AllOf(
          {GameComponentsLookup::PursueWeight, GameComponentsLookup::CurrentPursueWeight}))) {}

void NpcChangePursueWeightSystem::MakeRoom() {
    // Every target's map has room for every pursuer, made when either number changes (creatures
    // joining), so a creature that first notices someone adds its weight without allocating.
    if (_pursuers.count() == _roomedPursuers && _targets.count() == _roomedTargets) return;
    _roomedPursuers = _pursuers.count();
    _roomedTargets = _targets.count();
    for (GameEntity* target : _targets) {
        target->currentPursueWeight().Dictionary.Reserve(static_cast<std::size_t>(_roomedPursuers));
    }
}

// Stores one weight per pursuer, under the pursuer's id, so a later call overwrites the earlier
// figure. A target with an amount of 2 and a pursuer with a wariness of 0.5 give a weight of 1.
void NpcChangePursueWeightSystem::Weigh(GameEntity& pursuer, GameEntity& target, float wariness) {
    // Only what can be chased holds weights; noise sources are places, not targets.
    if (target.hasNoiseSource() || !target.hasPursueWeight() || !target.hasCurrentPursueWeight()) return;
    Games::CurrentPursueWeightComponent& weights = target.currentPursueWeight();
    weights.Dictionary.Set(pursuer.id().Value, target.pursueWeight().Amount * wariness);
    // The map was edited in place, so the same component object goes back through a replace to
    // announce the change.
    target.ReplaceComponent(GameComponentsLookup::CurrentPursueWeight, &weights);
}

void NpcChangePursueWeightSystem::React(std::vector<GameEntity*>& entities) {
    // Must come before the weighing, which is where entries are added to the maps.
    MakeRoom();
    for (GameEntity* pursuer : entities) {
        // Taken once from the pursuer, not from the single entries, so all its targets are weighed
        // with the same wariness.
        const float wariness = WarinessExtensions::GetWarinessMaximum(*pursuer);
        const WarinessMap& heard = pursuer->hearingWariness().List;
        const WarinessMap& seen = pursuer->visionWariness().List;
        for (const auto& entry : heard.Entries()) {
            if (GameEntity* target = GetEntityWithId(_game, entry.first)) Weigh(*pursuer, *target, wariness);
        }
        for (const auto& entry : seen.Entries()) {
            // A target both heard and seen was already weighed in the first loop; skipping it
            // avoids a second, identical replace.
            if (heard.Contains(entry.first)) continue;
            if (GameEntity* target = GetEntityWithId(_game, entry.first)) Weigh(*pursuer, *target, wariness);
        }
    }
}

AddHostileTeamSystem::AddHostileTeamSystem(const AddHostileTeamSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {}

void AddHostileTeamSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        GameEntity* target = GetEntityWithId(_game, attack->target().Id);
        GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id);
        // Either side may no longer resolve to an entity, and an attacker without a team has
        // nothing to add.
        if (target == nullptr || attacker == nullptr || !attacker->hasTeam()) continue;
        if (!target->hasTeam() || !target->hasHostileTeams()) continue;
        const Umpire::ETeam team = attacker->team().Value;
        // A hit from the same team does not turn the victim against its own side.
        if (target->team().Value == team) continue;
        // A pursuer's hit on its own quarry makes that quarry no new enemy.
        if (attacker->hasNpcPursueTarget() && attacker->npcPursueTarget().Id == target->id().Value) continue;
        // Keeps the list free of duplicates and avoids a replace that would change nothing.
        if (target->hostileTeams().IsHostileTo(team)) continue;
        // The list object may be shared with other creatures: a new list, never a change in place.
        std::vector<Umpire::ETeam> teams = target->hostileTeams().List;
        teams.push_back(team);
        target->ReplaceHostileTeams(teams);
    }
}

NpcFoundPlayerSystem::NpcFoundPlayerSystem(const NpcFoundPlayerSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Hostile())), Keeps(needs) {}

// Checks the flag itself as well as the team, so an entity that is not hostile at this moment is
// left out.
bool NpcFoundPlayerSystem::Filter(GameEntity* entity) {
    return entity->isHostile() && entity->hasTeam() && entity->team().Value != Umpire::ETeam::Player;
}

void NpcFoundPlayerSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // Counts entities, not batches: three creatures that turn hostile together add three.
        _statistics.IncrementValue(Counter, 1);
        entity->isFoundPlayer(true);
    }
}

} // namespace Ecs::Npc
