/*
 * Takes a bot from its spawn to a running behaviour tree in three states that pass data through
 * the brain's blackboard. Spawning leaves the group name, activation turns that name into a
 * creature id, and the tree state reads the id when its settings ask for an owner. The order
 * therefore matters: activation needs the group key and an existing creature, and a tree with an
 * owner needs the activation before it.
 */
#include "progression/dialogues/scenario/states/ScenarioBotStates.h"

#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/Blackboard.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/ITreeDependent.h"
#include "ai/npc/trees/TreeTable.h"
#include "creatures/GameContextExtensions.h"
#include "ecs/Game/GameContext.h"
#include "ecs/ScenarioFsm/ScenarioFsmEntity.h"
#include "platform/ecs/EntityIndex.h"
#include "progression/dialogues/scenario/ScenarioFsmContextExtensions.h"
#include "progression/dialogues/scenario/ScenarioStateSettings.h"

#include <string>

namespace Ecs::Scenario {

namespace {

// The states meet through these keys alone, so a writer and its reader must use the same one.
constexpr const char* SpawnGroupKey = "SpawnGroup";
constexpr const char* HideUntilActivationKey = "HideUntilActivation";
constexpr const char* BotIdKey = "BotId";

// Gives null for an empty group. If several creatures share the group, the index's own order picks
// one, so a bot needs a group to itself to be found reliably.
GameEntity* FirstOfGroup(GameContext& game, const std::string& group) {
    for (GameEntity* entity : GetEntitiesWithSpawnGroup(game, group)) return entity;
    return nullptr;
}

} // namespace

void SpawnPlayerBotState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    const auto& settings = SettingsOf<SpawnPlayerBotStateSettings>(state);
    // The bot is found through its spawn group (the blackboard's, below), not through the spawn.
    (void)Games::GameContextExtensions::Spawn(_game, settings.NpcId, 1, settings.SpawnGroup, settings.Team);
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, SpawnGroupKey, settings.SpawnGroup);
    // The key works as a flag by being present; its value is not read here. Update removes it once
    // the bot is hidden.
    if (settings.HideUntilActivation)
        ScenarioFsmContextExtensions::SetBlackboardValue(brain, HideUntilActivationKey, true);
}

void SpawnPlayerBotState::Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) {
    if (!ScenarioFsmContextExtensions::BlackboardContains(brain, HideUntilActivationKey)) return;
    GameEntity* bot =
        FirstOfGroup(_game, ScenarioFsmContextExtensions::GetBlackboardValue<std::string>(brain, SpawnGroupKey));
    // The creature may appear some frames after the request. The key stays until then, so the next
    // update tries again.
    if (bot == nullptr) return;
    bot->isVisible(false);
    bot->isActive(false);
    // Ends the polling. With the key left in place, each further update of this state would hide
    // the bot again.
    ScenarioFsmContextExtensions::RemoveBlackboardValue(brain, HideUntilActivationKey);
}

void ActivatePlayerBotState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity&) {
    const auto group = ScenarioFsmContextExtensions::GetBlackboardValue<std::string>(brain, SpawnGroupKey);
    GameEntity* bot = FirstOfGroup(_game, group);
    if (bot == nullptr)
        throw Platform::Exception("[ActivatePlayerBotState] The spawn group '" + group + "' has no creature yet");
    // A bot that is already visible is left as it is, its active flag included.
    if (!bot->isVisible()) {
        bot->isActive(true);
        bot->isVisible(true);
    }
    // The id is kept instead of the pointer, so ExecuteTreeState looks the creature up anew and
    // notices when it is gone.
    ScenarioFsmContextExtensions::SetBlackboardValue(brain, BotIdKey, bot->id().Value);
}

void ExecuteTreeState::Enter(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    const auto& settings = SettingsOf<ExecuteTreeStateSettings>(state);
    // Cloning leaves the tree in the table untouched, and later entries find the clone on the
    // state entity and skip this block.
    if (!state.hasBehaviourTree()) {
        const Arbolet::Core::BehaviourTree* asset = _trees.Find(settings.Tree);
        if (asset == nullptr)
            throw Platform::Exception("[ExecuteTreeState] No behaviour tree is named '" + settings.Tree + "'");
        Arbolet::Core::BehaviourTreeHandle clone = Arbolet::Core::BehaviourTree::Clone(*asset);
        // Nodes that take dependencies receive them before Start, so that they are there when the
        // tree starts; the cast passes over the other nodes.
        for (int i = 0; i < clone->NodeCount(); ++i) {
            if (auto* dependent = dynamic_cast<Npc::Ai::BehaviourTrees::ITreeDependent*>(clone->GetNode(i)))
                dependent->Inject(_dependencies);
        }
        clone->Start();
        state.AddBehaviourTree(clone);
    }
    Arbolet::Core::BehaviourTree& tree = *state.behaviourTree().Reference;
    // The owner is looked up at each entry, because "BotId" may name another creature by then, and
    // it is set before the traversal begins.
    if (settings.SetOwner) {
        const ::InstanceId botId = ScenarioFsmContextExtensions::GetBlackboardValue<::InstanceId>(brain, BotIdKey);
        GameEntity* owner = GetEntityWithId(_game, botId);
        if (owner == nullptr)
            throw Platform::Exception("[ExecuteTreeState] No creature has the bot's id " + botId.ToString());
        if (Arbolet::Core::Blackboard* board = tree.GetBlackboard())
            board->Set("Owner", Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(owner)));
    }
    tree.BeginTraversal();
}

void ExecuteTreeState::Update(ScenarioFsmEntity& brain, ScenarioFsmStateEntity& state) {
    Arbolet::Core::BehaviourTree& tree = *state.behaviourTree().Reference;
    tree.Update();
    if (tree.IsRunning()) return;
    switch (tree.LastStatus()) {
    case Arbolet::Core::BehaviourTree::Status::Success:
        ScenarioFsmContextExtensions::AddTrigger(brain, "Ability.Success");
        return;
    case Arbolet::Core::BehaviourTree::Status::Failure:
        ScenarioFsmContextExtensions::AddTrigger(brain, "Ability.Failure");
        return;
    case Arbolet::Core::BehaviourTree::Status::Running:
        return;
    }
}

} // namespace Ecs::Scenario
