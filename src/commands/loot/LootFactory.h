#pragma once

// Loot piles on the ground: the factory that builds a pile with its visual under the room or the
// outdoor structure of its spot, the filling of the pile's container, and the return of visuals to
// the pool.

#include "core/ids/InstanceId.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Structure/StructureContext.h"
#include "ecs/Systems.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/math/Vector3.h"
#include "platform/physics/Queries.h"
#include "platform/tasks/Cancellation.h"
#include "platform/tasks/Task.h"
#include "startup/pools/IInstancePool.h"
#include "world/structures/plan/PlanBehaviours.h"
#include "world/structures/plan/StructureBuilder.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::Storekeeper {
class IStorekeeperItemsFactory;
}

namespace Ecs::Loot {

// The template every pile is made from, and the visual of an item without one of its own.
inline constexpr std::string_view EnemyLootTemplate = "EnemyLoot";
inline constexpr std::string_view DefaultLootVisual = "DefaultLoot";
inline constexpr std::string_view InteriorTriggerLayer = "InteriorTrigger";
inline constexpr std::string_view OutdoorName = "Outdoor";

// The structure among those listed (in list order) whose collider is one of the interior-zone
// colliders overlapping the test box of the spot; null when none is. hits is the caller's buffer.
const StructureEntity* FindInteriorZone(StructureContext& structures, const std::vector<InstanceId>& colliders,
                                        Platform::Physics::IPhysics& physics, Platform::Physics::LayerMask interiorMask,
                                        std::span<Platform::Physics::ACollider*> hits,
                                        const Platform::Vector3& position);

// The ids of the structures that have a collider now, in group order.
void CollectColliderStructures(StructureContext& structures, std::vector<InstanceId>& colliders);

// What LootFactory keeps.
struct LootFactoryNeeds {
    Structures::IStructureBuilder& _builder;
    StructureContext& _structures;
    IInstancePool& _pool;
    IInstanceProvider& _instances;
    IInstancePoolContainer& _returns;
    Platform::Physics::IPhysics& _physics;
    const Platform::Physics::LayerTable& _layers;
};

class LootFactory final : public Structures::IOnPlanInitializedListener,
                          public Platform::Di::IDisposable,
                          private Platform::Di::Keeps<LootFactoryNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Structures::IOnPlanInitializedListener, Platform::Di::IDisposable>;

    // The overlap test of a spot: a box 0.5 above it, 0.2 each way, into this many slots.
    static constexpr std::size_t HitSlots = 8;
    static constexpr float BoxLift = 0.5f;
    static constexpr float BoxHalfExtent = 0.2f;

    explicit LootFactory(const LootFactoryNeeds& needs);

    // The pile of count items lying at position; fails when its parent, template or visual fails.
    Platform::Tasks::Task<StructureEntity*> Create(Zelk::Storekeeper::ItemId itemId, std::int32_t count,
                                                   Platform::Vector3 position);

    // The structures with a collider, kept in this order until disposal.
    void OnPlanInitialized() override;
    // Stops the work still waiting for an object and forgets the structures.
    void Dispose() override;

    // The room whose interior zone holds the spot, else the outdoor structure.
    InstanceId FindParent(const Platform::Vector3& position);

private:
    const StructureEntity* InteriorAt(const Platform::Vector3& position);
    Platform::Tasks::Task<StructureEntity*> Build(Zelk::Storekeeper::ItemId itemId, std::int32_t count,
                                                  Platform::Vector3 position);

    Platform::Physics::LayerMask _interiorMask;
    // Ids, so a structure destroyed since the plan was built is skipped rather than read.
    std::vector<InstanceId> _colliders;
    std::array<Platform::Physics::ACollider*, HitSlots> _hits{};
    Platform::Tasks::CancellationSource _lifetime;
};

// What LootFiller keeps.
struct LootFillerNeeds {
    Storekeeper::IStorekeeperItemsFactory& _items;
};

// Lays the pile's one stack into its container's first cell as a new item.
class LootFiller final : private Platform::Di::Keeps<LootFillerNeeds> {
public:
    using Keeps::Keeps;

    void Fill(StorekeeperEntity& container, StructureEntity& structure);
};

// What LootItemCreatedSystem keeps.
struct LootItemCreatedSystemNeeds {
    StructureContext& _structures;
    LootFiller& _filler;
};

// A pile's container, once made, gets the pile's stack.
class LootItemCreatedSystem final : public Ecs::AReactiveSystem<StorekeeperEntity>,
                                    private Platform::Di::Keeps<LootItemCreatedSystemNeeds> {
public:
    LootItemCreatedSystem(const LootItemCreatedSystemNeeds& needs, StorekeeperContext& storekeeper);

protected:
    bool Filter(StorekeeperEntity* entity) override;
    void React(std::vector<StorekeeperEntity*>& entities) override;
};

// What ReturnPrefabSystem keeps.
struct ReturnPrefabSystemNeeds {
    IInstanceByIdPool& _pool;
};

// Gives each visual a pile handed back to the pool and clears the request.
class ReturnPrefabSystem final : public Ecs::AReactiveSystem<StructureEntity>,
                                 private Platform::Di::Keeps<ReturnPrefabSystemNeeds> {
public:
    ReturnPrefabSystem(const ReturnPrefabSystemNeeds& needs, StructureContext& structures);

protected:
    bool Filter(StructureEntity* entity) override;
    void React(std::vector<StructureEntity*>& entities) override;
};

} // namespace Ecs::Loot
