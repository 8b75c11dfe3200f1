#pragma once

// The start's fix-up runners: the one that repairs a save just restored from the cloud (only in the
// first start after the restore) and the one that repairs every save before the first location
// loads. Both run their processors in ascending Order, equal orders in binding order.

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace Platform::Engine {
class IPreferences;
}

namespace Ecs {

// Whether the local save was replaced by a cloud save in the previous run.
class IServerSaveLoadProvider {
public:
    virtual ~IServerSaveLoadProvider() = default;
    virtual bool IsLoaded() const = 0;
};

// What ServerSaveLoadProvider keeps.
struct ServerSaveLoadProviderNeeds {
    Platform::Engine::IPreferences& _preferences;
};

// Reads the restore flag once and clears it at once, so the after-restore steps run in one start
// only, even when this start ends early.
class ServerSaveLoadProvider final : public IServerSaveLoadProvider,
                                     private Platform::Di::Keeps<ServerSaveLoadProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IServerSaveLoadProvider>;

    // The preference entry the cloud restore sets to 1.
    static const std::string_view Key;

    explicit ServerSaveLoadProvider(const ServerSaveLoadProviderNeeds& needs);

    bool IsLoaded() const override { return _isLoaded; }

private:
    bool _isLoaded = false;
};

// One step run on a save just restored from the cloud.
class IServerSaveLoadProcessor {
public:
    virtual ~IServerSaveLoadProcessor() = default;
    virtual std::int32_t Order() const = 0;
    virtual void Load() = 0;
};

// What ServerSaveController keeps.
struct ServerSaveControllerNeeds {
    const IServerSaveLoadProvider& _provider;
    std::vector<IServerSaveLoadProcessor*> _processors;
};

// Runs the after-restore steps, before the upgrade run. A step that throws ends the pass.
class ServerSaveController final : public Platform::Di::IInitializable,
                                   private Platform::Di::Keeps<ServerSaveControllerNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit ServerSaveController(const ServerSaveControllerNeeds& needs);

    void Initialize() override;

    const std::vector<IServerSaveLoadProcessor*>& Processors() const { return _processors; }
};

// One step run on every start's save before its first location loads.
class IPreloadProcessor {
public:
    virtual ~IPreloadProcessor() = default;
    virtual std::int32_t Order() const = 0;
    virtual void Process() = 0;
};

// What PreloadProvider keeps.
struct PreloadProviderNeeds {
    std::vector<IPreloadProcessor*> _processors;
};

// Runs the preload steps, after the upgrade run. A step that throws ends the pass.
class PreloadProvider final : public Platform::Di::IInitializable, private Platform::Di::Keeps<PreloadProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    explicit PreloadProvider(const PreloadProviderNeeds& needs);

    void Initialize() override;

    const std::vector<IPreloadProcessor*>& Processors() const { return _processors; }
};

} // namespace Ecs
