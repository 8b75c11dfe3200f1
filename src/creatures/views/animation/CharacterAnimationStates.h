#pragma once

#include "creatures/ICharacterAnimationState.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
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

class ChangeCharacterAnimationExecuteEventSystem final : public Platform::Ecs::ReactiveSystem<GameEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    ChangeCharacterAnimationExecuteEventSystem(GameContext& game, CharacterAnimationStateProvider& provider);
    using ReactiveSystem::Execute;

protected:
    bool Filter(GameEntity* entity) override;
    void Execute(std::vector<GameEntity*>& entities) override;

private:
    CharacterAnimationStateProvider& _provider;
};

// A nest's events: its effects, its living and dead looks, and where its minions gather.
class NestCharacterState final : public ICharacterAnimationState {
public:
    using Injection = Platform::Di::Interfaces<ICharacterAnimationState>;

    explicit NestCharacterState(GameContext& game) : _game(game) {}

    ECharacterAnimationType Type() const override { return ECharacterAnimationType::Nest; }
    void Process(GameEntity& entity, const std::string& key) override;

private:
    GameContext& _game;
};

} // namespace Ecs::Games
