/*
 * Carries the Dead flag of Umpire entities over to their Game bodies, the save bridge, the death
 * window and the free revive. Each system has its own collector on that flag, narrows the entities
 * in Filter and handles the remaining batch in React, without calling another system. Body and
 * character are separate entities in separate contexts, joined by the same id value. The death
 * window and the free revive share one test for what counts as the player's death.
 */
#include "creatures/death/DeathSystems.h"

#include "commands/CommandContextExtensions.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

#include <utility>

namespace Ecs::Games {

using Platform::Ecs::GroupEvent;

CharacterDieSystem::CharacterDieSystem(const CharacterDieSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

void CharacterDieSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        if (!entity->hasId()) continue;
        // A brain-run body is skipped whole: its spawn point, flags and commands are all left as
        // they are here.
        GameEntity* body = GetEntityWithId(_game, entity->id().Value);
        // A brain state machine handles the death of its creature in its own states.
        if (body == nullptr || body->isFsmBrain()) continue;
        // A body without a team is treated like one of the player's team: it skips this block but
        // still gets the flags below.
        if (body->hasTeam() && body->team().Value != Umpire::ETeam::Player) {
            if (body->hasSpawnPoint()) {
                // The spawn point is held by name, so the structure may not be found; then there
                // is nothing to free and the rest of the death goes on.
                if (StructureEntity* spawn = GetEntityWithName(_structures, body->spawnPoint().Value))
                    spawn->isOccupied(false);
            }
            GameContextEnemyExtensions::Clear(*body);
        }
        body->isAttacks(false);
        body->isDead(true);
        body->isFsm(false);
        Handlers::CommandContextExtensions::RemoveCommands(_commands, *body);
    }
}

// Listens for Dead being taken off; the filter then leaves out an entity that is dead again.
CharacterReviveSystem::CharacterReviveSystem(const CharacterReviveSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead(), GroupEvent::Removed)), Keeps(needs) {}

void CharacterReviveSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        if (!entity->hasId()) continue;
        GameEntity* body = GetEntityWithId(_game, entity->id().Value);
        if (body == nullptr) continue;
        // Only these two flags are turned back. The attack flag, the removed commands and the
        // freed spawn point stay as the death left them.
        body->isDead(false);
        body->isFsm(true);
    }
}

// Both edges of the flag are collected, which is why the filter tests only isPlayer and not
// isDead.
DeathSaveSystem::DeathSaveSystem(const DeathSaveSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead(), GroupEvent::AddedOrRemoved)), Keeps(needs) {}

void DeathSaveSystem::React(std::vector<UmpireEntity*>&) { _saves.Save(false); }

// Only the setting of Dead is collected, so the revival of a non-player asks for no save.
EnemyDeathSaveSystem::EnemyDeathSaveSystem(const EnemyDeathSaveSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

void EnemyDeathSaveSystem::React(std::vector<UmpireEntity*>&) { _saves.Save(false); }

namespace {

// The player's own death, not one of the arena's staged ones.
bool IsPlayerDeath(const UmpireEntity& entity) {
    // The hasCharacter test also lets FreeReviveBuffAvailableSystem read character() in React
    // without testing for it again.
    return entity.isDead() && entity.isPlayer() && entity.hasCharacter() && !entity.isFakeDeath();
}

} // namespace

OpenDeathWindowSystem::OpenDeathWindowSystem(const OpenDeathWindowSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

bool OpenDeathWindowSystem::Filter(UmpireEntity* entity) { return IsPlayerDeath(*entity); }

std::string OpenDeathWindowSystem::KillerName(UmpireEntity& dead) {
    std::string killer;
    // The order of the list decides: once a provider answers true, the later ones are not asked.
    // Text written by a provider that answers false is not returned when all of them fail.
    for (IDeathKillerNameProvider* provider : _providers) {
        if (provider->TryGetKiller(dead, killer)) return killer;
    }
    return UnknownKiller;
}

void OpenDeathWindowSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) _death.Death(KillerName(*entity));
}

FreeReviveBuffAvailableSystem::FreeReviveBuffAvailableSystem(const FreeReviveBuffAvailableSystemNeeds& needs,
                                                             UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Dead())), Keeps(needs) {}

bool FreeReviveBuffAvailableSystem::Filter(UmpireEntity* entity) { return IsPlayerDeath(*entity); }

void FreeReviveBuffAvailableSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        const auto& sheet = entity->character().Reference;
        // Any non-zero FreeRevive counts as a grant. With zero or no sheet the flag stays as it
        // was, and even with a grant Restart leaves it off during the cooldown.
        if (sheet && sheet->FreeRevive != 0) _freeRevive.Restart();
    }
}

} // namespace Ecs::Games
