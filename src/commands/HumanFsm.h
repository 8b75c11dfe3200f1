#pragma once

#include "commands/IHumanState.h"
#include "commands/keys/Ecs/Humans/Enums/EHumanState.h"
#include "ecs/Actions/ActionsFwd.h"
#include "ecs/Command/CommandFwd.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/Systems.h"

#include <array>
#include <cstdint>
#include <vector>

namespace Platform::Ecs {
template <typename TEntity>
class Group;
}

namespace Ecs::Humans {

// Orders commands by id, which is their creation order.
struct CommandComparer {
    bool operator()(const CommandEntity* a, const CommandEntity* b) const;
};

// What HumanFsm keeps.
struct HumanFsmNeeds {
    CommandContext& _commands;
    ActionsContext& _actions;
};

// Steps an agent through the newest of its command batches, one state at a time: enter, poll until
// complete, exit, then the next command of the batch. A newer batch supersedes the running one, a
// failed command drops the rest of its batch. A command whose state throws fails with its batch
// before the exception goes on, so it never comes back in a later frame.
class HumanFsm final : public Platform::Di::IDisposable, private Platform::Di::Keeps<HumanFsmNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IDisposable>;

    static constexpr std::size_t StateCount = 82;

    HumanFsm(const HumanFsmNeeds& needs, std::vector<IHumanState*> states);

    void Update(GameEntity& agent);
    // One step; true when the agent is done for this frame.
    bool OneAction(GameEntity& agent);
    void Dispose() override { _states.fill(nullptr); }

    // The state bound for the value; "State {0} is not found." when none is.
    IHumanState& FindState(Enums::EHumanState state) const;

private:
    // The agent's batched commands by id, in _buffer; the newest batch is the last one's.
    void SortCommandsList(const GameEntity& agent);
    bool CheckCommandIsLatest(const GameEntity& agent);
    CommandEntity* GetNextCommand(const GameEntity& agent);
    bool TryGetNew(GameEntity& agent);
    void DestroyBatch(std::int32_t batch);
    void FinishCommand(GameEntity& agent, CommandEntity& command, bool success);
    // The command and its batch fail, and the agent lets it go; for a state that threw.
    void Abandon(GameEntity& agent, CommandEntity& command);

    std::array<IHumanState*, StateCount> _states{};
    std::vector<CommandEntity*> _buffer;
    std::vector<CommandEntity*> _batch;
    CommandComparer _comparer;
};

// What HumanFsmExecuteSystem keeps.
struct HumanFsmExecuteSystemNeeds {
    GameContext& _game;
    HumanFsm& _fsm;
};

// Steps every agent with the Fsm flag, at most MaxSteps times a frame, so a run of states that
// complete at once cannot go on without end.
class HumanFsmExecuteSystem final : public Ecs::AExecuteSystem,
                                    private Platform::Di::Keeps<HumanFsmExecuteSystemNeeds> {
public:
    static constexpr int MaxSteps = 30;

    explicit HumanFsmExecuteSystem(const HumanFsmExecuteSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<GameEntity>& _agents;
    std::vector<GameEntity*> _buffer;
};

// What ClearCommandSystem keeps.
struct ClearCommandSystemNeeds {
    CommandContext& _commands;
};

// Destroys the commands flagged destroyed.
class ClearCommandSystem final : public Ecs::AExecuteSystem, private Platform::Di::Keeps<ClearCommandSystemNeeds> {
public:
    explicit ClearCommandSystem(const ClearCommandSystemNeeds& needs);
    void Execute() override;

private:
    Platform::Ecs::Group<CommandEntity>& _destroyed;
    std::vector<CommandEntity*> _buffer;
};

} // namespace Ecs::Humans
