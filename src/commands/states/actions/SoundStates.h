#pragma once

// The states that make an action heard: the structure's sound for what happens to it, the voice of
// the creature the action belongs to, and the noise a gathering tool makes, which the hearing of
// non-player characters perceives.

#include "commands/IHumanState.h"
#include "creatures/sound/ActionSounds.h"
#include "creatures/sound/AgentSounds.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Structure/StructureFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "platform/di/Injection.h"

namespace Platform::Engine {
class ITime;
}

namespace Shared {
class SoundContextProvider;
}

namespace Ecs::Games {
class INoiseSourcesDatabase;
}

namespace Ecs::Humans::States {

// What SoundPlayHumanState keeps.
struct SoundPlayHumanStateNeeds {
    StructureContext& _structures;
    ActionsContext& _actions;
    ::Shared::SoundContextProvider& _sound;
    const Sound::IActionSounds& _sounds;
};

// Plays the sound the action's structure makes for the command's occasion, at the structure, after
// the command's delay. A structure without a sound for it is silent, and the command still succeeds.
class SoundPlayHumanState final : public IHumanState, private Platform::Di::Keeps<SoundPlayHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SoundOneShot; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What SoundPlayAgentHumanState keeps.
struct SoundPlayAgentHumanStateNeeds {
    ::Shared::SoundContextProvider& _sound;
    ActionsContext& _actions;
    GameContext& _game;
    const Sound::IAgentSounds& _sounds;
};

// Plays the voice of the creature the action belongs to (not the agent's) for the command's
// occasion, at that creature, after the command's delay.
class SoundPlayAgentHumanState final : public IHumanState, private Platform::Di::Keeps<SoundPlayAgentHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SoundAgentName; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What CreateNoiseSourceHumanState keeps.
struct CreateNoiseSourceHumanStateNeeds {
    GameContext& _game;
    ItemsContext& _items;
    const Games::INoiseSourcesDatabase& _noises;
    const ::Storekeeper::Tools::IToolDatabase& _tools;
    Platform::Engine::ITime& _time;
};

// Makes the noise of the tool in the agent's hand at the agent, for the agent's team. The planner
// places it after the gathering, while the tool is still in hand.
class CreateNoiseSourceHumanState final : public IHumanState,
                                          private Platform::Di::Keeps<CreateNoiseSourceHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::CreateNoiseSource; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
