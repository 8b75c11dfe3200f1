#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/IInstancePool.h"
#include "startup/pools/IPrefabProvider.h"

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace Ecs {

// What InstancePoolProvider keeps.
struct InstancePoolProviderNeeds {
    IPrefabProvider& _provider;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
    const Platform::Engine::IApplication& _application;
};

// The scene's pool of template objects. Returned objects are handed out again oldest first; when
// none is free a new one is instantiated. Every object it made stays known by its instance id for
// the life of the pool; the objects themselves belong to the scene.
//
// An object returned while already free, or under another name than the one it was made for, would
// be handed out twice or as the wrong template: a development build fails on it, a release build
// logs it and keeps the pool as it was.
class InstancePoolProvider final : public IInstancePool,
                                   public IInstanceProvider,
                                   public IInstancePoolContainer,
                                   public IInstanceByIdPool,
                                   private Platform::Di::Keeps<InstancePoolProviderNeeds> {
public:
    using Injection =
        Platform::Di::Interfaces<IInstancePool, IInstanceProvider, IInstancePoolContainer, IInstanceByIdPool>;

    explicit InstancePoolProvider(const InstancePoolProviderNeeds& needs);

    bool Has(std::string_view name) const override { return _provider.Has(name); }
    Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>> Get(std::string name) override;
    void Return(std::string_view name, Platform::Engine::SceneObject& object) override;
    // An id this pool never made is a missing-key error.
    void Return(std::int32_t instanceId) override;

    std::size_t FreeCount(std::string_view name) const;

private:
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    // The oldest free object of the name that still exists, taken off its list; empty when none.
    ObjectRef TakeFree(const std::string& name);
    // False (after failing or logging) when the return would corrupt the pool.
    bool AcceptsReturn(std::string_view name, const Platform::Engine::SceneObject& object) const;

    std::map<std::string, std::deque<ObjectRef>, std::less<>> _pool;
    std::unordered_map<std::int32_t, ObjectRef> _byIds;
    std::unordered_map<std::int32_t, std::string> _names;
    std::unordered_set<std::int32_t> _free; // instance ids now in a free list
    // Requests still waiting for an instantiation stop when the pool goes with its scene.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs
