#pragma once

// The structure creatures of a location loaded from its record: the plan makes their bodies again
// at link and the record keeps no weapon in their hands, so they are armed as on a first visit.

#include "ai/npc/builders/NpcWeaponBuilders.h"
#include "persistence/saves/location/cycle/LocationSaveCycle.h"
#include "platform/di/Injection.h"

namespace Ecs::Npc {

// What StructureCreatureWeaponsLoadProcessor keeps.
struct StructureCreatureWeaponsLoadProcessorNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    Zelk::Storekeeper::IItemsFactory& _items;
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
};

// Without it a turret whose location was saved stood unarmed after the next start.
class StructureCreatureWeaponsLoadProcessor final
    : public ::Saves::ILocationLoadProcessor,
      private Platform::Di::Keeps<StructureCreatureWeaponsLoadProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Saves::ILocationLoadProcessor>;

    explicit StructureCreatureWeaponsLoadProcessor(const StructureCreatureWeaponsLoadProcessorNeeds& needs)
        : Keeps(needs), _arm({needs._game, needs._storekeeper, needs._weapons, needs._items, needs._containers}) {}

    void Load(const ::Saves::LocationSave& save) override;

private:
    NpcCreateDefaultWeaponByStructureProcessor _arm;
};

} // namespace Ecs::Npc
