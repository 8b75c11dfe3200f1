/*
 * Turns changes on creatures into sounds heard where the creature stands. AgentSoundsSystem plays
 * nothing itself: it writes the creature's map of names to sounds when its sound type is set. The
 * other systems select entities with a collector and a Filter, look up a row in a sound table and
 * end in PlayAt. The voice systems differ in what they collect, what they filter and which name
 * they say, while the damage system finds its creature by id and the reload system goes from the
 * creature to its weapon.
 */
#include "creatures/sound/AgentSoundSystems.h"

#include "creatures/sound/SoundContextExtensions.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Game/GameMatcher.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Sound/SoundEntity.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "ecs/Umpire/UmpireMatcher.h"

#include <utility>

namespace Ecs::Sound {

namespace AgentSoundSystemsDetail {

// At the creature when it has a place, else heard everywhere rather than at the origin.
void PlayAt(SoundContext& sound, const ::Audio::SoundId& clip, const GameEntity& creature) {
    // A row can leave a name silent with None or with an empty id; both stop here, so callers pass
    // on what they find unchecked.
    if (clip == ::Audio::SoundId::None() || clip.Value().empty()) return;
    if (creature.hasPosition()) {
        SoundContextExtensions::Play(sound, clip, ESoundType::Sound, creature.position().Vector, 0.0f);
    } else {
        SoundContextExtensions::Play(sound, clip, ESoundType::Sound, 0.0f);
    }
}

} // namespace AgentSoundSystemsDetail

AgentSoundsSystem::AgentSoundsSystem(const AgentSoundsSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::AgentSoundType())), Keeps(needs) {}

void AgentSoundsSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) {
        // A copy, so the component keeps its old map until ReplaceAgentSounds hands over the
        // finished one.
        auto map = entity->hasAgentSounds() ? entity->agentSounds().Value
                                            : Platform::InsertionOrderedMap<EAgentSoundName, ::Audio::SoundId>();
        // Otherwise names of the former type that the new row lacks would stay; a type without a
        // row ends with an empty map.
        map.Clear();
        const AgentSounds::Entry* row = nullptr;
        if (_sounds.TryGet(entity->agentSoundType().Type, row)) {
            for (const AgentSounds::Entry::Sound& sound : row->All) map.Set(sound.Name, sound.Id);
        }
        entity->ReplaceAgentSounds(std::move(map));
    }
}

void AAgentVoiceSystem::Say(SoundContext& sound, const IAgentSounds& sounds, const GameEntity& creature,
                            EAgentSoundName name) {
    // The damage system relies on this test: its Filter sees the Umpire entity, not the creature's
    // sound type.
    if (!creature.hasAgentSoundType()) return;
    const AgentSounds::Entry* row = nullptr;
    if (!sounds.TryGet(creature.agentSoundType().Type, row)) return;
    AgentSoundSystemsDetail::PlayAt(sound, row->Get(name), creature);
}

AAgentVoiceSystem::AAgentVoiceSystem(const AgentVoiceSystemNeeds& needs,
                                     std::unique_ptr<Platform::Ecs::Collector<GameEntity>> collector,
                                     EAgentSoundName name)
    : AReactiveSystem(std::move(collector)), Keeps(needs), _name(name) {}

void AAgentVoiceSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* entity : entities) Say(_sound.Context(), _sounds, *entity, _name);
}

AgentHostileSoundSystem::AgentHostileSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game)
    : AAgentVoiceSystem(needs, game.CreateCollector(GameMatcher::Hostile()), EAgentSoundName::Hostile) {}

AgentScaredSoundSystem::AgentScaredSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game)
    : AAgentVoiceSystem(needs, game.CreateCollector(GameMatcher::Scared()), EAgentSoundName::Scared) {}

AgentRetreatSoundSystem::AgentRetreatSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game)
    : AAgentVoiceSystem(needs, game.CreateCollector(GameMatcher::Retreat()), EAgentSoundName::Retreat) {}

AgentDeadSoundSystem::AgentDeadSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game)
    : AAgentVoiceSystem(needs, game.CreateCollector(GameMatcher::Dead()), EAgentSoundName::Dead) {}

AgentPatrolSoundSystem::AgentPatrolSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game)
    : AAgentVoiceSystem(needs, game.CreateCollector(GameMatcher::Patrol()), EAgentSoundName::Patrol) {}

// With three waypoints, Points 0 and 2 pass and Point 1 does not. The size test matters because 0
// is even, so a route of one point would pass too. The has-checks come before the reads of those
// components.
bool AgentPatrolSoundSystem::Filter(GameEntity* entity) {
    return entity->hasPatrol() && entity->hasAgentSoundType() && entity->hasWaypoint() &&
           entity->waypoint().List.size() > 1 && entity->patrol().Point % 2 == 0;
}

AgentDamagedSoundSystem::AgentDamagedSoundSystem(const AgentDamagedSoundSystemNeeds& needs, UmpireContext& umpire)
    : AReactiveSystem(umpire.CreateCollector(UmpireMatcher::Damaged())), Keeps(needs) {}

// React reads the id, so hasId must hold; an entity already dead gives no cry of pain.
bool AgentDamagedSoundSystem::Filter(UmpireEntity* entity) {
    return entity->isDamaged() && !entity->isDead() && entity->hasId();
}

void AgentDamagedSoundSystem::React(std::vector<UmpireEntity*>& entities) {
    for (UmpireEntity* entity : entities) {
        // The Umpire entity and its creature carry the same id; without a creature this one is
        // skipped and the rest go on.
        const GameEntity* creature = GetEntityWithId(_game, entity->id().Value);
        if (creature == nullptr) continue;
        AAgentVoiceSystem::Say(_sound.Context(), _sounds, *creature, EAgentSoundName::TakeDamage);
    }
}

// Collects on the removal of WeaponReloading, so the sound comes when the reload state ends, not
// when it begins.
ReloadWeaponSoundSystem::ReloadWeaponSoundSystem(const ReloadWeaponSoundSystemNeeds& needs, GameContext& game)
    : AReactiveSystem(game.CreateCollector(GameMatcher::WeaponReloading(), Platform::Ecs::GroupEvent::Removed)),
      Keeps(needs) {}

void ReloadWeaponSoundSystem::React(std::vector<GameEntity*>& entities) {
    for (GameEntity* creature : entities) {
        // Filter has made sure that weaponActive is there to read.
        const ItemsEntity* weapon = GetEntityWithItemInstanceId(_items, creature->weaponActive().Id);
        if (weapon == nullptr || !weapon->hasItemSoundType()) continue;
        const ItemSounds::Entry* row = nullptr;
        if (!_sounds.TryGet(weapon->itemSoundType().Type, row)) continue;
        AgentSoundSystemsDetail::PlayAt(_sound.Context(), row->Get(Games::Weapons::EItemSoundName::Reloading),
                                        *creature);
    }
}

} // namespace Ecs::Sound
