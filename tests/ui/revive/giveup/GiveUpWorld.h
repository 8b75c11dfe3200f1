#pragma once

// A player with a spine (the bag's one cell) and an eight-cell backpack over the item layer's real
// containers and stack manipulator, the revive's real price (one coin a unit over 20), and fakes for
// the bag's damage and the give-up's collaborators, each writing what it was asked into one log.

#include "character/entities/UmpireContextExtension.h"
#include "core/strategies/GenericStrategies.h"
#include "economy/store/products/ProductDatabases.h"
#include "ecs/ContextProviders.h"
#include "ecs/Contexts.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Shared/SharedContext.h"
#include "ecs/Shared/SharedEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/StackManipulator.h"
#include "items/use/backpack/BackpackDamage.h"
#include "support/items/ContainerWorld.h"
#include "support/items/FakeItems.h"
#include "ui/revive/RevivePriceCalculator.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace GiveUpTests {

using Log = std::vector<std::string>;
using Zelk::Storekeeper::ItemId;

inline constexpr std::int32_t PlayerId = 1;
inline constexpr const char* Bag = "Bag.Hiking";

// The cells a death breaks in whatever bag it is handed; each bag asked about is written down.
class Damage final : public Ecs::Storekeeper::IBackpackDamageProcessor {
public:
    std::int32_t GetCellsCountToBreak(const ItemsEntity* backpack) override {
        asked.push_back(backpack != nullptr && backpack->hasItemId() ? backpack->itemId().Id.Value() : "none");
        return cells;
    }
    std::int32_t Broke(ItemsEntity*) override { return 0; }
    std::int32_t Broke(Saves::ItemSaveEntry&) override { return 0; }

    std::int32_t cells = 2;
    std::vector<std::string> asked;
};

struct GiveUpWorld {
    GiveUpWorld() {
        GameEntity& player = *game.CreateEntity();
        player.AddId(InstanceId(PlayerId));
        player.isPlayer(true);
    }

    // The spine container, with the bag in its cell unless bag is empty.
    StorekeeperEntity& Spine(const std::string& bag = Bag) {
        StorekeeperEntity& spine = *items.factory.Create(1, Ecs::Storekeeper::EContainerType::Spine);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(spine, InstanceId(PlayerId));
        if (!bag.empty()) items.Put(spine, 0, bag, 1);
        return spine;
    }
    StorekeeperEntity& Backpack() {
        StorekeeperEntity& backpack = *items.factory.Create(8, Ecs::Storekeeper::EContainerType::Backpack);
        Ecs::Storekeeper::StorekeeperContextExtension::LinkTo(backpack, InstanceId(PlayerId));
        return backpack;
    }
    // A worn bag holding these stacks, one a cell.
    StorekeeperEntity& Wearing(const std::vector<std::pair<std::string, std::int32_t>>& held) {
        Spine();
        StorekeeperEntity& backpack = Backpack();
        std::int32_t cell = 0;
        for (const auto& [kind, quantity] : held) items.Put(backpack, cell++, kind, quantity);
        return backpack;
    }
    std::int32_t Count(StorekeeperEntity& container, const char* kind) {
        return stacks.Count(container.container().Id, ItemId(kind));
    }

    ::Contexts contexts;
    GameContext& game = contexts.game();
    Support::Items::EntityContainerWorld items;
    Support::Items::CountingItemsDatabase kinds{{Support::Items::Kind(Bag, 1), Support::Items::Kind("A", 100),
                                                 Support::Items::Kind("B", 100), Support::Items::Kind("C", 100),
                                                 Support::Items::Kind("D", 100), Support::Items::Kind("E", 100),
                                                 Support::Items::Kind("F", 100), Support::Items::Kind("G", 100)}};
    Zelk::Storekeeper::StackManipulator stacks{{kinds, items.itemFactory, items.containers}};
    TradeImplementation::ProductDatabase products;
    Ui::Revive::RevivePriceCalculator price{{kinds, products}};
    Damage damage;
};

} // namespace GiveUpTests
