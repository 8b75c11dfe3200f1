#pragma once

#include "progression/dialogues/scenario/states/ScenarioStateSupport.h"

class GameContext;

namespace Ecs::Npc::Ai::BehaviourTrees {
class BehaviourTreeDependencies;
class TreeTable;
} // namespace Ecs::Npc::Ai::BehaviourTrees

namespace Ecs::Scenario {

// What the player-bot states keep.
struct ScenarioBotNeeds {
    GameContext& _game;
};

// Asks the location for one NPC of the settings' kind and team in their spawn group, remembers the
// group and, when the bot waits for its activation, hides the bot in the first frame it exists.
class SpawnPlayerBotState final : public AScenarioState<EScenarioFsmState::SpawnPlayerBot>,
                                  private Platform::Di::Keeps<ScenarioBotNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// Shows the bot of the remembered spawn group and remembers its id under "BotId"; a group without a
// creature yet throws, naming the group.
class ActivatePlayerBotState final : public AScenarioState<EScenarioFsmState::ActivatePlayerBot>,
                                     private Platform::Di::Keeps<ScenarioBotNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

// What ExecuteTreeState keeps.
struct ExecuteTreeStateNeeds {
    GameContext& _game;
    const Npc::Ai::BehaviourTrees::TreeTable& _trees;
    const Npc::Ai::BehaviourTrees::BehaviourTreeDependencies& _dependencies;
};

// Runs the settings' behaviour tree: a clone made at the state's first entry and kept on the state
// entity, traversed anew at every entry, stepped every update; once it has finished, every update
// posts "Ability.Success" or "Ability.Failure".
class ExecuteTreeState final : public AScenarioState<EScenarioFsmState::ExecuteTree>,
                               private Platform::Di::Keeps<ExecuteTreeStateNeeds> {
public:
    using Keeps::Keeps;
    void Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
    void Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) override;
};

} // namespace Ecs::Scenario
