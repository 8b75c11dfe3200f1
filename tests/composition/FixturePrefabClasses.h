#pragma once

// The classes of the fixture object-template and interface installer: panels over the recording
// panel scene, widgets on template copies, an asset that installs a row, and a pool factory that
// records what it was handed. (The installer asset that binds a row is in FixtureCatalog.h.)

#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/di/catalog/FixedName.h"
#include "platform/engine/SceneObject.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "support/ui/framework/windows/PanelScene.h"

#include <string>
#include <vector>

namespace CompositionTests {

class IWidget {
public:
    virtual ~IWidget() = default;
};

template <Composition::FixedName Name>
class FixtureBehaviour final : public Platform::Engine::ABehaviour, public IWidget {
public:
    using Injection = Platform::Di::Interfaces<IWidget>;
};

class IInstanceSettings {
public:
    virtual ~IInstanceSettings() = default;
};

struct InstanceSettings final : IInstanceSettings {
    using Injection = Platform::Di::Interfaces<IInstanceSettings>;
    int value = 7;
};

// The cheat templates' asset: binds nothing in a shipped build.
class CheatPrefabInstaller final : public Platform::Di::IInstaller {
public:
    void InstallBindings(Platform::Di::Container&) override {}
};

// Every object it was handed, in order, with the container whose callback handed it.
class RecordingPoolFactory final : public Zelk::IPoolFactory {
public:
    using Injection = Platform::Di::Interfaces<Zelk::IPoolFactory>;
    void Process(Platform::Engine::ABehaviour& component) override { processed.push_back(&component); }
    std::vector<Platform::Engine::ABehaviour*> processed;
};

} // namespace CompositionTests
