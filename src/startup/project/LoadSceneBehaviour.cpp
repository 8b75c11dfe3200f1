/*
 * Runs the start-up load as one task: wait a frame, load the project template, hand it to the
 * container host, then load the first scene. LoadScene keeps the task, and every failure, returned
 * or thrown, ends in the host's Fail.
 */
#include "startup/project/LoadSceneBehaviour.h"

#include "platform/di/ProjectTemplate.h"

#include <any>
#include <memory>

namespace Zelk {

void LoadSceneBehaviour::LoadScene() {
    _loading = Load(_assets, _scheduler, _containers, _sceneName, _mode);
    // The handler captures the host and not this, because the behaviour may be gone when the
    // failure arrives.
    Ecs::Bootstrap::ContainerHost& containers = _containers;
    _loading.OnFailed([&containers](std::exception_ptr error) {
        containers.Fail("[LoadSceneBehaviour] Start-up failed: " + Platform::Tasks::DescribeException(error));
    });
}

// The services are references and must outlive the task.
Platform::Tasks::Task<> LoadSceneBehaviour::Load(Platform::Engine::AssetSystem& assets,
                                                 Platform::Tasks::MainThreadScheduler& scheduler,
                                                 Ecs::Bootstrap::ContainerHost& containers, std::string sceneName,
                                                 Platform::Engine::ELoadSceneMode mode) {
    co_await scheduler.WaitForFrames(1);

    auto templateLoad = assets.LoadAssetAsync(ProjectTemplateKey);
    co_await scheduler.Wait(templateLoad);
    if (templateLoad.Failed()) {
        containers.Fail("[LoadSceneBehaviour] The project template \"" + std::string(ProjectTemplateKey) +
                        "\" failed to load: " + templateLoad.Error());
        co_return;
    }
    // The pointer form of any_cast gives null for another type instead of throwing; the second
    // test catches the right type holding an empty pointer.
    const auto* projectTemplate =
        std::any_cast<std::shared_ptr<const Platform::Di::ProjectTemplate>>(&templateLoad.Result());
    if (projectTemplate == nullptr || !*projectTemplate) {
        containers.Fail("[LoadSceneBehaviour] The asset \"" + std::string(ProjectTemplateKey) +
                        "\" is not a project template");
        co_return;
    }
    // Must come before the scene load, since the starting scene needs the template.
    containers.SetProjectTemplate(*projectTemplate);

    // The container builds the project container and the scene's own when the scene starts.
    auto sceneLoad = assets.LoadSceneAsync(sceneName, mode, true, LoadPriority);
    co_await scheduler.Wait(sceneLoad);
    if (sceneLoad.Failed()) {
        containers.Fail("[LoadSceneBehaviour] The first scene \"" + sceneName +
                        "\" failed to load: " + sceneLoad.Error());
    }
}

} // namespace Zelk
