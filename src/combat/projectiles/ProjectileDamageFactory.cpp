/*
 * Builds the damage entity for one damage entry of a projectile, copying who, where and against
 * whom from the source and the shape, timing and strength from the entry. Create first checks the
 * area, then fills the new entity component by component, and leaves critical values and power to
 * AddPower. The source must carry an owner, a position and a normal; item and hostile teams are
 * optional, and a target is required for Target areas alone.
 */
#include "combat/projectiles/ProjectileDamageFactory.h"

#include "ecs/Combat/CombatContext.h"
#include "ecs/Combat/CombatEntity.h"
#include "ecs/Items/ItemsContext.h"
#include "ecs/Items/ItemsEntity.h"
#include "ecs/Umpire/UmpireContext.h"
#include "ecs/Umpire/UmpireEntity.h"
#include "platform/core/Exception.h"

#include <memory>
#include <string>
#include <vector>

namespace Ecs::Combat {

// The flat curve runs from value 1 at time 0 to value 1 at time 1, so it is 1 throughout. It is
// built once here and serves every Target damage.
ProjectileDamageFactory::ProjectileDamageFactory(const ProjectileDamageFactoryNeeds& needs)
    : Keeps(needs), _flat(std::make_shared<const Platform::Tween::AnimationCurve>(
                        Platform::Tween::AnimationCurve::Linear(0, 1, 1, 1))) {}

namespace {

// Refuses an entry that can't be made before anything is, so a failure leaves no half-made damage
// for the damage systems to take up.
void CheckArea(const CombatEntity& source, const ProjectileDamageEntry& entry) {
    switch (entry.AreaType) {
    case EAreaType::Target:
        if (!source.hasTarget())
            throw Platform::Exception("[ProjectileDamageFactory] A Target area needs a target, which " +
                                      source.ToString() + " has not");
        return;
    case EAreaType::Circle:
    case EAreaType::Box:
    case EAreaType::Cone:
        return;
    case EAreaType::TriangleList:
        throw Platform::Exception("TriangleList", "Triangle-list damage areas are not implemented.");
    }
    // Reached when the entry holds a number that is no member of EAreaType, since each case above
    // returns or throws.
    throw Platform::Exception("Area type " + std::to_string(static_cast<int>(entry.AreaType)) + " is out of range");
}

} // namespace

CombatEntity& ProjectileDamageFactory::Create(CombatEntity& source, const ProjectileDamageEntry& entry) {
    CheckArea(source, entry);
    CombatEntity& damage = *_combat.CreateEntity();
    damage.AddEffectType(entry.IsOverTime ? ECombatEffectType::DamageOverTime : ECombatEffectType::Damage);
    damage.AddOwner(source.owner().Id);
    if (source.hasItemInstanceId()) {
        const auto& item = source.itemInstanceId().Value;
        damage.AddItemInstanceId(item.Id, item.Target);
    }
    damage.AddDamageType(entry.Type);
    damage.AddPosition(source.position().Vector);
    damage.AddNormal(source.normal().Vector);
    // The list component is added even when the list is empty, so damage made here always has one.
    std::vector<Events::IOnDamageListener*> listeners;
    if (entry.HasAura) listeners.push_back(&_auraListener);
    damage.AddOnDamageListener(listeners);
    // The very list of the request, so the teams stay one object however many hits it makes.
    if (source.hasHostileTeams())
        damage.AddComponent(CombatComponentsLookup::HostileTeams,
                            source.GetComponent(CombatComponentsLookup::HostileTeams));
    // Follows the same flag as the listener above: AddAuraOnDamageListener does nothing unless it
    // finds both of these components.
    if (entry.HasAura) {
        damage.AddAura(entry.Aura);
        damage.AddAuraParameters(entry.AuraDuration, entry.AuraParameter);
    }
    damage.AddArea(entry.AreaType);
    switch (entry.AreaType) {
    case EAreaType::Target:
        // A single target has no spread to weaken the hit over, so the entry's own curve is not
        // used.
        damage.AddCurve(_flat);
        damage.AddTarget(source.target().Id);
        break;
    case EAreaType::Circle:
        damage.AddCurve(entry.Curve);
        damage.AddRadius(entry.Radius());
        break;
    case EAreaType::Box:
        damage.AddCurve(entry.Curve);
        damage.AddBox(entry.Width(), entry.Height());
        break;
    case EAreaType::Cone:
        damage.AddCurve(entry.Curve);
        damage.AddCone(entry.Cone());
        damage.AddRadius(entry.Radius());
        break;
    case EAreaType::TriangleList:
        break; // refused above
    }
    // Has to come after the owner and item are set, because AddPower reads both back from the
    // damage.
    AddPower(damage, entry);
    if (entry.IsOverTime) damage.AddDamageOverTime(entry.Duration, entry.Period);
    return damage;
}

void ProjectileDamageFactory::AddPower(CombatEntity& damage, const ProjectileDamageEntry& entry) {
    // The lookup can yield null, in which case the entry's fixed numbers below are used. The same
    // happens when the owner has no character sheet or the entry is not based on the character.
    const UmpireEntity* owner = GetEntityWithId(_umpire, damage.owner().Id);
    if (owner != nullptr && owner->hasCharacter() && entry.BasedOnCharacter) {
        const ::Ecs::Umpire::Character& sheet = *owner->character().Reference;
        const ItemsEntity* weapon =
            damage.hasItemInstanceId() ? GetEntityWithItemInstanceId(_items, damage.itemInstanceId().Value) : nullptr;
        // The weapon may be null here, when the damage names no item or the item is not found.
        const float multiplier = AttackHelper::GetAttackMultiplier(sheet, weapon);
        const float curve = AttackHelper::GetDamageMultiplierFromCurve(*owner, *entry.DamageCurve);
        damage.AddCriticalChance(sheet.CriticalChance);
        damage.AddCriticalMultiplier(sheet.CriticalMultiplier);
        // With a multiplier of 1.5, an Attack of 20 and a curve value of 0.5 the power is 15. The
        // entry's own Power and critical values are ignored on this path.
        damage.AddPower(multiplier * sheet.Attack * curve);
        return;
    }
    damage.AddCriticalChance(entry.CriticalChance);
    damage.AddCriticalMultiplier(entry.CriticalMultiplier);
    damage.AddPower(entry.Power);
}

} // namespace Ecs::Combat
