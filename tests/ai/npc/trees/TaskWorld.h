#pragma once

// A scene for the game's own tree nodes: the contexts, the run's values reached through a scene
// container, the attack listener, and trees read from JSON with every node kind.

#include "ai/arbolet/BehaviourTree.h"
#include "ai/arbolet/StandardKinds.h"
#include "ai/arbolet/TreeAssets.h"
#include "ai/fsm/FsmDependencies.h"
#include "ai/fsm/FsmDependenciesProvider.h"
#include "ai/npc/trees/BehaviourTreeDependencies.h"
#include "ai/npc/trees/BehaviourTreeSystems.h"
#include "ai/npc/trees/NpcTreeKinds.h"
#include "combat/attack/AttackHelper.h"
#include "combat/projectiles/AllTrueVisualEffectsSettings.h"
#include "combat/projectiles/ProjectileDatabase.h"
#include "combat/weapons/WeaponAnimations.h"
#include "commands/listeners/CommandListeners.h"
#include "core/time/Clock.h"
#include "creatures/views/animation/AnimationsDatabase.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Command/CommandBatchState.h"
#include "ecs/Command/CommandContext.h"
#include "ecs/Command/CommandEntity.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/ProjectContextProviders.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/anim/AnimationTable.h"
#include "platform/core/LogSink.h"
#include "platform/di/Container.h"
#include "platform/ecs/EntityIndex.h"
#include "platform/engine/SeededRandom.h"
#include "platform/engine/Time.h"
#include "support/economy/AnsweringOfferController.h"
#include "support/economy/CountingInventory.h"
#include "support/services/analytics/NullStatistics.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace TreeTasksTests {

using Arbolet::Core::BehaviourTree;
using Status = Arbolet::Core::BehaviourNode::Status;
using Platform::Vector3;

class FixedClock final : public Ecs::IClock {
public:
    float Time() const override { return 100.0f; }
    std::int64_t Timestamp() const override { return 1'700'000'000; }
    double RealtimeTimestamp() const override { return 1.7e9; }
    std::int64_t GetTimestampWithOffset(float duration) const override {
        return Timestamp() + static_cast<std::int64_t>(duration);
    }
    std::int32_t GetTimeOffset(std::int64_t) const override { return 0; }
};

inline const Platform::Anim::AnimationTable& ShippedClips() {
    static const auto clips =
        Platform::Anim::AnimationTable::LoadFile(std::string(VARNHOLT_CONTENT_DIR) + "/animation/clips.json");
    return clips;
}

// How many captured lines of that level hold the part.
inline int Count(const Platform::LogCapture& log, Platform::ELogLevel level, const std::string& part) {
    int count = 0;
    for (const auto& line : log.Lines())
        if (line.level == level && line.text.find(part) != std::string::npos) ++count;
    return count;
}

struct TaskWorld {
    TaskWorld() {
        project.BindInstance(projectContexts);
        project.Bind<Ecs::Npc::NpcContextProvider>();
        project.Bind<Shared::SoundContextProvider>();
        project.Bind<Ecs::Quests::QuestContextProvider>();
        project.BindInstance(sharedProvider);
        project.Bind<Shared::OffersContextProvider>();
        project.Bind<Shared::IncidentContextProvider>();
        project.Bind<Shared::MapContextProvider>();
        project.BindInstance<Zelk::Statistics::IStatistics>(statistics);
        project.BindInstance<Trade::IInventory>(inventory);
        project.BindInstance<Ecs::Offers::IOfferController>(offers);
        project.BindInstance(scene);
        project.BindInstance<Platform::Engine::ITime>(time);
        project.BindInstance(batches);
        project.Build();
        sceneContainer = &project.CreateChild("Scene");
        sceneContainer->BindInstance(contexts);
        sceneContainer->Bind<Ecs::Fsm::FsmDependenciesProvider>();
        sceneContainer->Build();
        sceneContainer->Resolve<Ecs::Fsm::FsmDependenciesProvider>();
        values.Fill(&listener, &effects, projectiles.get(), &umpire);
        Arbolet::Standard::RegisterStandardKinds(kinds, assets);
        Ecs::Npc::Ai::BehaviourTrees::RegisterNpcTreeKinds(kinds, scene);
        time.SetRealtimeSinceStartup(10.0);
    }
    ~TaskWorld() {
        trees.clear();
        project.DestroyChild(*sceneContainer);
    }

