#pragma once

// A headless stage for combat effect objects: the engine's frame loop and clock, a scheduler the
// loop resumes, a Combat context, and templates of effect objects made over frames.

#include "combat/scene/CombatFrameBehaviour.h"
#include "core/views/ParentProvider.h"
#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Combat/ICombatBehaviour.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"
#include "support/engine/HeadlessEngine.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace CombatSceneTests {

using Platform::Vector3;
using Platform::Engine::SceneObject;

// What happened to the effect objects, in order.
using Journal = std::vector<std::string>;

// A combat behaviour that writes its spawns and despawns.
class JournalBehaviour final : public Platform::Engine::ABehaviour, public Ecs::Combat::ICombatBehaviour {
public:
    explicit JournalBehaviour(Journal& journal) : _journal(journal) {}
    void Spawn(CombatEntity& entity) override {
        _journal.push_back("spawn " + Owner().Name() + " #" + std::to_string(entity.creationIndex()));
    }
    void Despawn(CombatEntity& entity) override {
        _journal.push_back("despawn " + Owner().Name() + " #" + std::to_string(entity.creationIndex()));
    }

private:
    Journal& _journal;
};

// Makes an object of a name a few frames after it is asked for, from the template of that name.
class SlowInstances final : public Ecs::IInstanceProvider {
public:
    using Template = std::function<void(SceneObject&)>;

    SlowInstances(Platform::Engine::SceneHost& host, Platform::Tasks::MainThreadScheduler& scheduler)
        : _host(host), _scheduler(scheduler) {}

    std::map<std::string, Template> templates;
    int frames = 2;
    int made = 0;

    Platform::Tasks::Task<Platform::Engine::Ref<SceneObject>> Get(std::string name) override {
        co_await _scheduler.WaitForFrames(frames);
        SceneObject& object = _host.CreateObject(name);
        if (const auto found = templates.find(name); found != templates.end()) found->second(object);
        ++made;
        co_return object.GetRef();
    }

private:
    Platform::Engine::SceneHost& _host;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// Puts every new object under one parent.
class OneParent final : public Ecs::Views::IParentProvider {
public:
    explicit OneParent(SceneObject& parent) : _parent(parent) {}
    void SetParent(SceneObject& child) override { child.SetParent(&_parent); }

private:
    SceneObject& _parent;
};

struct CombatStage {
    // Frames of 0.1 s unless told, at 30 frames a second's target rate.
    explicit CombatStage(double frameStep = 0.1) : engine(frameStep) {
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        services.Time = &engine.time;
        services.Loop = &engine.loop;
        services.Application = &engine.application;
        services.Scheduler = &scheduler;
    }

    void Frames(int count) { engine.loop.RunFrames(count); }
    double Now() const { return engine.time.RealtimeSinceStartup(); }

    CombatEntity& Effect(const std::string& prefab, Vector3 position = {}) {
        CombatEntity& entity = *combat.CreateEntity();
        entity.AddPrefab(prefab);
        entity.AddPosition(position);
        return entity;
    }

    // The context outlives the scene's objects, as in the game: a view lets its entity go first.
    CombatContext combat;
    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Ecs::Combat::CombatBehaviourServices services;
};

} // namespace CombatSceneTests
