#pragma once

// Hand-wired: a prefab provider over three records; tests build the pool classes they check.

#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/CompoundPrefabProvider.h"
#include "support/engine/HeadlessEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PoolTests {

// A gameplay scene with three templates and the frame loop resuming waiting tasks.
struct PoolScene {
    PoolScene() {
        engine.host.AddScene("Gameplay");
        engine.loop.OnUpdate().Subscribe([this] { scheduler.Update(); });
        for (const char* key : {"Prefabs/Zombie", "Prefabs/Crate"}) {
            engine.assets.RegisterTemplate(key,
                                           [](Platform::Engine::SceneObject& object) { object.CreateChild("Body"); });
        }
    }

    // Runs frames until the task is done, at most a few.
    template <typename TTask>
    void RunUntilDone(const TTask& task, int maxFrames = 10) {
        for (int frame = 0; frame < maxFrames && !task.IsDone(); ++frame) engine.loop.RunFrame();
    }

    int InstantiateRequests() const {
        int count = 0;
        for (const auto& request : engine.assets.Requests()) {
            count += request.first == Platform::Engine::EAssetOperation::Instantiate ? 1 : 0;
        }
        return count;
    }

    Support::Engine::HeadlessEngine engine;
    Platform::Tasks::MainThreadScheduler scheduler{engine.time};
    Ecs::PrefabRecordArray records{
        {"Zombie", {"Prefabs/Zombie"}}, {"Crate", {"Prefabs/Crate"}}, {"Ghost", {"Prefabs/Ghost"}}, {"Empty", {}}};
    Ecs::CompoundPrefabProvider provider{{std::vector<Ecs::PrefabRecordArray*>{&records}}};
};

} // namespace PoolTests
