#pragma once

// The states that hold a batch until a time, the main screen or the player's passage allows it to
// go on, and the few that change a creature's standing on the map: its push force and its leaving.

#include "commands/IHumanState.h"
#include "core/ids/InstanceId.h"
#include "ecs/Dudero/DuderoFwd.h"
#include "platform/di/Injection.h"

#include <optional>

namespace Platform::Engine {
class ITime;
}
namespace Ecs::Npc {
class NpcDatabase;
}
namespace Imra::SimpleUi {
class IInputModule;
}

namespace Ecs::Humans::States {

// What EnemyWaitPlayerHumanState keeps.
struct EnemyWaitPlayerHumanStateNeeds {
    GameContext& _game;
    CommandContext& _commands;
    Imra::SimpleUi::IInputModule& _input;
};

// Holds an enemy's batch while the player walks through a passage, with the player's input off.
// The state is shared, so it waits for one player command at a time: a second creature entering it
// takes over the wait. The command is held by its id, so one that is gone reads as ended.
class EnemyWaitPlayerHumanState final : public IHumanState,
                                        private Platform::Di::Keeps<EnemyWaitPlayerHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::EnemyWaitPlayer; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;

private:
    // The player's walk through a passage that the agent waits for.
    std::optional<InstanceId> _waitFor;
};

// What SetPushForceTargetHumanState keeps.
struct SetPushForceTargetHumanStateNeeds {
    GameContext& _game;
    Ecs::Npc::NpcDatabase& _npcs;
};

// Gives the target creature the push force of its character row, or takes it away.
class SetPushForceTargetHumanState final : public IHumanState,
                                           private Platform::Di::Keeps<SetPushForceTargetHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::SetPushForce; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// The creature leaves the map for good: hidden, without loot, and counted as dead.
class BecomeHiddenHumanState final : public IHumanState {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    Enums::EHumanState Id() const override { return Enums::EHumanState::BecomeHidden; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity&, CommandEntity&) override { return true; }
};

// What WaitHumanState keeps.
struct WaitHumanStateNeeds {
    Platform::Engine::ITime& _time;
};

// Waits for the command's duration in real time.
class WaitHumanState final : public IHumanState, private Platform::Di::Keeps<WaitHumanStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::Wait; }
    void Enter(GameEntity& agent, CommandEntity& command) override;
    void Exit(GameEntity& agent, CommandEntity& command) override;
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

// What WaitRootState keeps.
struct WaitRootStateNeeds {
    DuderoContext& _dudero;
};

// Waits until the main screen, the interface element "Root.Hud", is active. A scene without it is a
// fault of the scene: "No root!".
class WaitRootState final : public IHumanState, private Platform::Di::Keeps<WaitRootStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IHumanState>;

    static constexpr const char* RootName = "Root.Hud";

    using Keeps::Keeps;

    Enums::EHumanState Id() const override { return Enums::EHumanState::WaitRoot; }
    void Enter(GameEntity&, CommandEntity&) override {}
    void Exit(GameEntity&, CommandEntity&) override {}
    bool UntilComplete(GameEntity& agent, CommandEntity& command) override;
};

} // namespace Ecs::Humans::States
