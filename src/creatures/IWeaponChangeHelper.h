#pragma once

#include "combat/keys/EWeaponType.h"
#include "ecs/Game/GameFwd.h"
#include "items/storekeeper/ItemId.h"

// The weapon switching service as the creatures' users see it; the weapons implement it. Here, below
// them, so that the body's systems and the item rules can ask for switches too.

namespace Ecs::Games::Weapons {

// A creature's weapon of a type is the item in its cell for that type: the first cell of its
// melee-weapon or ranged-weapon container, or its fists cell.
class IWeaponChangeHelper {
public:
    virtual ~IWeaponChangeHelper() = default;
    // Takes up the melee weapon unless melee is in hand, else the ranged one unless ranged is in
    // hand, else the fists: the first whose item is usable.
    virtual void SwitchToAny(GameEntity& agent) = 0;
    // Takes up the weapon of that type when its item is usable: held, neither broken nor destroyed,
    // and not worn out.
    virtual void SwitchToOther(GameEntity& agent, Shared::EWeaponType type) = 0;
    // Whether the cell holds an item that is not broken; wear and destruction are not looked at.
    virtual bool Has(const GameEntity& agent, Shared::EWeaponType type) = 0;
    // The kind of the first weapon among melee, ranged and fists that is not of the type in hand and
    // that the agent has; "None" when there is none, or nothing is in hand.
    virtual Zelk::Storekeeper::ItemId GetNextWeaponItem(const GameEntity& agent) = 0;
    // The kind of the item in the cell of that type; "None" for an empty cell.
    virtual Zelk::Storekeeper::ItemId GetWeaponItem(const GameEntity& agent, Shared::EWeaponType type) = 0;
};

} // namespace Ecs::Games::Weapons
