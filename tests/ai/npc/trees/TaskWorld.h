#pragma once

// A scene for the game's own tree nodes: the contexts, the run's values reached through a scene
// container, the attack listener, and trees read from JSON with every node kind.
// Wired by hand rather than from a manifest: each test reads its own trees and steps them by hand
// over these values.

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
    float Time() const override;
    std::int64_t Timestamp() const override;
    double RealtimeTimestamp() const override;
    std::int64_t GetTimestampWithOffset(float duration) const override;
    std::int32_t GetTimeOffset(std::int64_t) const override;
};

const Platform::Anim::AnimationTable& ShippedClips();

// How many captured lines of that level hold the part.
int Count(const Platform::LogCapture& log, Platform::ELogLevel level, const std::string& part);

struct TaskWorld {
    TaskWorld();
    ~TaskWorld();

    GameEntity& Creature(std::int32_t id, const Vector3& position);

    // The node kinds' reading of one tree, not yet started.
    Arbolet::Core::BehaviourTreeHandle Read(const std::string& json);

    // A copy of the tree run by owner: values handed over, "Owner" set, started and begun.
    BehaviourTree& Run(const std::string& json, GameEntity& owner);

    // One frame of dt seconds, then a step of the tree; its root's status.
    Status Step(BehaviourTree& tree, float dt = 1.0f / 30.0f);

    // Steps until the tree ends (a root composite yields after each child); its last status.
    Status Finish(BehaviourTree& tree, int frames = 20);

    void Set(BehaviourTree& tree, const std::string& key, GameEntity& entity);

    std::vector<CommandEntity*> CommandsOf(const GameEntity& owner);

    // A planned state of the request, as the planner would add it.
    CommandEntity& Plan(::InstanceId request);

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
