#pragma once

// The player's execution blow plays as a short scene: the interface goes into movie mode with the
// guidance arrow and path hidden, and the player's followers leave play and view until it ends.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <vector>

namespace Ecs::Npc {

class ExecutionMovieModeSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    ExecutionMovieModeSystem(GameContext& game, DuderoContext& dudero, Tarvesk::Windows::IWindowOpener& opener);

    // Opens the movie-mode window; goes one step back in the window stack.
    void StartMovie();
    void EndMovie();

    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity*) override { return true; }
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _opener;
};

class ExecutionSubordinateVisibilitySystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    explicit ExecutionSubordinateVisibilitySystem(GameContext& game);

    using ReactiveSystem::Execute;

protected:
    // Whether the player has followers; the collected creature itself is not asked.
    bool Filter(GameEntity*) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
};

} // namespace Ecs::Npc