    GameEntity& Creature(std::int32_t id, const Vector3& position) {
        GameEntity& creature = *game.CreateEntity();
        creature.AddId(::InstanceId(id));
        creature.AddPosition(position);
        creature.AddRotation(0.0f);
        creature.AddTeam(Ecs::Umpire::ETeam::Mutants);
        return creature;
    }

    // The node kinds' reading of one tree, not yet started.
    Arbolet::Core::BehaviourTreeHandle Read(const std::string& json) {
        return Arbolet::Core::ReadTree(nlohmann::json::parse(json), "Test.json", "Test", kinds, time, random);
    }

    // A copy of the tree run by owner: values handed over, "Owner" set, started and begun.
    BehaviourTree& Run(const std::string& json, GameEntity& owner) {
        auto copy = BehaviourTree::Clone(*Read(json));
        Ecs::Npc::Ai::BehaviourTrees::PrepareTree(*copy, owner, values);
        copy->Start();
        copy->BeginTraversal();
        trees.push_back(copy);
        return *copy;
    }

    // One frame of dt seconds, then a step of the tree; its root's status.
    Status Step(BehaviourTree& tree, float dt = 1.0f / 30.0f) {
        time.BeginFrame(dt);
        tree.Update();
        return tree.IsRunning() ? Status::Running : tree.LastStatus();
    }

    // Steps until the tree ends (a root composite yields after each child); its last status.
    Status Finish(BehaviourTree& tree, int frames = 20) {
        Status status = Status::Running;
        for (int i = 0; i < frames && status == Status::Running; ++i) status = Step(tree);
        return status;
    }

    void Set(BehaviourTree& tree, const std::string& key, GameEntity& entity) {
        tree.GetBlackboard()->Set(key, Arbolet::Core::BlackboardValue(Arbolet::Core::RetainedGameEntity(&entity)));
    }

    std::vector<CommandEntity*> CommandsOf(const GameEntity& owner) {
        std::vector<CommandEntity*> found;
        for (CommandEntity* command : GetEntitiesWithOwner(commands, owner.id().Value)) found.push_back(command);
        return found;
    }

    // A planned state of the request, as the planner would add it.
    CommandEntity& Plan(::InstanceId request) {
        CommandEntity& planned = *commands.CreateEntity();
        planned.AddOffspring(request);
        return planned;
    }

    Platform::Engine::EngineTime time;
    Platform::Engine::SeededRandom random{5};
    ::Contexts projectContexts;
    Shared::SharedContextProvider sharedProvider{projectContexts.shared()};
    Support::Analytics::NullStatistics statistics;
    Support::Economy::CountingInventory inventory;
    Support::Economy::AnsweringOfferController offers;
    Ecs::Fsm::FsmDependencies scene;
    Ecs::Handlers::CommandBatchState batches;
    Platform::Di::Container project{"Project"};
    ::Contexts contexts;
    Platform::Di::Container* sceneContainer = nullptr;
    GameContext& game = contexts.game();
    UmpireContext& umpire = contexts.umpire();
    CommandContext& commands = contexts.command();
    CombatContext& combat = contexts.combat();

    FixedClock clock;
    Ecs::Games::AnimationsDatabase animationsAsset = Ecs::Games::AnimationsDatabase::LoadFile(
        std::string(VARNHOLT_CONTENT_DIR) + "/animation/animations.json", ShippedClips());
    Ecs::Games::Weapons::WeaponAnimations weaponAnimations{{animationsAsset}};
    Ecs::Combat::AttackHelper attacks{
        umpire, contexts.attack(), contexts.items(), game, contexts.fsm(), contexts.fsmState(), random};
    Ecs::Handlers::AttackWithMagazineListener listener{game,    umpire,           contexts.items(), commands,
                                                       attacks, weaponAnimations, random,           clock};
    Ecs::Combat::AllTrueVisualEffectsSettings effects;
    std::shared_ptr<Ecs::Combat::ProjectileDatabase> projectiles = Ecs::Combat::ProjectileDatabase::Load(
        std::string(VARNHOLT_CONTENT_DIR) + "/combat/" + Ecs::Combat::ProjectileDatabase::FileName);
    Ecs::Npc::Ai::BehaviourTrees::BehaviourTreeDependencies values;

    Arbolet::Core::NodeKinds kinds;
    Arbolet::Core::TreeAssets assets{kinds, time, random};
    std::vector<Arbolet::Core::BehaviourTreeHandle> trees;
};

} // namespace TreeTasksTests
