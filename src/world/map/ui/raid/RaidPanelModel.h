#pragma once

// The raid station panel's logic: what an opening shows, the selected camp's details and the
// tank's fuel, and the attack, refill and search the panel's buttons ask for.

#include "ecs/ProjectContextProviders.h"
#include "ecs/Raid/RaidFwd.h"
#include "platform/di/Injection.h"

class StructureContext;

namespace Ecs::Raids {
class RaidPanelPresenter;
}
namespace Ecs::Storekeeper {
class IPlayerInventoryAndChest;
}
namespace TradeImplementation {
class IProductDatabase;
}
namespace Zelk::Storekeeper {
class IStackManipulator;
}

namespace Ui::Raid {

class IRaidProcessor;
class IRaidRefillProcessor;

// What RaidPanelModel keeps.
struct RaidPanelModelNeeds {
    ::Shared::RaidContextProvider& _raids;
    Ecs::Raids::RaidPanelPresenter& _presenter;
    StructureContext& _structures;
    Zelk::Storekeeper::IStackManipulator& _stacks;
    Ecs::Storekeeper::IPlayerInventoryAndChest& _inventory;
    IRaidProcessor& _processor;
    IRaidRefillProcessor& _refill;
    TradeImplementation::IProductDatabase& _products;
};

class RaidPanelModel final : private Platform::Di::Keeps<RaidPanelModelNeeds> {
public:
    using Keeps::Keeps;

    // The camps of today's raid; the first one not done is selected, none when all are done.
    void OnOpen();
    // The tank's fuel, whether the selected camp can be attacked, and the refill and search prices.
    void RefreshFuel();
    // The camp's details; nothing for none.
    void OnSelected(RaidEntity* camp);
    // Attacks the selected camp; nothing while none is selected.
    void OnEnter();
    void OnRefill();
    // After a bought search: the next raid becomes due at once.
    void OnUpdate();

private:
    // The queue's current raid's camps, in the index's order.
    std::vector<RaidEntity*> CurrentCamps() const;
    // The canisters in the station's tank; 0 without a station or tank.
    std::int32_t TankFuel() const;
};

} // namespace Ui::Raid
