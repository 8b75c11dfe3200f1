/*
 * Decides the base speed of a creature's locomotion and writes it as three scales. One system
 * reacts to changes of the character sheet, and two built on ABodySpeedSystem react to crouching
 * and patrolling. Body and sheet live in different contexts and are matched by id. All three end
 * in SetMovementSpeed, which overwrites the scales whole, so where more than one applies to a
 * creature their order matters.
 */
#include "creatures/motion/SpeedSystems.h"

#include "ecs/Game/GameMatcher.h"
#include "ecs/Umpire/UmpireMatcher.h"

namespace Ecs::Games::Agents {

// A base speed of 4 gives 4, -3 and 5. The minus sign matters: AgentRotateByRootMotionSystem
// relies on it to turn backward walking into a negative speed.
void SetMovementSpeed(GameEntity& agent, float baseSpeed) {
    agent.ReplaceMovementParameters(baseSpeed, -0.75f * baseSpeed, 1.25f * baseSpeed);
}

void SetMovementSpeed(GameEntity& agent, const UmpireEntity& character) {
    const Umpire::Character& sheet = *character.character().Reference;
    // With a MovementSpeed of 2 and a multiplier of 1.5, a crouched creature gets 2 and an upright
    // one 3.
    SetMovementSpeed(agent, agent.isCrouch() ? sheet.MovementSpeed : sheet.MovementSpeed * sheet.RunSpeedMultiplier);
}

// Sheet ----------------------------------------------------------------------------------------

SpeedModificationSystem::SpeedModificationSystem(const SpeedModificationSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Character())), Keeps(needs) {}

// React reads the sheet without checking it again, so the reference has to be tested here. A
// character without stamina is passed over too.
bool SpeedModificationSystem::Filter(UmpireEntity* entity) {
    return entity->hasCharacter() && entity->character().Reference && entity->hasStamina();
}

void SpeedModificationSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* character : entities) {
        if (GameEntity* agent = GetEntityWithId(_game, character->id().Value)) SetMovementSpeed(*agent, *character);
    }
}

// Body rules ----------------------------------------------------------------------------------

ABodySpeedSystem::ABodySpeedSystem(const ABodySpeedSystemNeeds& needs, GameContext& game,
                                   const Platform::Ecs::Matcher& trigger)
    : AReactiveSystem(game.CreateCollector(trigger, Platform::Ecs::GroupEvent::AddedOrRemoved)), Keeps(needs) {}

// The trigger fires on adding and on removing, so Apply must read the present state of the body
// instead of assuming that the component is there.
void ABodySpeedSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* agent : entities) {
        // A body being torn down, or one without a sheet, has no speed to take.
        if (!agent->isEnabled() || !agent->hasId()) continue;
        if (const UmpireEntity* character = GetEntityWithId(_umpire, agent->id().Value)) Apply(*agent, *character);
    }
}

AgentChangeSpeedSystem::AgentChangeSpeedSystem(GameContext& game, UmpireContext& umpire)
    : ABodySpeedSystem({umpire}, game, GameMatcher::Crouch()) {}

// Accepts bodies without Crouch as well; a test for it would drop the ones that have just stood
// up.
bool AgentChangeSpeedSystem::Filter(GameEntity*) { return true; }

void AgentChangeSpeedSystem::Apply(GameEntity& agent, const UmpireEntity& character) {
    if (character.hasCharacter() && character.character().Reference) SetMovementSpeed(agent, character);
}

PatrolSpeedSystem::PatrolSpeedSystem(GameContext& game, UmpireContext& umpire)
    : ABodySpeedSystem({umpire}, game, GameMatcher::Patrol()) {}

// Does not ask for Patrol, since a body that has just lost it must return to its own speed.
bool PatrolSpeedSystem::Filter(GameEntity* entity) { return entity->hasMovementParameters(); }

void PatrolSpeedSystem::Apply(GameEntity& agent, const UmpireEntity& character) {
    // Characters without NPC parameters keep the speed they have.
    if (!character.hasNpcCharacter() || !character.npcCharacter().Parameters) return;
    const Npc::NpcParameters& parameters = *character.npcCharacter().Parameters;
    SetMovementSpeed(agent, agent.hasPatrol() ? parameters.PatrolSpeed : parameters.Speed);
}

} // namespace Ecs::Games::Agents
