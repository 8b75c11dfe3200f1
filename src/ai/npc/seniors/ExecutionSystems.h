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

// What ExecutionMovieModeSystem keeps.
struct ExecutionMovieModeSystemNeeds {
    DuderoContext& _dudero;
    Tarvesk::Windows::IWindowOpener& _opener;
};

class ExecutionMovieModeSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                       private Platform::Di::Keeps<ExecutionMovieModeSystemNeeds> {
public:
    ExecutionMovieModeSystem(const ExecutionMovieModeSystemNeeds& needs, GameContext& game);

    // Opens the movie-mode window; goes one step back in the window stack.
    void StartMovie();
    void EndMovie();

protected:
    bool Filter(GameEntity*) override { return true; }
    void React(std::vector<GameEntity*>& entities) override;
};

// What ExecutionSubordinateVisibilitySystem keeps.
struct ExecutionSubordinateVisibilitySystemNeeds {
    GameContext& _game;
};

class ExecutionSubordinateVisibilitySystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<ExecutionSubordinateVisibilitySystemNeeds> {
public:
    explicit ExecutionSubordinateVisibilitySystem(const ExecutionSubordinateVisibilitySystemNeeds& needs);

protected:
    // Whether the player has followers; the collected creature itself is not asked.
    bool Filter(GameEntity*) override;
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Npc
