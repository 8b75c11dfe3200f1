#pragma once

#include "platform/engine/AssetSystem.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Scheduler.h"
#include "platform/tasks/Task.h"
#include "startup/project/ContainerHost.h"

#include <string>
#include <string_view>

namespace Zelk {

// The start scene's step that loads the project container's template and then the first scene.
class LoadSceneBehaviour final : public Platform::Engine::ABehaviour {
public:
    static constexpr std::string_view ProjectTemplateKey = "ProjectContext";
    static constexpr int LoadPriority = 100;

    LoadSceneBehaviour(Platform::Engine::AssetSystem& assets, Platform::Tasks::MainThreadScheduler& scheduler,
                       Ecs::Bootstrap::ContainerHost& containers, std::string sceneName,
                       Platform::Engine::ELoadSceneMode mode)
        : _assets(assets), _scheduler(scheduler), _containers(containers), _sceneName(std::move(sceneName)),
          _mode(mode) {}

    // Starts the load and returns at once. A template or scene that fails to load ends the run
    // with a non-zero exit code, never a silent wait.
    void LoadScene();

    const Platform::Tasks::Task<>& Loading() const { return _loading; }

private:
    // Takes what it needs by value: in the replacing mode the start scene, and this behaviour with
    // it, goes away while the first scene loads.
    static Platform::Tasks::Task<> Load(Platform::Engine::AssetSystem& assets,
                                        Platform::Tasks::MainThreadScheduler& scheduler,
                                        Ecs::Bootstrap::ContainerHost& containers, std::string sceneName,
                                        Platform::Engine::ELoadSceneMode mode);

    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    Ecs::Bootstrap::ContainerHost& _containers;
    std::string _sceneName;
    Platform::Engine::ELoadSceneMode _mode;
    Platform::Tasks::Task<> _loading;
};

} // namespace Zelk
