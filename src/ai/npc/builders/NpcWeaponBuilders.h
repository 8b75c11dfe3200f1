#pragma once

// Default weapons of creatures: equipped by the chain for walking creatures, and once, when a
// location is first built, for the stationary structures that act as creatures.

#include "ai/npc/builders/INpcBuilder.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/configuration/ItemsDatabase.h"
#include "items/entities/containers/EntityContainersFactory.h"
#include "items/storekeeper/ItemId.h"
#include "items/storekeeper/ItemServices.h"
#include "platform/di/Injection.h"
#include "world/structures/containers/ContainerContent.h"

#include <vector>

namespace Ecs::Npc {

// What NpcWeaponEquip keeps.
struct NpcWeaponEquipNeeds {
    StorekeeperContext& _storekeeper;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    Zelk::Storekeeper::IItemsFactory& _items;
};

// Puts one weapon into the first cell of the agent's container of its kind and makes it the
// active weapon; an occupied cell is left as it is.
class NpcWeaponEquip : private Platform::Di::Keeps<NpcWeaponEquipNeeds> {
public:
    using Keeps::Keeps;

    // Throws for a weapon kind without a container and for a container the agent lacks.
    void Equip(GameEntity& agent, const Zelk::Storekeeper::ItemId& weapon);
};

// What NpcAddDefaultWeaponsNpcBuilder keeps.
struct NpcAddDefaultWeaponsNpcBuilderNeeds {
    StorekeeperContext& _storekeeper;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    Zelk::Storekeeper::IItemsFactory& _items;
};

// The fists, then the row's default weapons in list order: the last that found its cell empty is
// the active weapon. Structures get theirs when their location is first built.
class NpcAddDefaultWeaponsNpcBuilder final : public INpcBuilder,
                                             private Platform::Di::Keeps<NpcAddDefaultWeaponsNpcBuilderNeeds> {
public:
    static constexpr const char* Fists = "Weapon.Fists";

    using Injection = Platform::Di::Interfaces<INpcBuilder>;

    explicit NpcAddDefaultWeaponsNpcBuilder(const NpcAddDefaultWeaponsNpcBuilderNeeds& needs)
        : Keeps(needs), _equip(needs._storekeeper, needs._weapons, needs._items) {}

    std::int32_t Order() const override { return 5000; }
    void Build(const NpcEntry& entry, const NpcParameters& parameters, GameEntity& agent,
               UmpireEntity& character) override;

private:
    NpcWeaponEquip _equip;
};

// What NpcCreateDefaultWeaponByStructureProcessor keeps.
struct NpcCreateDefaultWeaponByStructureProcessorNeeds {
    GameContext& _game;
    StorekeeperContext& _storekeeper;
    const ::Storekeeper::Weapons::IWeaponDatabase& _weapons;
    Zelk::Storekeeper::IItemsFactory& _items;
    Zelk::Storekeeper::IEntityContainersFactory& _containers;
};

// When a location is built without its save: every structure creature gets the first of its
// default weapons. One with none is reported and passed over. A structure of a plan brings no
// containers of its own, so one without the container of its weapon's kind gets it first, with
// one cell.
class NpcCreateDefaultWeaponByStructureProcessor final
    : public ::Ecs::Structures::ILocationFirstRunProcessor,
      private Platform::Di::Keeps<NpcCreateDefaultWeaponByStructureProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<::Ecs::Structures::ILocationFirstRunProcessor>;

    explicit NpcCreateDefaultWeaponByStructureProcessor(const NpcCreateDefaultWeaponByStructureProcessorNeeds& needs);

    void Build() override;

private:
    void GiveWeaponContainer(GameEntity& structure, const Zelk::Storekeeper::ItemId& weapon);

    Platform::Ecs::Group<GameEntity>& _group;
    NpcWeaponEquip _equip;
    std::vector<GameEntity*> _buffer;
};

} // namespace Ecs::Npc
