#pragma once

#include "platform/core/Result.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/ProjectTemplate.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/SceneHost.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Bootstrap {

// What a scene's description carries for its container, in installation order.
struct SceneInstallers {
    std::vector<std::shared_ptr<Platform::Di::IInstaller>> installers;
};

// Builds the containers as scenes start: the project container from its template when the first
// scene with installers starts, then a child container per such scene; a scene's container goes
// with its scene. Drives their kernels every frame, project first. A failure to start is logged and
// ends the main job with a non-zero exit code; an exception out of one container's phase is the
// frame loop's unhandled error of that container, and the containers after it still run.
class ContainerHost final : public Platform::Engine::IFrameKernel {
public:
    ContainerHost(Platform::Engine::FrameLoop& loop, Platform::Engine::SceneHost& host);
    ~ContainerHost() override;
    ContainerHost(const ContainerHost&) = delete;
    ContainerHost& operator=(const ContainerHost&) = delete;

    void SetProjectTemplate(std::shared_ptr<const Platform::Di::ProjectTemplate> projectTemplate);

    // Nullptr until the first scene started.
    Platform::Di::Container* Project() const { return _project.get(); }
    // The container of a loaded scene, nullptr when it has none.
    Platform::Di::Container* SceneContainer(const Platform::Engine::Scene& scene) const;

    // Matches the containers to the loaded scenes; runs at every frame begin, after scene loads.
    void Sync();

    // Disposes and destroys every container, the scenes' first (the latest first), then the
    // project's, so that the run hears of what their going left behind before its exit code is
    // decided. Fails with the first failure; every container goes anyway. Afterwards the host
    // drives nothing.
    [[nodiscard]] Platform::Result<> Release();

    // Logs the failure and stops the run; the main job exits with ExitCode.
    void Fail(const std::string& message);
    int ExitCode() const { return _exitCode; }
    // What failed the run, as Fail logged it; empty while nothing has. A failing start may log
    // other errors first (a half-built container letting go), so this names the cause.
    const std::string& Failure() const { return _failure; }

    void FixedTick() override;
    void Tick() override;
    void LateTick() override;
    void GuiRender() override;
    std::string_view KernelName() const override { return "the container host"; }

private:
    struct SceneEntry {
        std::int32_t handle = 0;
        Platform::Di::Container* container = nullptr; // owned by the project container
        std::string source;                           // names it in an unhandled error
    };

    void StartScene(Platform::Engine::Scene& scene, const SceneInstallers& installers);
    void BuildProject();
    template <typename TPhase>
    void Run(std::string_view call, TPhase phase);

    Platform::Engine::FrameLoop& _loop;
    Platform::Engine::SceneHost& _host;
    Platform::Event<>::Token _frameBegin = 0;
    std::shared_ptr<const Platform::Di::ProjectTemplate> _template;
    std::unique_ptr<Platform::Di::Container> _project;
    std::string _projectSource;
    std::vector<SceneEntry> _scenes;
    bool _failed = false;
    int _exitCode = 0;
    std::string _failure;
};

} // namespace Ecs::Bootstrap
