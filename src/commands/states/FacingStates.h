#pragma once

// The states that turn a creature: to a command's heading over time, towards the noise it heard
// first, or at once.

#include "commands/IHumanState.h"
#include "platform/di/Injection.h"

namespace Platform::Engine {
class ITime;
}
namespace Ecs::Games::Agents {
class GoToPointSettings;
}

namespace Ecs::Humans::States {

// How fast the timed turns go: a full turn a second, plus a frame so the last step lands.
struct TurnSpeed {
    static constexpr float OneFrame = 0.06f;
    static constexpr float DegreesPerSecond = 360.0f;

    static float DurationOf(float degrees);
};

// What FaceAtHumanState keeps.
struct FaceAtHumanStateNeeds {
    Games::Agents::GoToPointSettings& _settings;
    Platform::Engine::ITime& _time;
};

// Turns to the command's heading over |angle| / 360 + 0.06 seconds; within the settings' ignore
// radius there is no turn and the state ends in the step it starts.
class FaceAtHumanState final : public IHumanState, private Platform::Di::Keeps<FaceAtHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float OneFrame = TurnSpeed::OneFrame;
    static constexpr float DegreesPerSecond = TurnSpeed::DegreesPerSecond;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::FaceAt; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

    // One step of a timed turn: the agent faces the blend of its FaceAt by the timer's progress.
    // True once the timer is over or the command no longer runs.
    static bool StepTurn(GameEntity& agent, const CommandEntity& command, const Platform::Engine::ITime& time);
    static void EndTurn(GameEntity& agent);
};

// What TurnToNoiseSourceState keeps.
struct TurnToNoiseSourceStateNeeds {
    Platform::Engine::ITime& _time;
};

// Turns towards the first noise the agent heard and keeps that heading on the command. An agent
// that heard nothing fails.
class TurnToNoiseSourceState final : public IHumanState, private Platform::Di::Keeps<TurnToNoiseSourceStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr float OneFrame = TurnSpeed::OneFrame;
    static constexpr float DegreesPerSecond = TurnSpeed::DegreesPerSecond;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::TurnToNoiseSource; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// Faces the command's heading at once and stands still.
class HardSetRotationHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::HardSetRotation; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
