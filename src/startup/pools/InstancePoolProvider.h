#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Scheduler.h"
#include "startup/pools/IInstancePool.h"
#include "startup/pools/IPrefabProvider.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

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
    // Knows a new object by its id, as made for the name, for the life of the pool.
    void Keep(const std::string& name, Platform::Engine::SceneObject& made);
    // Parks the object inactive at the origin at the end of the name's free list.
    void Park(std::string_view name, Platform::Engine::SceneObject& object);

    // Free objects of one name, oldest first. Taking and returning reuse its room, so a pool that
    // hands out and takes back as many as it did before allocates nothing.
    class FreeList {
    public:
        bool empty() const { return _head == _objects.size(); }
        std::size_t size() const { return _objects.size() - _head; }
        void PushBack(ObjectRef object) { _objects.push_back(std::move(object)); }
        ObjectRef PopFront();

    private:
        std::vector<ObjectRef> _objects;
        std::size_t _head = 0;
    };

    std::map<std::string, FreeList, std::less<>> _pool;
    std::unordered_map<std::int32_t, ObjectRef> _byIds;
    std::unordered_map<std::int32_t, std::string> _names;
    // Whether an object the pool has seen is now in a free list; kept once known, so taking and
    // returning it again only flips its flag.
    std::unordered_map<std::int32_t, bool> _free;
    // Requests still waiting for an instantiation stop when the pool goes with its scene.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs
