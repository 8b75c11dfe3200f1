#pragma once

#include "ai/fsm/BlackboardValues.h"
#include "ai/fsm/FsmDependencies.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"

#include <string>
#include <string_view>

class CommandContext;
class GameContext;
class GameEntity;
class NpcContext;
class SoundContext;
class StructureContext;
class StructureEntity;

namespace Platform {
struct Vector3;
}
namespace Platform::Engine {
class ABehaviour;
}

namespace Ecs::Scenario {

// The base of the actions that reach into the running scene. Actions are made from content, so
// they read the scene through the shared dependencies of the newest scene; a context the scene
// lacks, a variable that yields no entity or an entity without what the action needs is an error
// naming the action. An action keeps only its settings: the same object serves every brain.
class AScenarioSceneAction : public AScenarioAction {
public:
    // The class name, as blueprint files name the action.
    std::string_view Name() const { return _name; }

protected:
    AScenarioSceneAction(std::string_view name, Fsm::FsmDependencies& dependencies)
        : _name(name), _dependencies(dependencies) {}

    Fsm::FsmDependencies& Dependencies() const { return _dependencies; }
    GameContext& Game() const;
    CommandContext& Command() const;
    StructureContext& Structure() const;
    SoundContext& Sound() const;
    NpcContext& Npc() const;
    // The real time since the application started, in seconds.
    float Now() const;

    // The variable's Game or Structure entity; a variable of another kind throws, as does one that
    // yields none.
    GameEntity& GameEntityOf(ScenarioFsmEntity& brain, const Fsm::BlackboardReference& reference) const;
    StructureEntity& StructureOf(ScenarioFsmEntity& brain, const Fsm::BlackboardReference& reference) const;
    // The position of the variable's Game or Structure entity.
    Platform::Vector3 PositionOf(ScenarioFsmEntity& brain, const Fsm::BlackboardReference& reference) const;
    // The scene behaviour of the variable's Game or Structure entity.
    Platform::Engine::ABehaviour& BehaviourOf(ScenarioFsmEntity& brain,
                                              const Fsm::BlackboardReference& reference) const;
    // The structure of that name in the scene.
    StructureEntity& StructureNamed(const std::string& name) const;

    [[noreturn]] void Fail(const std::string& why) const;

private:
    std::string_view _name;
    Fsm::FsmDependencies& _dependencies;
};

} // namespace Ecs::Scenario
