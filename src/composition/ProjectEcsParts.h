#pragma once

#include "composition/ISubInstaller.h"
#include "platform/di/Container.h"

namespace Ecs::Installers {

// The project's entity world: screen settings, the contexts under the container's name and the
// project runner, created when the container is built so it receives every system of the project.
class ProjectEcsWorldInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

// The scene object "Project", marked as the default parent of project-level scene objects and kept
// across scene loads; its transform is bound for the parent providers.
class ProjectParentInstaller final : public Zelk::InstallerGenerator::ISubInstaller {
public:
    static constexpr const char* ObjectName = "Project";
    static void Install(Platform::Di::Container& container);
    void InstallBindings(Platform::Di::Container& container) override { Install(container); }
};

} // namespace Ecs::Installers
