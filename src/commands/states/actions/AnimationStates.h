#pragma once

// The states that play a creature's body animations inside a batch: the short action animation,
// the long work animation whose progress is the action's, the long animation without progress and
// the scripted long and looped animations of characters. They ask for the animation through the
// agent's components; the animation layer plays it and reports its end in the agent's
// AnimationState.

#include "commands/IHumanState.h"
#include "ecs/Actions/ActionsFwd.h"
#include "platform/di/Injection.h"

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Games::Agents {
class GoToPointSettings;
}

namespace Ecs::Games::Weapons {
class IWeaponChangeHelper;
}

namespace Ecs::Humans {
class IPauseCalculator;
}

namespace Ecs::Humans::States {

// What AnimationHumanState keeps.
struct AnimationHumanStateNeeds {
    Platform::Engine::ITime& _time;
};

// A short animation: done when the layer reports its end, and after half a second at the latest.
class AnimationHumanState final : public IHumanState, private Platform::Di::Keeps<AnimationHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    // The longest a short animation holds the batch.
    static constexpr float Limit = 0.5f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Animation; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// A short animation that holds the batch for as long as the layer has not reported its end.
class AnimationNoPauseHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::AnimationNoPause; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What AnimationLongHumanState keeps.
struct AnimationLongHumanStateNeeds {
    ActionsContext& _actions;
    IPauseCalculator& _pause;
    Games::Weapons::IWeaponChangeHelper& _weapons;
    const Games::Agents::GoToPointSettings& _settings;
    Platform::Engine::ITime& _time;
};

// The long work on an action (chopping, mining, unlocking, building). Its progress is the work
// pause's and goes into the command's and the action's Signal each step, so a later command that
// continues the work resumes from it. Walking away from the work, pushing the joystick or, for a
// command with a Flag, turning away fails it, unless the command's Boolean says the agent may; the
// weapon put away for the work is then asked back.
class AnimationLongHumanState final : public IHumanState, private Platform::Di::Keeps<AnimationLongHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    // How far the agent may stand from where it began, beyond the action's own radius.
    static constexpr float Reach = 0.25f;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::LongAnimation; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    bool HasMoved(const GameEntity& agent, const CommandEntity& command, const ActionsEntity* action) const;
    bool HasTurned(const GameEntity& agent, const CommandEntity& command) const;
    // The weapon the agent put away for this work, taken up again.
    void GiveWeaponBack(GameEntity& agent);
};

// What AnimationLongPlainHumanState keeps.
struct AnimationLongPlainHumanStateNeeds {
    IPauseCalculator& _pause;
    Platform::Engine::ITime& _time;
};

// A long animation for the command's duration, without progress; pushing the joystick fails it.
class AnimationLongPlainHumanState final : public IHumanState,
                                           private Platform::Di::Keeps<AnimationLongPlainHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::LongAnimationPlain; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// A character's scripted long animation. It marks the agent's animation running as it asks for
// it, so the batch holds until the layer reports the end (or a newer batch takes over) rather than
// ending before the layer has taken the request up.
class PlayLongAnimationHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::PlayLongAnimation; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// A character's scripted looped animation: the clip that leads in and the clip that loops. It
// holds the batch as the scripted long animation does.
class PlayLoopedAnimationHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::PlayLoopedAnimation; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// Holds the batch while the agent's animation runs.
class WaitAnimationHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::WaitAnimation; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

} // namespace Ecs::Humans::States
