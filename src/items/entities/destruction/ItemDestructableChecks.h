#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/destruction/IItemDestructionProvider.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// Equipped items (those with an Owner), items marked Unbreakable and the kinds in the Items
// context's unbreakable list are kept.
class DefaultItemDestructableCheck final : public IItemDestructableCheck {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructableCheck>;

    explicit DefaultItemDestructableCheck(ItemsContext& items) : _items(items) {}

    bool IsDestructable(const ItemsEntity& item) override;

private:
    ItemsContext& _items;
};

// The last pet bag is kept: a pet bag may go only while another one lies in the player's pockets or
// backpack, or the pet on the location wears one. A worn pet bag never goes.
class PetBagDestructableCheck final : public IItemDestructableCheck {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructableCheck>;

    PetBagDestructableCheck(GameContext& game, StorekeeperContext& storekeeper, ItemsContext& items)
        : _game(game), _storekeeper(storekeeper), _items(items) {}

    bool IsDestructable(const ItemsEntity& item) override;

    static bool IsPetBag(const ItemsEntity& item);

private:
    bool HasAnotherInInventory(const ItemsEntity& item);
    bool PetWearsOne();

    GameContext& _game;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
};

} // namespace Ecs::Storekeeper
