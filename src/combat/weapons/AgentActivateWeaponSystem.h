#pragma once

#include "combat/weapons/WeaponSystems.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Systems.h"
#include "items/storekeeper/ItemInstanceId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/engine/AssetSystem.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"

#include <string>
#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}
namespace Zelk::Storekeeper {
class IItemsDatabase;
}
namespace Ecs::RemoteContent {
class IAssetReferencesDatabase;
}

namespace Ecs::Games::Weapons {

// What AgentActivateWeaponSystem keeps.
struct AgentActivateWeaponSystemNeeds {
    GameContext& _game;
    ItemsContext& _items;
    ::Zelk::Storekeeper::IItemsDatabase& _definitions;
    const RemoteContent::IAssetReferencesDatabase& _references;
    Platform::Engine::AssetSystem& _assets;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

// A weapon request becomes the agent's next weapon: at once when the model of its kind is in the
// agent's table, otherwise once the model, instantiated from the asset references, has arrived.
// Requests for an item that is gone, destroyed, broken or worn out are dropped; one for a model on
// its way is dropped too, since the load's completion makes its own request the next weapon.
class AgentActivateWeaponSystem final : public ::Ecs::AReactiveSystem<GameEntity, Platform::Di::IDisposable>,
                                        private Platform::Di::Keeps<AgentActivateWeaponSystemNeeds> {
public:
    // The error logged for a kind whose model the asset references lack; the request stays.
    static constexpr const char* MissingReferenceFormat =
        "Не найден референс оружия, необходимо добавить {0} в AssetReferencesDatabase";

    explicit AgentActivateWeaponSystem(const AgentActivateWeaponSystemNeeds& needs);
    ~AgentActivateWeaponSystem() override;
    AgentActivateWeaponSystem(const AgentActivateWeaponSystem&) = delete;
    AgentActivateWeaponSystem& operator=(const AgentActivateWeaponSystem&) = delete;

    // Loads still on their way are dropped, and models that arrived unclaimed are destroyed.
    void Dispose() override;

    std::size_t PendingLoads() const;

protected:
    bool Filter(GameEntity* entity) override { return entity->hasActivateWeapon() && entity->hasWeapons(); }
    void React(std::vector<GameEntity*>& entities) override;

private:
    using ModelHandle = Platform::Engine::AsyncHandle<Platform::Engine::Ref<Platform::Engine::SceneObject>>;

    // What a load was started for, captured when it started.
    struct Request {
        InstanceId agent;
        Zelk::Storekeeper::ItemInstanceId item;
        Shared::EWeaponType type = Shared::EWeaponType::None;
        std::string typeId;
    };
    struct Load {
        ModelHandle handle;
        Platform::Tasks::Task<> task;
    };

    void Activate(GameEntity& agent);
    void StartLoad(GameEntity& agent, Request request, const std::string& key);
    Platform::Tasks::Task<> Await(ModelHandle handle, Request request);
    void Arrived(Platform::Engine::SceneObject& instance, const Request& request);
    static void Drop(GameEntity& agent);

    Platform::Tasks::CancellationSource _lifetime;
    std::vector<Load> _loads;
};

} // namespace Ecs::Games::Weapons
