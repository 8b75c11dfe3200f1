#pragma once

#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/destruction/IItemDestructionProvider.h"
#include "platform/di/Injection.h"

namespace Ecs::Storekeeper {

// What DefaultItemDestructableCheck keeps.
struct DefaultItemDestructableCheckNeeds {
    ItemsContext& _items;
};

// Equipped items (those with an Owner), items marked Unbreakable and the kinds in the Items
// context's unbreakable list are kept.
class DefaultItemDestructableCheck final : public IItemDestructableCheck,
                                           private Platform::Di::Keeps<DefaultItemDestructableCheckNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructableCheck>;

    using Keeps::Keeps;

    bool IsDestructable(const ItemsEntity& item) override;
};

// What PetBagDestructableCheck keeps.
struct PetBagDestructableCheckNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
};

// The last pet bag is kept: a pet bag may go only while another one lies in the player's pockets or
// backpack, or the pet on the location wears one. A worn pet bag never goes.
class PetBagDestructableCheck final : public IItemDestructableCheck,
                                      private Platform::Di::Keeps<PetBagDestructableCheckNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IItemDestructableCheck>;

    using Keeps::Keeps;

    bool IsDestructable(const ItemsEntity& item) override;

    static bool IsPetBag(const ItemsEntity& item);

private:
    bool HasAnotherInInventory(const ItemsEntity& item);
    bool PetWearsOne();
};

} // namespace Ecs::Storekeeper
