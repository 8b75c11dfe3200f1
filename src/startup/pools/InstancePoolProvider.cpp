#include "startup/pools/InstancePoolProvider.h"

#include "ecs/views/AEcsBehaviour.h"
#include "ecs/views/EntityLink.h"
#include "platform/core/Assert.h"
#include "platform/core/Exception.h"
#include "services/logging/D.h"

namespace Ecs {

namespace {

std::string Describe(const Platform::Engine::SceneObject& object) {
    return "\"" + object.Name() + "\" #" + std::to_string(object.InstanceId());
}

} // namespace

InstancePoolProvider::InstancePoolProvider(const InstancePoolProviderNeeds& needs) : Keeps(needs) {}

Platform::Tasks::Task<InstancePoolProvider::ObjectRef> InstancePoolProvider::Get(std::string name) {
    if (ObjectRef free = TakeFree(name)) {
        free->SetActive(true);
        co_return free;
    }
    auto handle = _assets.InstantiateAsync(_provider.Get(name).Key);
    for (;;) {
        if (handle.IsDone()) {
            Platform::Engine::SceneObject* made = handle.Succeeded() ? handle.Result().Get() : nullptr;
            if (made == nullptr) {
                throw Platform::Exception("[InstancePoolProvider] Is not possible to create an object with the name: " +
                                          name);
            }
            Keep(name, *made);
            made->SetActive(true);
            co_return made->GetRef();
        }
        co_await _scheduler.WaitForFrames(1, _lifetime.Token());
    }
}

void InstancePoolProvider::Keep(const std::string& name, Platform::Engine::SceneObject& made) {
    _byIds[made.InstanceId()] = made.GetRef();
    _names[made.InstanceId()] = name;
}

void InstancePoolProvider::Park(std::string_view name, Platform::Engine::SceneObject& object) {
    auto list = _pool.find(name);
    if (list == _pool.end()) list = _pool.emplace(std::string(name), FreeList{}).first;
    object.SetActive(false);
    object.SetParent(nullptr);
    object.LocalPosition(Platform::Vector3::Zero());
    object.LocalScale(Platform::Vector3{1.0f, 1.0f, 1.0f});
    list->second.PushBack(object.GetRef());
    _free[object.InstanceId()] = true;
}

InstancePoolProvider::ObjectRef InstancePoolProvider::FreeList::PopFront() {
    ObjectRef object = std::move(_objects[_head++]);
    if (_head == _objects.size()) {
        _objects.clear();
        _head = 0;
    } else if (_head * 2 >= _objects.size()) {
        // Taken ones ahead of the rest make room again without growing.
        _objects.erase(_objects.begin(), _objects.begin() + static_cast<std::ptrdiff_t>(_head));
        _head = 0;
    }
    return object;
}

InstancePoolProvider::ObjectRef InstancePoolProvider::TakeFree(const std::string& name) {
    const auto list = _pool.find(name);
    if (list == _pool.end()) return {};
    while (!list->second.empty()) {
        ObjectRef object = list->second.PopFront();
        // Gone with its scene, or destroyed by someone else while it waited here.
        if (Platform::Engine::SceneObject* alive = object.Get()) {
            _free[alive->InstanceId()] = false;
            return object;
        }
    }
    return {};
}

bool InstancePoolProvider::AcceptsReturn(std::string_view name, const Platform::Engine::SceneObject& object) const {
    std::string problem;
    const std::int32_t id = object.InstanceId();
    if (const auto free = _free.find(id); free != _free.end() && free->second) {
        problem = "[InstancePoolProvider] The object " + Describe(object) + " is in the pool already; returned as \"" +
                  std::string(name) + "\" again";
    } else if (const auto made = _names.find(id); made != _names.end() && made->second != name) {
        problem = "[InstancePoolProvider] The object " + Describe(object) + " was made as \"" + made->second +
                  "\" and can't be returned as \"" + std::string(name) + "\"";
    }
    if (problem.empty()) return true;
    if (_application.IsDebugBuild()) throw Platform::Exception(problem, "Return an object once, under its own name.");
    D::Error(problem);
    return false;
}

void InstancePoolProvider::Return(std::string_view name, Platform::Engine::SceneObject& object) {
    if (!AcceptsReturn(name, object)) return;
    Park(name, object);

    if (auto* view = object.GetBehaviour<AEcsBehaviour>()) {
        view->DestroyEntity();
    } else if (auto* link = object.GetBehaviour<EntityLink>(); link != nullptr && link->entity() != nullptr) {
        link->Unlink();
    }
}

void InstancePoolProvider::Return(std::int32_t instanceId) {
    const auto name = _names.find(instanceId);
    if (name == _names.end()) {
        throw Platform::Exception("The given key '" + std::to_string(instanceId) +
                                  "' was not present in the dictionary.");
    }
    // The pool never destroys its objects, but their scene may have: nothing is left to take back.
    // Every id is named and kept together.
    const auto kept = _byIds.find(instanceId);
    VARNHOLT_ASSERT(kept != _byIds.end(), "a named instance is kept");
    if (Platform::Engine::SceneObject* object = kept->second.Get()) Return(name->second, *object);
}

std::size_t InstancePoolProvider::FreeCount(std::string_view name) const {
    const auto list = _pool.find(name);
    return list == _pool.end() ? 0 : list->second.size();
}

} // namespace Ecs
