#pragma once

// The player's execution blow plays as a short scene: the interface goes into movie mode with the
// guidance arrow and path hidden, and the player's followers leave play and view until it ends.

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "ui/framework/windows/keys/IWindowOpener.h"

#include <vector>

namespace Ecs::Npc {

class ExecutionMovieModeSystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    ExecutionMovieModeSystem(GameContext& game, DuderoContext& dudero, Tarvesk::Windows::IWindowOpener& opener);

    // Opens the movie-mode window; goes one step back in the window stack.
    void StartMovie();
    void EndMovie();

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;

private:
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _opener;
};

class ExecutionSubordinateVisibilitySystem final : public Ecs::AReactiveSystem<GameEntity> {
public:
    explicit ExecutionSubordinateVisibilitySystem(GameContext& game);

protected:
    // Whether the player has followers; the collected creature itself is not asked.
    bool Filter(GameEntity*) override;
    void React(std::vector<GameEntity*>& entities) override;

private:
    GameContext& _game;
};

} // namespace Ecs::Npc
