#pragma once

#include "core/views/ParentProvider.h"
#include "ecs/Combat/ICombatPrefabPool.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Combat {

// What CombatPrefabPool keeps.
struct CombatPrefabPoolNeeds {
    Views::IParentProvider& _parents;
    IInstanceProvider& _instances;
};

// The inactive combat effect objects by Prefab name. A spawn takes the first waiting object of
// the name; when none waits, a new instance is made and put under the scene's parent.
class CombatPrefabPool final : public ICombatPrefabPool, private Platform::Di::Keeps<CombatPrefabPoolNeeds> {
public:
    using Injection = Platform::Di::Interfaces<ICombatPrefabPool>;
    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;

    explicit CombatPrefabPool(const CombatPrefabPoolNeeds& needs) : Keeps(needs) {}

    Platform::Tasks::Task<ObjectRef> Spawn(std::string name) override;
    Platform::Engine::SceneObject* TakePooled(std::string_view name) override;
    void Despawn(std::string_view name, Platform::Engine::SceneObject& object) override;
    // Objects already made of the name count, waiting or shown; an object on its way counts too.
    void FillAhead(std::string_view name, std::size_t count) override;

    // The objects waiting under the name.
    std::size_t PooledCount(std::string_view name) const;
    // The objects of the name this pool asked for, waiting, shown or on their way.
    std::size_t MadeCount(std::string_view name) const;

private:
    // The waiting objects of one name, oldest first from `head`: taking the first moves nothing, and
    // the list keeps its capacity, so a reuse allocates nothing.
    struct List {
        std::vector<ObjectRef> objects;
        std::size_t head = 0;
    };

    Platform::Tasks::Task<> Fill(std::string name);
    std::size_t& Made(std::string_view name);

    // Found by a name's view.
    std::map<std::string, List, std::less<>> _pool;
    std::map<std::string, std::size_t, std::less<>> _made;
    std::vector<Platform::Tasks::Task<>> _fills;
    // Stops the fills still on their way when the pool goes.
    Platform::Tasks::CancellationSource _lifetime;
};

} // namespace Ecs::Combat
