#include "combat/scene/CombatPrefabPool.h"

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
    std::vector<ObjectRef>& list = found->second;
    // An object its scene destroyed while it waited is dropped, never handed out.
    while (!list.empty()) {
        Platform::Engine::SceneObject* object = list.front().Get();
        list.erase(list.begin());
        if (object != nullptr) {
            object->SetActive(true);
            return object;
        }
    }
    return nullptr;
}

void CombatPrefabPool::Despawn(std::string_view name, Platform::Engine::SceneObject& object) {
    object.SetActive(false);
    auto found = _pool.find(name);
    if (found == _pool.end()) found = _pool.emplace(std::string(name), std::vector<ObjectRef>{}).first;
    found->second.push_back(object.GetRef());
}

std::size_t CombatPrefabPool::PooledCount(std::string_view name) const {
    const auto found = _pool.find(name);
    return found == _pool.end() ? 0 : found->second.size();
}

} // namespace Ecs::Combat
