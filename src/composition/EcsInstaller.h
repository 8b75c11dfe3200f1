#pragma once

#include "platform/di/Container.h"
#include "platform/di/Installer.h"

#include <string>

namespace Ecs::Bootstrap {

// The entity world of a scene's container: a fresh set of contexts under the scene's name, the
// kind's systems, and the scene's runner. The runner is created when the container is built, after
// every installer of the scene ran, so it receives every system they bound, in binding order.
// Exactly one per scene container.
class EcsInstaller : public Platform::Di::IInstaller {
public:
    explicit EcsInstaller(std::string name = {}) : _name(std::move(name)) {}

    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Name() const { return _name; }

    void InstallBindings(Platform::Di::Container& container) final;

protected:
    virtual void InstallSystems(Platform::Di::Container& container, bool isDebug) = 0;

    // Gameplay and map scenes: the scene's marked parent object (moved into the main scene), its
    // transform, the parent provider, the id generator and the main camera's entity.
    void BindHelpers(Platform::Di::Container& container);
    // Comics scenes: the same without moving the parent and without a camera.
    void BindComicsHelpers(Platform::Di::Container& container);
    static void TurnOffVerticalSync(Platform::Di::Container& container);
    // Comics and character scenes: the scene's theme, then the request chain over the project's
    // Sound context; these scenes stop no sounds.
    static void BindSceneSounds(Platform::Di::Container& container);

private:
    void BindParent(Platform::Di::Container& container, bool moveToMainScene);

    std::string _name;
};

} // namespace Ecs::Bootstrap

namespace Ecs::Installers {

class GameplayEcsInstaller final : public Bootstrap::EcsInstaller {
public:
    using EcsInstaller::EcsInstaller;

protected:
    void InstallSystems(Platform::Di::Container& container, bool isDebug) override;
};

class MapEcsInstaller final : public Bootstrap::EcsInstaller {
public:
    using EcsInstaller::EcsInstaller;

protected:
    void InstallSystems(Platform::Di::Container& container, bool isDebug) override;
};

class ComicsEcsInstaller final : public Bootstrap::EcsInstaller {
public:
    using EcsInstaller::EcsInstaller;

protected:
    void InstallSystems(Platform::Di::Container& container, bool isDebug) override;
};

// The character-creation scene: its own contexts and runner; its systems come from other
// installers of that scene.
class CharacterInstaller final : public Bootstrap::EcsInstaller {
public:
    using EcsInstaller::EcsInstaller;

protected:
    void InstallSystems(Platform::Di::Container& container, bool isDebug) override;
};

// The gameplay scene's interface, installed right after its ECS installer: the local layer's window
// signals, then the windows and the inventory's cell drawing (the generated UiBindingsInstaller).
class UiInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

// The comics scene's interface.
class ComicsUiInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container& container) override;
};

} // namespace Ecs::Installers
