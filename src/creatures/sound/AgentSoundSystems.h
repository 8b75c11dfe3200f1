#pragma once

#include "creatures/sound/AgentSounds.h"
#include "creatures/sound/ItemSounds.h"
#include "ecs/ContextProviders.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/Collector.h"

#include <memory>
#include <vector>

// The voices of creatures and the sounds of their weapons, heard at the creature.

namespace Ecs::Sound {

// What AgentSoundsSystem keeps.
struct AgentSoundsSystemNeeds {
    const IAgentSounds& _sounds;
};

// A creature's voice set, resolved by name from its row each time its kind is set.
class AgentSoundsSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                private Platform::Di::Keeps<AgentSoundsSystemNeeds> {
public:
    AgentSoundsSystem(const AgentSoundsSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasAgentSoundType(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What the voice systems keep.
struct AgentVoiceSystemNeeds {
    const IAgentSounds& _sounds;
    ::Shared::SoundContextProvider& _sound;
};

// Says one name of a creature's row at the creature; no row, no type or a None sound say nothing.
class AAgentVoiceSystem : public ::Ecs::AReactiveSystem<GameEntity>,
                          private Platform::Di::Keeps<AgentVoiceSystemNeeds> {
public:
    // Shared with the damage voice, which collects Umpire entities.
    static void Say(SoundContext& sound, const IAgentSounds& sounds, const GameEntity& creature, EAgentSoundName name);

protected:
    AAgentVoiceSystem(const AgentVoiceSystemNeeds& needs,
                      std::unique_ptr<Platform::Ecs::Collector<GameEntity>> collector, EAgentSoundName name);
    void React(std::vector<GameEntity*>& entities) override;

private:
    EAgentSoundName _name;
};

class AgentHostileSoundSystem final : public AAgentVoiceSystem {
public:
    AgentHostileSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isHostile() && entity->hasAgentSoundType(); }
};

class AgentScaredSoundSystem final : public AAgentVoiceSystem {
public:
    AgentScaredSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isScared() && entity->hasAgentSoundType(); }
};

class AgentRetreatSoundSystem final : public AAgentVoiceSystem {
public:
    AgentRetreatSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isRetreat() && entity->hasAgentSoundType(); }
};

class AgentDeadSoundSystem final : public AAgentVoiceSystem {
public:
    AgentDeadSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->isDead() && entity->hasAgentSoundType(); }
};

// Heard on the way to every even patrol point of a route of more than one point.
class AgentPatrolSoundSystem final : public AAgentVoiceSystem {
public:
    AgentPatrolSoundSystem(const ::Ecs::Sound::AgentVoiceSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
};

// What AgentDamagedSoundSystem keeps.
struct AgentDamagedSoundSystemNeeds {
    const IAgentSounds& _sounds;
    ::Shared::SoundContextProvider& _sound;
    GameContext& _game;
};

// A hurt creature that still lives cries out; the mark is on its character sheet.
class AgentDamagedSoundSystem final : public ::Ecs::AReactiveSystem<UmpireEntity>,
                                      private Platform::Di::Keeps<AgentDamagedSoundSystemNeeds> {
public:
    AgentDamagedSoundSystem(const AgentDamagedSoundSystemNeeds& needs, UmpireContext& umpire);

protected:
    bool Filter(UmpireEntity* entity) override;
    void React(std::vector<UmpireEntity*>& entities) override;
};

// What ReloadWeaponSoundSystem keeps.
struct ReloadWeaponSoundSystemNeeds {
    const IItemSounds& _sounds;
    ::Shared::SoundContextProvider& _sound;
    ItemsContext& _items;
};

// The end of a reload, heard at the creature from its active weapon's row.
class ReloadWeaponSoundSystem final : public ::Ecs::AReactiveSystem<GameEntity>,
                                      private Platform::Di::Keeps<ReloadWeaponSoundSystemNeeds> {
public:
    ReloadWeaponSoundSystem(const ReloadWeaponSoundSystemNeeds& needs, GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasWeaponActive(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Sound
