/*
 * Settles an execution once Executed leaves the victim. Two systems react to that removal: one has
 * the player deal the final blow, the other corrects where the player stands, using the spot
 * stored in PreviousPosition. The third waits for damage applied on the Umpire side and raises a
 * victim whose latest record is an execution. Umpire and Game entities are matched by equal id
 * values.
 */
#include "combat/execution/ExecutionSystems.h"

#include "commands/keys/Ecs/Humans/Enums/EHumanAnimatorAction.h"
#include "creatures/GameContextExtensions.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"
#include "services/logging/D.h"

namespace Ecs::Combat {

using Platform::Ecs::GroupEvent;

namespace {

constexpr const char* ExecutionTag = "[AgentIsExecutionCompleteSystem]";

} // namespace

// Revival.

AgentExecutionReviveSystem::AgentExecutionReviveSystem(const AgentExecutionReviveSystemNeeds& needs,
                                                       UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::AppliedDamage())), Keeps(needs) {}

// Only the newest record counts: an execution followed by an ordinary hit in the list no longer
// passes. Emptiness is tested first because back() on an empty vector is undefined.
bool AgentExecutionReviveSystem::Filter(UmpireEntity* entity) {
    if (entity->isDead() || !entity->hasAppliedDamage() || entity->appliedDamage().List == nullptr) return false;
    const auto& records = *entity->appliedDamage().List;
    return !records.empty() && records.back().IsExecution;
}

void AgentExecutionReviveSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* umpire : entities) {
        GameEntity* agent = GetEntityWithId(_game, umpire->id().Value);
        if (agent == nullptr) continue; // its body went first
        // The flag is written either way, so a dead body has its state machine switched off here,
        // while the clip is set in both cases.
        agent->isFsm(!agent->isDead());
        Games::GameContextExtensions::SetAnimationClip(*agent, "Revive",
                                                       _animations.Get(Humans::Enums::EHumanAnimatorAction::Revive),
                                                       static_cast<float>(_time.RealtimeSinceStartup()));
    }
}

// Completion damage.

AgentIsExecutionCompleteSystem::AgentIsExecutionCompleteSystem(const AgentIsExecutionCompleteSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Executed(), GroupEvent::Removed)), Keeps(needs) {}

void AgentIsExecutionCompleteSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* victim : entities) {
        GameEntity* player = _game.playerEntity();
        const UmpireEntity* sheet = player != nullptr ? GetEntityWithId(_umpire, player->id().Value) : nullptr;
        if (player == nullptr || sheet == nullptr || !sheet->hasCharacter() || !player->hasWeaponActive()) {
            D::Error(ExecutionTag, "An execution of", victim->id().Value,
                     "ended without the player, its sheet or its weapon; no blow is dealt");
            continue;
        }
        // With a power of 10 and a multiplier of 3 the attack leaves with 30; if it came back
        // already flagged, its power stays untouched.
        AttackEntity& attack = _attacks.DealDamage(*player, victim->id().Value, 1.0f);
        // AttackHelper multiplied it already when it judged the blow an execution.
        if (!attack.isExecution())
            attack.ReplacePower(attack.power().Amount * sheet->character().Reference->StealthDamageMultiplier);
        const Zelk::Storekeeper::ItemInstanceId& weapon = player->weaponActive().Id;
        attack.ReplaceWeapon(weapon.Id, weapon.Target);
        // Set last: raised before the test above, the flag would make it skip the multiplier.
        attack.isExecution(true);
    }
}

// Return.

ReturnPlayerAfterExecutionCompleteSystem::ReturnPlayerAfterExecutionCompleteSystem(
    const ReturnPlayerAfterExecutionCompleteSystemNeeds& needs)
    : AReactiveSystem(needs._game.CreateCollector(GameMatcher::Executed(), GroupEvent::Removed)), Keeps(needs) {}

void ReturnPlayerAfterExecutionCompleteSystem::React(std::vector<GameEntity*>& entities) {
    GameEntity* player = _game.playerEntity();
    if (player == nullptr || !player->hasPreviousPosition() || entities.empty()) return;
    // Copied out, since the component is removed below. Removing it before either outcome means
    // one stored spot serves one return.
    const Platform::Vector3 previous = player->previousPosition().Position;
    // Several victims in one pass: the first decides.
    const GameEntity& victim = *entities.front();
    const Platform::Vector3 destination = victim.hasPosition() ? victim.position().Vector : previous;
    player->RemovePreviousPosition();
    Platform::Nav::NavigationService* service = _navigation.Service();
    if (!_paths.AreDestinationReachable(service, previous, destination)) {
        player->ReplacePosition(previous);
        return;
    }
    const Platform::Vector3 current = player->hasPosition() ? player->position().Vector : previous;
    // The line runs from the victim's spot toward the player. With the victim at x 0, the player
    // at 2 and a block at 1.2, the player is put at 1.2; with nothing in between, the player stays
    // put.
    const auto [clear, hit] = _paths.Raycast(service, destination, current);
    if (!clear) player->ReplacePosition(hit.point);
}

} // namespace Ecs::Combat
