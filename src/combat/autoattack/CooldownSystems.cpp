/*
 * Runs the pause between attacks as a fraction kept in CooldownAttack. Losing Attacks sets it to 0
 * with its flag on; the per-frame pass then raises it until full and turns the flag off. The two
 * systems meet only in that component, which stays on the entity afterwards, idle.
 */
#include "combat/autoattack/CooldownSystems.h"

#include "character/Character.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace Ecs::Games {

using Platform::Ecs::GroupEvent;

AgentEndAttacksReplaceCooldownSystem::AgentEndAttacksReplaceCooldownSystem(GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::Attacks(), GroupEvent::Removed)) {}

void AgentEndAttacksReplaceCooldownSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) agent->ReplaceCooldownAttack(0.0f, true);
}

CooldownAttackSystem::CooldownAttackSystem(const CooldownAttackSystemNeeds& needs)
    : Keeps(needs), _cooling(needs._game.GetGroup(GameMatcher::CooldownAttack())) {}

float CooldownAttackSystem::AttackCooldown(const GameEntity& agent) const {
    if (!agent.hasId()) return 0.0f;
    const UmpireEntity* sheet = GetEntityWithId(_umpire, agent.id().Value);
    if (sheet == nullptr || !sheet->hasCharacter() || !sheet->character().Reference) return 0.0f;
    return sheet->character().Reference->AttackCooldown;
}

void CooldownAttackSystem::Execute() {
    const float deltaTime = _time.DeltaTime();
    for (GameEntity* agent : _cooling) {
        const CooldownAttackComponent& cooldown = agent->cooldownAttack();
        if (!cooldown.Value) continue;
        const float length = AttackCooldown(*agent);
        // With a length of 2 and frames of 0.5 the amount goes 0.25, 0.5, 0.75, 1, and the frame
        // after that ends it. Testing the length first keeps a zero out of the division.
        if (length > 0.0f && cooldown.Amount < 1.0f) {
            agent->ReplaceCooldownAttack(std::clamp(cooldown.Amount + deltaTime / length, 0.0f, 1.0f), true);
        } else {
            agent->ReplaceCooldownAttack(0.0f, false);
        }
    }
}

} // namespace Ecs::Games
