#pragma once

// The states that stage a structure: its camera looking at it for a while, and the agent's hands
// placed on it.

#include "commands/IHumanState.h"
#include "ecs/Structure/StructureFwd.h"
#include "platform/di/Injection.h"

namespace Platform::Engine {
class ITime;
}

namespace Ecs::Humans::States {

// What ActivateStructureCameraHumanState keeps.
struct ActivateStructureCameraHumanStateNeeds {
    StructureContext& _structures;
    Platform::Engine::ITime& _time;
};

// Switches to the structure camera the command names, aims it at the command's structure and
// holds the batch for the command's duration.
class ActivateStructureCameraHumanState final : public IHumanState,
                                                private Platform::Di::Keeps<ActivateStructureCameraHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr const char* NoPauseError = "[ActivateStructureCameraHumanState.NoPause]";

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::ActivateStructureCamera; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What DeactivateStructureCameraHumanState keeps.
struct DeactivateStructureCameraHumanStateNeeds {
    StructureContext& _structures;
};

// Switches the structure camera off.
class DeactivateStructureCameraHumanState final
    : public IHumanState,
      private Platform::Di::Keeps<DeactivateStructureCameraHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::DeactivateStructureCamera; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What ActivateStructureIkHandsHumanState keeps.
struct ActivateStructureIkHandsHumanStateNeeds {
    StructureContext& _structures;
};

// Puts the agent's hands where the command's structure holds them, when it says where.
class ActivateStructureIkHandsHumanState final : public IHumanState,
                                                 private Platform::Di::Keeps<ActivateStructureIkHandsHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::ActivateStructureIkHands; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// Lets the agent's hands go.
class DeactivateStructureIkHandsHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::DeactivateStructureIkHands; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

} // namespace Ecs::Humans::States
