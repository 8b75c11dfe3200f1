#pragma once

// Hand-wired: the view making and teardown systems alone, with the engine's frame after them.

#include "core/views/DefaultParentBehaviour.h"
#include "core/views/ParentProvider.h"
#include "creatures/views/GameBehaviours.h"
#include "creatures/views/GameTemplates.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "startup/pools/InstancePoolProvider.h"
#include "startup/views/GameDestroyedSystem.h"
#include "startup/views/InstantiateGameSystem.h"
#include "support/engine/HeadlessEngine.h"

#include <string>
#include <vector>

namespace ViewTests {

// A child part that remembers what it was tied to.
class CountingPart final : public Ecs::Games::AGameChildBehaviour {
public:
    void Link(GameEntity& entity) override {
        linked = &entity;
        ++links;
    }
    void Unlink() override { ++unlinks; }

    GameEntity* linked = nullptr;
    int links = 0;
    int unlinks = 0;
};

// A gameplay scene with the game's templates and a few of its own, its pool, parent provider and
// the binding and destroy systems, run the way the scene's runner and frame loop run them.
struct ViewScene {
    static Platform::Engine::SceneObject& SceneParent(Support::Engine::HeadlessEngine& engine) {
        engine.host.AddScene("Gameplay");
        auto& parent = engine.host.CreateObject("Gameplay");
        parent.AddBehaviour<Ecs::Views::DefaultParentBehaviour>();
        return parent;
    }

    static Ecs::PrefabRecordArray Records() {
        Ecs::PrefabRecordArray records = Ecs::Views::GameTemplateRecords();
        records.push_back({"Zombie", {"Prefabs/Zombie"}}); // a view with a child part
        records.push_back({"Crate", {"Prefabs/Crate"}});   // no view at all
        records.push_back({"Ghost", {"Prefabs/Ghost"}});   // its instantiation fails
        return records;
    }

    ViewScene() {
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        Ecs::Views::RegisterGameTemplates(engine.assets);
        engine.assets.RegisterTemplate("Prefabs/Zombie", [](Platform::Engine::SceneObject& object) {
            auto& view = object.AddBehaviour<Ecs::Games::Behaviours::GameBehaviour>();
            auto& hands = object.CreateChild("Hands");
            hands.AddBehaviour<CountingPart>();
            view.AddChild(hands);
        });
        engine.assets.RegisterTemplate("Prefabs/Crate", [](Platform::Engine::SceneObject&) {});
        engine.assets.RegisterTemplate("Prefabs/Ghost", [](Platform::Engine::SceneObject&) {});
        engine.assets.ScriptFailure(Platform::Engine::EAssetOperation::Instantiate, "Prefabs/Ghost", "no such bundle");
    }

    // One frame: the scene runner's two systems, then the engine's frame, in which waiting
    // requests resume.
    void Frame() {
        RunSystem(instantiate);
        RunSystem(destroyed);
        engine.loop.RunFrame();
    }
    static void RunSystem(Platform::Ecs::IExecuteSystem& system) { system.Execute(); }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    GameEntity* Shown(const std::string& prefab) {
        GameEntity* entity = game.CreateEntity();
        entity->AddPrefab(prefab);
        return entity;
    }

    static Platform::Engine::SceneObject* ObjectOf(const GameEntity& entity) {
        if (!entity.hasBehaviour()) return nullptr;
        Platform::Engine::ABehaviour* view = entity.behaviour().Component.Get();
        return view == nullptr ? nullptr : &view->Owner();
    }

    GameContext game; // outlives the objects, whose links hold entities
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Platform::Engine::SceneObject& parent = SceneParent(engine);
    Ecs::PrefabRecordArray records = Records();
    Ecs::CompoundPrefabProvider provider{{std::vector<Ecs::PrefabRecordArray*>{&records}}};
    Ecs::InstancePoolProvider pool{{provider, engine.assets, scheduler, engine.application}};
    Ecs::Views::ParentProvider parents{{&parent}};
    Ecs::Views::InstantiateGameSystem instantiate{{parents, pool, pool}, game};
    Ecs::Games::GameDestroyedSystem destroyed{{game, pool}};
};

} // namespace ViewTests
