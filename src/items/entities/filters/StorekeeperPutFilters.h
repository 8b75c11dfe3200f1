#pragma once

#include "combat/keys/EWeaponType.h"
#include "ecs/Game/GameFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Npc/NpcFwd.h"
#include "ecs/Storekeeper/StorekeeperFwd.h"
#include "items/entities/filters/IStorekeeperPutFilter.h"
#include "items/storekeeper/Clothes/ECloth.h"
#include "platform/di/Injection.h"

#include <array>

namespace Ecs::Storekeeper {

using Zelk::Storekeeper::CellEntityModel;

// A weapon slot takes only weapons of its type; a swap out of it needs a weapon of the same kind.
class AWeaponStorekeeperPutFilter : public IStorekeeperPutFilter {
public:
    EStorekeeperFilter Type() const override { return _type; }
    bool FilterDeparture(const CellEntityModel& departure, const CellEntityModel& destination) const override;
    bool FilterDestination(const CellEntityModel& departure, const CellEntityModel& destination) const override;

protected:
    AWeaponStorekeeperPutFilter(StorekeeperContext& storekeeper, EStorekeeperFilter type,
                                Shared::EWeaponType weaponType)
        : _storekeeper(storekeeper), _type(type), _weaponType(weaponType) {}

private:
    StorekeeperContext& _storekeeper;
    EStorekeeperFilter _type;
    Shared::EWeaponType _weaponType;
};

class MeleeWeaponStorekeeperPutFilter final : public AWeaponStorekeeperPutFilter {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    explicit MeleeWeaponStorekeeperPutFilter(StorekeeperContext& storekeeper)
        : AWeaponStorekeeperPutFilter(storekeeper, EStorekeeperFilter::MeleeWeapon, Shared::EWeaponType::Melee) {}
};

class RangedWeaponStorekeeperPutFilter final : public AWeaponStorekeeperPutFilter {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    explicit RangedWeaponStorekeeperPutFilter(StorekeeperContext& storekeeper)
        : AWeaponStorekeeperPutFilter(storekeeper, EStorekeeperFilter::RangedWeapon, Shared::EWeaponType::Ranged) {}
};

// What BeltStorekeeperPutFilter keeps.
struct BeltStorekeeperPutFilterNeeds {
    StorekeeperContext& _storekeeper;
    ItemsContext& _items;
};

// The belt holds consumables the player may use; its item never moves within the belt.
class BeltStorekeeperPutFilter final : public IStorekeeperPutFilter,
                                       private Platform::Di::Keeps<BeltStorekeeperPutFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    using Keeps::Keeps;

    EStorekeeperFilter Type() const override { return EStorekeeperFilter::Belt; }
    bool FilterDeparture(const CellEntityModel& departure, const CellEntityModel& destination) const override;
    bool FilterDestination(const CellEntityModel& departure, const CellEntityModel& destination) const override;
};

// What BackpackStorekeeperPutFilter keeps.
struct BackpackStorekeeperPutFilterNeeds {
    StorekeeperContext& _storekeeper;
};

// The player's spine: the worn bag comes off only where the backpack's items still fit.
// An owner without a Backpack container throws the container look-up's error.
class BackpackStorekeeperPutFilter final : public IStorekeeperPutFilter,
                                           private Platform::Di::Keeps<BackpackStorekeeperPutFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    using Keeps::Keeps;

    EStorekeeperFilter Type() const override { return EStorekeeperFilter::Backpack; }
    bool FilterDeparture(const CellEntityModel& departure, const CellEntityModel& destination) const override;
    bool FilterDestination(const CellEntityModel& departure, const CellEntityModel& destination) const override;
};

// What PetBackpackStorekeeperPutFilter keeps.
struct PetBackpackStorekeeperPutFilterNeeds {
    StorekeeperContext& _storekeeper;
    GameContext& _game;
    NpcContext& _npc;
};

// The pet's spine: as the player's for pet bags, and the bag stays on while the pet follows.
class PetBackpackStorekeeperPutFilter final : public IStorekeeperPutFilter,
                                              private Platform::Di::Keeps<PetBackpackStorekeeperPutFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    using Keeps::Keeps;

    EStorekeeperFilter Type() const override { return EStorekeeperFilter::PetBackpack; }
    bool FilterDeparture(const CellEntityModel& departure, const CellEntityModel& destination) const override;
    bool FilterDestination(const CellEntityModel& departure, const CellEntityModel& destination) const override;

private:
    bool IsFollowing(const ItemsEntity& bag) const;
};

// What ClothStorekeeperPutFilter keeps.
struct ClothStorekeeperPutFilterNeeds {
    StorekeeperContext& _storekeeper;
};

// The player's clothes cell i takes the cloth of slot i; clothes never move between those cells.
class ClothStorekeeperPutFilter final : public IStorekeeperPutFilter,
                                        private Platform::Di::Keeps<ClothStorekeeperPutFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    using Keeps::Keeps;

    EStorekeeperFilter Type() const override { return EStorekeeperFilter::Cloth; }
    bool FilterDeparture(const CellEntityModel& departure, const CellEntityModel& destination) const override;
    bool FilterDestination(const CellEntityModel& departure, const CellEntityModel& destination) const override;
};

// What PetClothStorekeeperPutFilter keeps.
struct PetClothStorekeeperPutFilterNeeds {
    StorekeeperContext& _storekeeper;
};

// The pet's two clothes cells: the mask, then the body.
class PetClothStorekeeperPutFilter final : public IStorekeeperPutFilter,
                                           private Platform::Di::Keeps<PetClothStorekeeperPutFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    using Keeps::Keeps;

    EStorekeeperFilter Type() const override { return EStorekeeperFilter::PetCloth; }
    bool FilterDeparture(const CellEntityModel& departure, const CellEntityModel& destination) const override;
    bool FilterDestination(const CellEntityModel& departure, const CellEntityModel& destination) const override;

private:
    // A cell index outside the table takes nothing.
    bool Takes(std::int32_t index, const ItemsEntity* item) const;

    static constexpr std::array<Shared::ECloth, 2> _cells{Shared::ECloth::PetMask, Shared::ECloth::PetBody};
};

// What BlockedStorekeeperPutFilter keeps.
struct BlockedStorekeeperPutFilterNeeds {
    StorekeeperContext& _storekeeper;
};

// Nothing enters or leaves the container.
class BlockedStorekeeperPutFilter final : public IStorekeeperPutFilter,
                                          private Platform::Di::Keeps<BlockedStorekeeperPutFilterNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IStorekeeperPutFilter>;
    using Keeps::Keeps;

    EStorekeeperFilter Type() const override { return EStorekeeperFilter::Blocked; }
    bool FilterDeparture(const CellEntityModel&, const CellEntityModel&) const override { return Blocked; }
    bool FilterDestination(const CellEntityModel&, const CellEntityModel&) const override { return Blocked; }
};

} // namespace Ecs::Storekeeper
