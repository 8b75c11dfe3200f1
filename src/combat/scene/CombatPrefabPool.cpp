#include "combat/scene/CombatPrefabPool.h"

#include "services/logging/D.h"

#include <cstddef>
#include <exception>
#include <utility>

namespace Ecs::Combat {

Platform::Tasks::Task<CombatPrefabPool::ObjectRef> CombatPrefabPool::Spawn(std::string name) {
    if (Platform::Engine::SceneObject* pooled = TakePooled(name)) co_return pooled->GetRef();
    ++Made(name);
    ObjectRef made = co_await _instances.Get(name);
    if (Platform::Engine::SceneObject* object = made.Get()) _parents.SetParent(*object);
    co_return made;
}

std::size_t& CombatPrefabPool::Made(std::string_view name) {
    auto found = _made.find(name);
    if (found == _made.end()) found = _made.emplace(std::string(name), 0).first;
    return found->second;
}

void CombatPrefabPool::FillAhead(std::string_view name, std::size_t count) {
    std::erase_if(_fills, [](const Platform::Tasks::Task<>& task) { return task.IsDone(); });
    for (std::size_t& made = Made(name); made < count; ++made) {
        _fills.push_back(Fill(std::string(name)));
        _fills.back().Own(_lifetime.Token()).OnFailed([name = std::string(name)](std::exception_ptr error) {
            D::Error("[CombatPrefabPool]", "No object", name, "made ahead:", Platform::Tasks::DescribeException(error));
        });
    }
}

// Never shown: it goes to wait in the pool as soon as it arrives.
Platform::Tasks::Task<> CombatPrefabPool::Fill(std::string name) {
    ObjectRef made = co_await _instances.Get(name);
    Platform::Engine::SceneObject* object = made.Get();
    if (object == nullptr) co_return;
    _parents.SetParent(*object);
    Despawn(name, *object);
}

Platform::Engine::SceneObject* CombatPrefabPool::TakePooled(std::string_view name) {
    const auto found = _pool.find(name);
    if (found == _pool.end()) return nullptr;
    List& list = found->second;
    // An object its scene destroyed while it waited is dropped, never handed out.
    Platform::Engine::SceneObject* object = nullptr;
    while (object == nullptr && list.head < list.objects.size()) object = list.objects[list.head++].Get();
    if (list.head == list.objects.size()) {
        list.objects.clear();
        list.head = 0;
    }
    if (object != nullptr) object->SetActive(true);
    return object;
}

void CombatPrefabPool::Despawn(std::string_view name, Platform::Engine::SceneObject& object) {
    object.SetActive(false);
    auto found = _pool.find(name);
    if (found == _pool.end()) found = _pool.emplace(std::string(name), List{}).first;
    List& list = found->second;
    // Taken slots are reclaimed once they are the larger part, so the list does not grow forever,
    // and before the list would grow, so a pool that never holds more waiting objects than before
    // allocates nothing.
    if (list.head > 0 && (list.head * 2 >= list.objects.size() || list.objects.size() == list.objects.capacity())) {
        list.objects.erase(list.objects.begin(), list.objects.begin() + static_cast<std::ptrdiff_t>(list.head));
        list.head = 0;
    }
    list.objects.push_back(object.GetRef());
}

std::size_t CombatPrefabPool::MadeCount(std::string_view name) const {
    const auto found = _made.find(name);
    return found == _made.end() ? 0 : found->second;
}

std::size_t CombatPrefabPool::PooledCount(std::string_view name) const {
    const auto found = _pool.find(name);
    return found == _pool.end() ? 0 : found->second.objects.size() - found->second.head;
}

} // namespace Ecs::Combat
