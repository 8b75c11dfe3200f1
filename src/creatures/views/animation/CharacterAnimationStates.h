#pragma once

#include "creatures/ICharacterAnimationState.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Systems.h"
#include "platform/core/InsertionOrderedMap.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <string>
#include <vector>

namespace Ecs::Games {

// Hands a creature's raised event keys to the handler of its animation type.
class CharacterAnimationStateProvider {
public:
    // Throws when two handlers claim one type.
    explicit CharacterAnimationStateProvider(const std::vector<ICharacterAnimationState*>& states);

    // Each key in raise order, then the list is emptied. A failing key is logged and the list is
    // emptied all the same (the keys after it stay unprocessed): kept, they would fail again with
    // every later event.
    void OnChangeEvent(GameEntity& entity);

private:
    Platform::InsertionOrderedMap<ECharacterAnimationType, ICharacterAnimationState*> _states;
    std::vector<std::string> _keys; // reused, so a frame's events allocate nothing after warm-up
};

// What ChangeCharacterAnimationExecuteEventSystem keeps.
struct ChangeCharacterAnimationExecuteEventSystemNeeds {
    CharacterAnimationStateProvider& _provider;
};

class ChangeCharacterAnimationExecuteEventSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<ChangeCharacterAnimationExecuteEventSystemNeeds> {
public:
    ChangeCharacterAnimationExecuteEventSystem(const ChangeCharacterAnimationExecuteEventSystemNeeds& needs,
                                               GameContext& game);

protected:
    bool Filter(GameEntity* entity) override;
    void React(std::vector<GameEntity*>& entities) override;
};

// What NestCharacterState keeps.
struct NestCharacterStateNeeds {
    GameContext& _game;
};

// A nest's events: its effects, its living and dead looks, and where its minions gather.
class NestCharacterState final : public ICharacterAnimationState, private Platform::Di::Keeps<NestCharacterStateNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICharacterAnimationState>;

    using Keeps::Keeps;

    ECharacterAnimationType Type() const override { return ECharacterAnimationType::Nest; }
    void Process(GameEntity& entity, const std::string& key) override;
};

} // namespace Ecs::Games
