#pragma once

#include "creatures/motion/RootMotionSystems.h"
#include "creatures/sound/keys/Audio/SoundId.h"
#include "ecs/Game/GameContext.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"

#include <cstdint>

namespace Ecs::Games::Agents {

// What the step sound systems keep.
struct PlayerFootstepSystemNeeds {
    const AgentRotateByRootMotionSystemSettings& _settings;
    GameContext& _game;
    ::Shared::SoundContextProvider& _sound;
};

// The player's steps, from the balance of the animation rig: a step sounds each time the weight
// swings fully onto one foot, and the next one waits until the weight came back near the middle.
// Steps are heard everywhere and count up, so a sequence row plays its clips in turn.
class PlayerFootstepSystem final : public ::Ecs::AExecuteSystem,
                                   private Platform::Di::Keeps<PlayerFootstepSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    ::Audio::SoundId _footstep{"Footstep"};
    ::Audio::SoundId _footstepCrouch{"FootstepCrouch"};
    bool _footstepArePlayed = false;
    std::int32_t _index = 0;
};

// The older step sound, bound in no scene: a step at the player whenever the weight crosses to the
// other foot, the side forgotten near the middle.
class PlayerFootstepsSoundSystem final : public ::Ecs::AExecuteSystem,
                                         private Platform::Di::Keeps<PlayerFootstepSystemNeeds> {
public:
    using Keeps::Keeps;

    void Execute() override;

private:
    ::Audio::SoundId _footstep{"Footstep"};
    ::Audio::SoundId _footstepCrouch{"FootstepCrouch"};
    // -1 left, 1 right, 0 none yet.
    int _side = 0;
};

} // namespace Ecs::Games::Agents
