#pragma once

// Wear from hits: the target's worn clothes share what their armour absorbs, and the attacker's
// weapon wears with every strike, missed and blocked ones too.

#include "ecs/Attack/AttackContext.h"
#include "ecs/Attack/AttackEntity.h"
#include "ecs/Game/GameContext.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Storekeeper/StorekeeperContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Combat {

// What DamageClothSystem keeps.
struct DamageClothSystemNeeds {
    ItemsContext& _items;
    StorekeeperContext& _storekeeper;
};

// The share of a hit the armour absorbs (its total defense over a thousand, at most all of it)
// is spread evenly over the worn pieces. True damage wears nothing.
class DamageClothSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                                private Platform::Di::Keeps<DamageClothSystemNeeds> {
public:
    static constexpr int WornCapacity = 4;

    DamageClothSystem(const DamageClothSystemNeeds& needs, AttackContext& attack);

    // The Amount of the item's first Defense parameter; 0 without one.
    static float DefenseOf(const ItemsEntity& item);

protected:
    bool Filter(AttackEntity* entity) override;
    void React(std::vector<AttackEntity*>& entities) override;

private:
    void Wear(const AttackEntity& attack);

    // One list for the whole game, cleared after each hit.
    std::vector<ItemsEntity*> _worn;
};

// What DamageWeaponSystem keeps.
struct DamageWeaponSystemNeeds {
    GameContext& _game;
    ItemsContext& _items;
};

// The weapon in the attacker's hand wears by its self damage, or its execution self damage for
// an execution.
class DamageWeaponSystem final : public Ecs::AReactiveSystem<AttackEntity>,
                                 private Platform::Di::Keeps<DamageWeaponSystemNeeds> {
public:
    DamageWeaponSystem(const DamageWeaponSystemNeeds& needs, AttackContext& attack);

protected:
    bool Filter(AttackEntity* entity) override;
    void React(std::vector<AttackEntity*>& entities) override;
};

} // namespace Ecs::Combat
