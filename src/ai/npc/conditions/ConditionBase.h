#pragma once

// The bases of the creature conditions and what they read of the running scene.

#include "ai/fsm/FsmDependencies.h"
#include "ai/fsm/keys/FsmBlueprint.h"
#include "platform/di/Injection.h"

class CommandContext;
class GameContext;
class GameEntity;
class FsmEntity;
class FsmStateEntity;

namespace Ecs::Games {
class CreatureSight;
}
namespace Platform::Nav {
class NavigationService;
}
namespace Extensions {
class NavGraphPathExtensions;
}

namespace Ecs::Fsm {

// A condition whose answer its asset may negate: the test, then the flag.
class AInvertibleCondition : public FsmTransitionCondition {
public:
    explicit AInvertibleCondition(bool invert) : _invert(invert) {}

    bool Check(FsmEntity& fsm, FsmStateEntity& current, FsmStateEntity* destination, GameEntity& agent) const final {
        return Test(fsm, current, destination, agent) != _invert;
    }

    bool Invert() const { return _invert; }

protected:
    virtual bool Test(FsmEntity& fsm, FsmStateEntity& current, FsmStateEntity* destination,
                      GameEntity& agent) const = 0;

private:
    bool _invert;
};

// What ConditionScene keeps.
struct ConditionSceneNeeds {
    FsmDependencies& _dependencies;
};

// The scene as conditions see it: the contexts and services of the newest scene, through the
// shared dependencies. A context the scene must have and lacks is a programming error and throws.
class ConditionScene : private Platform::Di::Keeps<ConditionSceneNeeds> {
public:
    using Keeps::Keeps;

    FsmDependencies& Dependencies() const { return _dependencies; }

    // The context of the scene, or the error that the scene lacks it.
    template <typename TContext>
    static TContext& Required(TContext* context, const char* name) {
        if (context == nullptr) Missing(name);
        return *context;
    }

    GameContext& Game() const;
    CommandContext& Command() const;
    // The engine's real time since start, which runs on while the game is paused.
    float Now() const;
    // Lines of sight over the scene's physics.
    Games::CreatureSight Sight() const;
    Extensions::NavGraphPathExtensions& Navigation() const;
    // Null while the scene has no walkable mesh.
    Platform::Nav::NavigationService* NavigationService() const;

private:
    [[noreturn]] static void Missing(const char* name);
};

// An invertible condition that reads the scene.
class ASceneCondition : public AInvertibleCondition {
public:
    ASceneCondition(FsmDependencies& dependencies, bool invert) : AInvertibleCondition(invert), _scene(dependencies) {}

protected:
    const ConditionScene& Scene() const { return _scene; }

private:
    ConditionScene _scene;
};

// The heaviest creature the agent sees or hears, as the pursuit chooses it; null without one. A
// creature that lacks one of the senses is judged by the other.
GameEntity* MostWeightedTarget(GameContext& game, const GameEntity& agent);

// The creature the agent's VigilantTarget names; null without one or when it is gone.
GameEntity* VigilantTargetOf(GameContext& game, const GameEntity& agent);

} // namespace Ecs::Fsm
