#pragma once

// Keeping a shelf's props in step with its container: each post shows the prop of the item in the
// cell of its index, or nothing; the props come from the scene's instance pool and go back to it.

#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "items/storekeeper/ContainerId.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"
#include "world/structures/containers/ContainerContent.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Platform::Engine {
class AssetSystem;
}

namespace Ecs::Structures {

// The default shelf prop, for items without their own.
inline constexpr std::string_view DefaultShelfTemplateKey = "Prefabs/Items/DefaultShelf";
void RegisterShelfTemplates(Platform::Engine::AssetSystem& assets);

class IShelfPool {
public:
    virtual ~IShelfPool() = default;
    virtual Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>>
    Get(Zelk::Storekeeper::ItemId item) = 0;
    virtual void Return(const Zelk::Storekeeper::ItemId& item, Platform::Engine::SceneObject& prop) = 0;
};

// What ShelfPool keeps.
struct ShelfPoolNeeds {
    IInstancePool& _pool;
    IInstanceProvider& _instances;
    IInstancePoolContainer& _container;
};

// An item's prop is the pooled object named by its id and ".Shelf"; an item without one shows the
// default prop, and a prop goes back under the name it was taken by.
class ShelfPool final : public IShelfPool, private Platform::Di::Keeps<ShelfPoolNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IShelfPool>;
    static inline const std::string DefaultShelf = "Item.Default.Shelf";

    using Keeps::Keeps;

    Platform::Tasks::Task<Platform::Engine::Ref<Platform::Engine::SceneObject>>
    Get(Zelk::Storekeeper::ItemId item) override;
    void Return(const Zelk::Storekeeper::ItemId& item, Platform::Engine::SceneObject& prop) override;
    // The pooled name of the item's prop.
    std::string NameOf(const Zelk::Storekeeper::ItemId& item) const;
};

// What ShelfFillerSystem keeps.
struct ShelfFillerSystemNeeds {
    StorekeeperContext& _storekeeper;
    IShelfFillerDatabase& _shelves;
    IShelfPool& _pool;
};

// On every change of a registered shelf's container, each post follows its cell. A post fetches one
// prop at a time: the fetch reads its cell again when the prop arrives, so changes made meanwhile
// end on the cell's last item and every prop not used goes back once.
class ShelfFillerSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                private Platform::Di::Keeps<ShelfFillerSystemNeeds> {
public:
    ShelfFillerSystem(const ShelfFillerSystemNeeds& needs, StorekeeperContext& storekeeper);

    // Posts whose prop is on its way.
    std::size_t FetchingCount() const { return _fetching.size(); }

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;

private:
    using Post = std::pair<Zelk::Storekeeper::ContainerId, std::int32_t>;

    void Refresh(StorekeeperEntity& container, IShelfBehaviour& shelf);
    void Fetch(Zelk::Storekeeper::ContainerId container, std::int32_t index, Zelk::Storekeeper::ItemId item);
    Platform::Tasks::Task<> FetchTask(Zelk::Storekeeper::ContainerId container, std::int32_t index,
                                      Zelk::Storekeeper::ItemId item);
    bool IsFetching(const Post& post) const;
    void Done(const Post& post);

    std::vector<Post> _fetching;
    std::vector<Platform::Tasks::Task<>> _tasks;
};

} // namespace Ecs::Structures
