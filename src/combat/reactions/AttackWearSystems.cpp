/*
 * Turns each hit with power into durability loss on items: one reactive system spreads it over the
 * target's worn clothes, the other charges the attacker's active weapon. Both are woken by a
 * component of the attack entity, its target or its applicator, turn away true damage and end in
 * ItemsContextExtension::DamageItem. Neither changes the attack itself.
 */
#include "combat/reactions/AttackWearSystems.h"

#include "ecs/Attack/AttackMatcher.h"
#include "ecs/Game/GameEntity.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Storekeeper/StorekeeperEntity.h"
#include "items/entities/builders/ItemsContextExtension.h"
#include "items/entities/containers/StorekeeperContextExtension.h"
#include "items/storekeeper/Clothes/EClothParameter.h"

#include <algorithm>

namespace Ecs::Combat {

namespace {

// A hit without a damage type does not count as true damage here, so it still wears clothes and
// weapon.
bool IsTrueDamage(const AttackEntity& attack) {
    return attack.hasDamageType() && attack.damageType().Value == Umpire::EDamageType::True;
}

} // namespace

DamageClothSystem::DamageClothSystem(const DamageClothSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Target())), Keeps(needs) {
    // Only a reservation: a fifth piece makes the vector grow and is worn like the others.
    _worn.reserve(WornCapacity);
}

bool DamageClothSystem::Filter(AttackEntity* entity) {
    return entity->hasPower() && entity->hasTarget() && !IsTrueDamage(*entity);
}

float DamageClothSystem::DefenseOf(const ItemsEntity& item) {
    if (!item.hasCloth() || !item.cloth().Item) return 0.0f;
    const auto* defense =
        ::Storekeeper::Clothes::FindIn(item.cloth().Item->Parameters, ::Storekeeper::Clothes::EClothParameter::Defense);
    return defense != nullptr ? defense->Amount : 0.0f;
}

void DamageClothSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) Wear(*attack);
}

// Works in two passes, because the share depends on the number of pieces, known only once the
// whole container is walked. With defenses of 200, 100 and 0 and a power of 50, the total of 300
// absorbs 0.3 of the hit, which is 15, and each of the three pieces takes 5, the one without
// defense too.
void DamageClothSystem::Wear(const AttackEntity& attack) {
    StorekeeperEntity* container = Storekeeper::StorekeeperContextExtension::FindContainer(
        _storekeeper, attack.target().Id, Storekeeper::EContainerType::Cloth);
    if (container == nullptr || !container->hasCells() || !container->cells().Array) return;
    float defense = 0.0f;
    for (const Zelk::Storekeeper::CellPtr& cell : *container->cells().Array) {
        if (!cell || cell->IsEmpty()) continue;
        ItemsEntity* item = GetEntityWithItemInstanceId(_items, cell->Item());
        if (item == nullptr) continue;
        _worn.push_back(item);
        defense += DefenseOf(*item);
    }
    if (_worn.empty()) return;
    // The clamp keeps the wear within the hit: a total defense above 1000 absorbs no more than the
    // full power.
    const float absorbed = attack.power().Amount * std::clamp(defense * 0.001f, 0.0f, 1.0f);
    const float share = absorbed / static_cast<float>(_worn.size());
    for (ItemsEntity* item : _worn) {
        // Whether the piece broke is for the item rules that watch its durability.
        static_cast<void>(Storekeeper::ItemsContextExtension::DamageItem(*item, share));
    }
    // The list outlives the call, so pieces left in it would be worn again by the next hit. The
    // early returns leave it empty already.
    _worn.clear();
}

DamageWeaponSystem::DamageWeaponSystem(const DamageWeaponSystemNeeds& needs, AttackContext& attack)
    : AReactiveSystem(attack.CreateCollector(AttackMatcher::Applicator())), Keeps(needs) {}

bool DamageWeaponSystem::Filter(AttackEntity* entity) {
    return entity->hasPower() && entity->hasApplicator() && !IsTrueDamage(*entity);
}

void DamageWeaponSystem::React(std::vector<AttackEntity*>& entities) {
    for (AttackEntity* attack : entities) {
        GameEntity* attacker = GetEntityWithId(_game, attack->applicator().Id);
        if (attacker == nullptr || !attacker->hasWeaponActive()) continue;
        // The weapon is the one active when this system runs; nothing is read from the attack
        // about what it was struck with.
        ItemsEntity* weapon = GetEntityWithItemInstanceId(_items, attacker->weaponActive().Id);
        if (weapon == nullptr || !weapon->hasWeapon() || !weapon->weapon().Item) continue;
        const auto& row = *weapon->weapon().Item;
        const float wear = attack->isExecution() ? row.ExecutionSelfDamage : row.SelfDamage;
        // As for the clothes: the item rules watch the durability.
        static_cast<void>(Storekeeper::ItemsContextExtension::DamageItem(*weapon, wear));
    }
}

} // namespace Ecs::Combat
