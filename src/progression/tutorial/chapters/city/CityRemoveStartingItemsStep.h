#pragma once

// The chapter's last act: the clothes and the machete a new player was given are taken back.

#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/storekeeper/EContainerType.h"
#include "items/storekeeper/ItemId.h"
#include "platform/di/Injection.h"
#include "progression/tutorial/ITutorialStep.h"
#include "progression/tutorial/families/StepRow.h"
#include "startup/inventory/StartingInventory.h"

#include <array>
#include <cstdint>
#include <string>

namespace Zelk::Storekeeper {
class IStackCellsManipulator;
}

namespace Ecs::Tutorial::City {

// The steps below, one row each.
inline const StepRow CityRemoveStartingItemsStepRow{5120, "RemoveStartingItems"};

// What CityRemoveStartingItemsStep keeps.
struct CityRemoveStartingItemsStepNeeds {
    Zelk::Storekeeper::IStackCellsManipulator& _manipulator;
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    const Databases::IStartingInventory& _startingInventory;
};

// Takes from the player's pockets, clothes, backpack and melee slot every item of the starting set's
// first Cloth entry but the jeans, then one machete from the first of them that holds one.
class CityRemoveStartingItemsStep final
    : public ARowStep<Duderos::Tutorial::ITutorialStep, CityRemoveStartingItemsStepRow>,
      private Platform::Di::Keeps<CityRemoveStartingItemsStepNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Duderos::Tutorial::ITutorialStep>;
    static inline const std::string StartingSet = "Player";
    using Keeps::Keeps;

    // Without a player, or a Cloth entry in the starting set, nothing is removed.
    void Enter() override;
    void Exit() override {}
    Duderos::EPathProcessResult Execute() override { return Duderos::EPathProcessResult::Success; }

private:
    static inline const std::array<Storekeeper::EContainerType, 4> _containers = {
        Storekeeper::EContainerType::Pockets, Storekeeper::EContainerType::Cloth, Storekeeper::EContainerType::Backpack,
        Storekeeper::EContainerType::MeleeWeapon};
    static inline const Zelk::Storekeeper::ItemId _jeansId{"Cloth.Trousers.Jeans"};
    static inline const Zelk::Storekeeper::ItemId _weaponId{"Weapon.Machete"};
};

} // namespace Ecs::Tutorial::City
