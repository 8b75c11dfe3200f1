#pragma once

// Hand-wired: the structure builder over a stand-in pool; tests call the loot classes they check.

// A gameplay scene's loot side: the contexts, a scene and a physics world with the game's layers,
// the real structure builder over a pool stand-in that hands out pile templates and visuals, the
// outdoor structure, and a room whose interior zone can be placed anywhere.

#include "ai/navigation/NavGraphPathExtensions.h"
#include "commands/loot/LootBehaviours.h"
#include "commands/loot/LootDrop.h"
#include "commands/loot/LootFactory.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Structure/StructureEntity.h"
#include "platform/core/LogSink.h"
#include "platform/di/Injection.h"
#include "platform/engine/Time.h"
#include "platform/nav/ActiveNavigation.h"
#include "platform/tasks/Scheduler.h"
#include "support/core/ScriptedRandom.h"
#include "support/physics/PhysicsWorlds.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/StructureBuilder.h"
#include "world/structures/plan/StructureContextExtension.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace LootTests {

using Platform::Vector3;

// What FakePool keeps.
struct FakePoolNeeds {
    Platform::Engine::Scene& _scene;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::ITime& _time;
};

// The scene's pool: "EnemyLoot" is a pile template with a loot behaviour and one animator; every
// other name is a visual. Has answers for the names in Known. Objects come at once, or a frame
// later with Delayed.
class FakePool final : public Ecs::IInstancePool,
                       public Ecs::IInstanceProvider,
                       public Ecs::IInstancePoolContainer,
                       public Ecs::IInstanceByIdPool,
                       public Ecs::Views::IParentProvider,
                       private Platform::Di::Keeps<FakePoolNeeds> {
public:
    using Keeps::Keeps;

    bool Has(std::string_view name) const override { return Known.contains(std::string(name)); }

    Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Get(std::string name) override {
        asked.push_back(name);
        if (Delayed) co_await _scheduler.WaitForFrames(1);
        Platform::Engine::SceneObject& object = _scene.CreateObject(name + " (copy)");
        if (name == "EnemyLoot") {
            if (PileWithLootBehaviour) {
                object.AddBehaviour<Ecs::Loot::LootBehaviour>();
            } else {
                object.AddBehaviour<Ecs::Structures::StructureBehaviour>(Ecs::Structures::EStructureType::Loot);
            }
            object.AddBehaviour<Ecs::Loot::LootAnimatorBehaviour>(_scheduler, _time);
        }
        co_return object.GetRef();
    }
    void Return(std::string_view name, Platform::Engine::SceneObject& object) override {
        returned.push_back(std::string(name) + ":" + object.Name());
    }
    void Return(std::int32_t instanceId) override { returnedIds.push_back(instanceId); }
    void SetParent(Platform::Engine::SceneObject& child) override { child.SetParent(nullptr); }

    std::set<std::string, std::less<>> Known;
    bool Delayed = false;
    bool PileWithLootBehaviour = true;
    std::vector<std::string> asked;
    std::vector<std::string> returned;
    std::vector<std::int32_t> returnedIds;
};

struct LootWorld {
    LootWorld() { outdoor = &Ecs::Structures::StructureContextExtension::CreateOutdoor(structures, outdoorBehaviour); }
    ~LootWorld() {
        factory.Dispose();
        builder.Dispose();
        // The scene's views let their entities go before the contexts do.
        physics.host.UnloadSceneImmediate(physics.scene);
        physics.host.CollectDestroyed();
    }

    // A room with its interior zone: a trigger box on "InteriorTrigger" of the given size.
    StructureEntity& Room(const std::string& name, const Vector3& center, const Vector3& size) {
        StructureEntity& room = Ecs::Structures::StructureContextExtension::Create(
            structures, name, *outdoor, Ecs::Structures::EStructureType::Room);
        Platform::Physics::BoxCollider& zone = physics.Zone(name + ".Trigger", center, size, "InteriorTrigger");
        Ecs::Structures::StructureContextExtension::Create(structures, zone, name + ".Trigger", room,
                                                           Ecs::Structures::EStructureType::Trigger);
        return room;
    }

    GameEntity& Player(const Vector3& position) {
        GameEntity& player = *game.CreateEntity();
        player.isPlayer(true);
        player.AddPosition(position);
        return player;
    }

    void Frame(double seconds = 0.02) {
        time.BeginFrame(seconds);
        physics.host.CollectDestroyed();
        scheduler.Update();
    }

    Support::Physics::TestWorld physics;
    Platform::Engine::EngineTime time;
    ::Contexts contexts;
    GameContext& game = contexts.game();
    StructureContext& structures = contexts.structure();
    StorekeeperContext& storekeeper = contexts.storekeeper();
    Platform::Tasks::MainThreadScheduler scheduler{time};
    FakePool pool{physics.scene, scheduler, time};
    Ecs::Structures::StructureBuilder builder{pool, pool, pool, structures};
    Ecs::Structures::OutdoorBehaviour& outdoorBehaviour =
        physics.scene.CreateObject("Outdoor").AddBehaviour<Ecs::Structures::OutdoorBehaviour>();
    StructureEntity* outdoor = nullptr;
    Ecs::Loot::LootFactory factory{
        {builder, structures, pool, pool, pool, physics.Physics(), physics.Physics().Layers()}};
    Platform::Nav::ActiveNavigation active;
    Extensions::NavGraphPathExtensions navigation{active};
    Support::Core::ScriptedRandom random;
    Ecs::Loot::LootSpawnConfig config{2.0f, 30.0f};
    Ecs::Loot::LootCreateAtEarthProcessor drop{{factory, config, random, navigation, active}};
    Platform::LogCapture logs;
};

} // namespace LootTests
