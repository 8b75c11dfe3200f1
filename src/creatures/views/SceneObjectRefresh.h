#pragma once

#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <array>
#include <vector>

namespace Platform::Engine {
class ITime;
}

namespace Platform::Physics {
class ACollider;
class IPhysics;
} // namespace Platform::Physics

namespace Ecs::Games {

class IAnimationsDatabase;

// One replay of an entity's state to the behaviours of its newly made scene object.
class IUpdateGameComponentsCommand {
public:
    virtual ~IUpdateGameComponentsCommand() = default;
    virtual bool Accept(GameEntity& entity) = 0;
    virtual void Apply(GameEntity& entity) = 0;
};

// What UpdateGameComponentsStrategy keeps.
struct UpdateGameComponentsStrategyNeeds {
    std::vector<IUpdateGameComponentsCommand*> _commands;
};

// Every command that accepts the entity, in binding order (not only the first).
class UpdateGameComponentsStrategy : private Platform::Di::Keeps<UpdateGameComponentsStrategyNeeds> {
public:
    explicit UpdateGameComponentsStrategy(const UpdateGameComponentsStrategyNeeds& needs) : Keeps(needs) {}

    void Execute(GameEntity& entity);
};

// What UpdateGameEntitiesInGameCommand keeps.
struct UpdateGameEntitiesInGameCommandNeeds {
    Platform::Physics::IPhysics& _physics;
    StructureContext& _structures;
};

// The weapon, clothes and skin again, so their listeners run now; and a creature made inside a
// trigger structure has entered it.
class UpdateGameEntitiesInGameCommand final : public IUpdateGameComponentsCommand,
                                              private Platform::Di::Keeps<UpdateGameEntitiesInGameCommandNeeds> {
public:
    static constexpr float TriggerProbeRadius = 0.3f;
    static constexpr float TriggerProbeHeight = 1.0f;

    using Injection = Platform::Di::Interfaces<IUpdateGameComponentsCommand>;

    using Keeps::Keeps;

    bool Accept(GameEntity& /*entity*/) override { return true; }
    void Apply(GameEntity& entity) override;

private:
    void UpdateCoordinate(GameEntity& entity);

    std::array<Platform::Physics::ACollider*, 16> _overlaps{};
};

// Position, rotation and parent again.
class UpdateGameEntitiesCommand final : public IUpdateGameComponentsCommand {
public:
    using Injection = Platform::Di::Interfaces<IUpdateGameComponentsCommand>;

    bool Accept(GameEntity& /*entity*/) override { return true; }
    void Apply(GameEntity& entity) override;
};

// What UpdateDeadGameEntitiesInGameCommand keeps.
struct UpdateDeadGameEntitiesInGameCommandNeeds {
    IAnimationsDatabase& _animations;
};

// A creature dead before its object existed lies dead at once.
class UpdateDeadGameEntitiesInGameCommand final
    : public IUpdateGameComponentsCommand,
      private Platform::Di::Keeps<UpdateDeadGameEntitiesInGameCommandNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IUpdateGameComponentsCommand>;

    using Keeps::Keeps;

    bool Accept(GameEntity& entity) override { return entity.isDead(); }
    void Apply(GameEntity& entity) override;
};

// What UpdateGameComponentsAfterInitializePrefabSystem keeps.
struct UpdateGameComponentsAfterInitializePrefabSystemNeeds {
    UpdateGameComponentsStrategy& _strategy;
};

class UpdateGameComponentsAfterInitializePrefabSystem final
    : public Ecs::AReactiveSystem<GameEntity>,
      private Platform::Di::Keeps<UpdateGameComponentsAfterInitializePrefabSystemNeeds> {
public:
    UpdateGameComponentsAfterInitializePrefabSystem(const UpdateGameComponentsAfterInitializePrefabSystemNeeds& needs,
                                                    GameContext& game);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasBehaviour(); }
    void React(std::vector<GameEntity*>& entities) override;
};

// What GameReparentSystem keeps.
struct GameReparentSystemNeeds {
    GameContext& _game;
};

// A parented entity's object goes under its parent's object, placed by its Position and Rotation,
// which are then relative to the parent.
class GameReparentSystem final : public Ecs::AReactiveSystem<GameEntity>,
                                 private Platform::Di::Keeps<GameReparentSystemNeeds> {
public:
    explicit GameReparentSystem(const GameReparentSystemNeeds& needs);

protected:
    bool Filter(GameEntity* entity) override { return entity->hasParent() && entity->hasBehaviour(); }
    void React(std::vector<GameEntity*>& entities) override;
};

} // namespace Ecs::Games
