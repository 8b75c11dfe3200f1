#include "combat/scene/CombatPrefabPool.h"

#include <cstddef>

namespace Ecs::Combat {

Platform::Tasks::Task<CombatPrefabPool::ObjectRef> CombatPrefabPool::Spawn(std::string name) {
    if (Platform::Engine::SceneObject* pooled = TakePooled(name)) co_return pooled->GetRef();
    ObjectRef made = co_await _instances.Get(name);
    if (Platform::Engine::SceneObject* object = made.Get()) _parents.SetParent(*object);
    co_return made;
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
    // Taken slots are reclaimed once they are the larger part, so the list does not grow forever.
    if (list.head > 0 && list.head * 2 >= list.objects.size()) {
        list.objects.erase(list.objects.begin(), list.objects.begin() + static_cast<std::ptrdiff_t>(list.head));
        list.head = 0;
    }
    list.objects.push_back(object.GetRef());
}

std::size_t CombatPrefabPool::PooledCount(std::string_view name) const {
    const auto found = _pool.find(name);
    return found == _pool.end() ? 0 : found->second.objects.size() - found->second.head;
}

} // namespace Ecs::Combat
