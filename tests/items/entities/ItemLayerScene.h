#pragma once

// Hand-wired: the item layer's factory, containers and put filters alone, over a small item table.

// One scene's item layer over a small item table: the real item factory and builders, the player's
// and the pet's containers as the game makes them, a chest, the library's manipulators and the put
// filter chain in the item layer's binding order.
//
// The scene is wired once in the item tests' fixture library; this header names only what tests
// reach, so a test includes the scene and the parts it checks, not every system the scene wires.

#include "ai/npc/keys/ENpcState.h"
#include "core/ids/InstanceId.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/EStorekeeperFilter.h"
#include "items/storekeeper/ICell.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ecs::Storekeeper {
class BrokenItemFilterBlocked;
class ItemsContextFactory;
class StorekeeperFilterProcessor;
} // namespace Ecs::Storekeeper
namespace Storekeeper {
class ConsumableItemDatabase;
class InventoryDatabase;
class ItemsDatabase;
} // namespace Storekeeper
namespace Storekeeper::Clothes {
class ClothDatabase;
}
namespace Storekeeper::Tools {
class ToolDatabase;
}
namespace Storekeeper::Weapons {
class WeaponDatabase;
}
namespace Support::Items {
struct EntityContainerWorld;
}
namespace Ui::InventoryUi {
class TemporaryMessageRecorder;
}
namespace Zelk::Storekeeper {
class CellFiltersPut;
class CellFiltersSelect;
class CellsManipulator;
class ItemInstanceIdGenerator;
} // namespace Zelk::Storekeeper

namespace ItemLayer {

namespace Store = Zelk::Storekeeper;
using Ecs::Shared::ECloth;
using Ecs::Storekeeper::EContainerType;
using Ecs::Storekeeper::EStorekeeperFilter;

inline const InstanceId Player(1);
inline const InstanceId Pet(2);
inline const InstanceId Stranger(9);

struct Scene {
    explicit Scene(std::int32_t pockets = 10, std::int32_t backpack = 10);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

private:
    struct Impl;
    // Declared before the parts below, which refer into it.
    std::unique_ptr<Impl> _impl;

public:
    std::shared_ptr<Storekeeper::InventoryDatabase>& tables;
    Storekeeper::ItemsDatabase& database;
    Storekeeper::ConsumableItemDatabase& consumables;
    Storekeeper::Clothes::ClothDatabase& clothRows;
    Storekeeper::Tools::ToolDatabase& tools;
    Storekeeper::Weapons::WeaponDatabase& weapons;

    Support::Items::EntityContainerWorld& world;
    UmpireContext& umpire;
    GameContext& game;
    NpcContext& npc;
    Store::ItemInstanceIdGenerator& ids;
    Ecs::Storekeeper::ItemsContextFactory& factory;
    Store::CellsManipulator& manipulator;

    // The put chain: the container guard, the rules of the filtered containers, the broken-item rule.
    Ecs::Storekeeper::StorekeeperFilterProcessor& processor;
    Ecs::Storekeeper::BrokenItemFilterBlocked& broken;
    Store::CellFiltersPut& put;
    Store::CellFiltersSelect& select;
    Ui::InventoryUi::TemporaryMessageRecorder& messages;

    std::map<std::string, StorekeeperEntity*> containers;
    GameEntity* petGame = nullptr;
    NpcEntity* petNpc = nullptr;

    StorekeeperEntity& Make(const std::string& name, InstanceId owner, EContainerType type, std::int32_t size,
                            std::optional<EStorekeeperFilter> filter);

    // The pet on the location: its Game entity with the dog's NPC id and its NPC record.
    void BringPet(Ecs::Npc::ENpcState state = Ecs::Npc::ENpcState::Stay);

    Store::ICell& Cell(const std::string& container, std::int32_t index);
    Store::CellId Id(const std::string& container, std::int32_t index);

    // A new item of the kind from the factory, with what the clothes builder gives a garment, laid
    // into the cell.
    ItemsEntity& Give(const std::string& container, std::int32_t index, const std::string& kind,
                      std::int32_t quantity = 1);

    void Fill(const std::string& container, std::int32_t from, std::int32_t to, const std::string& kind = "Wood");

    std::string Describe(const std::string& container);

    // The names of the containers whose Changed flag is set, in name order.
    std::vector<std::string> Changed() const;
    void ClearChanged();

    // The entries posted to the message panel, by key.
    std::vector<std::string> Messages() const;
};

} // namespace ItemLayer
