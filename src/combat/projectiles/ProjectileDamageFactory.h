#pragma once

#include "combat/attack/AttackHelper.h"
#include "combat/projectiles/AddAuraOnDamageListener.h"
#include "combat/projectiles/ProjectileEntry.h"
#include "ecs/Combat/CombatFwd.h"
#include "ecs/Items/ItemsFwd.h"
#include "ecs/Umpire/UmpireFwd.h"
#include "platform/di/Injection.h"

namespace Ecs::Combat {

// What ProjectileDamageFactory keeps.
struct ProjectileDamageFactoryNeeds {
    UmpireContext& _umpire;
    CombatContext& _combat;
    AddAuraOnDamageListener& _auraListener;
    ItemsContext& _items;
    AttackHelper& _attacks;
};

// Makes the damage entity of one damage entry: its area, its listeners and its power, valued from
// the owner's sheet or from the entry.
class ProjectileDamageFactory final : private Platform::Di::Keeps<ProjectileDamageFactoryNeeds> {
public:
    explicit ProjectileDamageFactory(const ProjectileDamageFactoryNeeds& needs);

    // The source is a request or an arrived flight. Throws on a TriangleList or unknown area.
    CombatEntity& Create(CombatEntity& source, const ProjectileDamageEntry& entry);

private:
    void AddPower(CombatEntity& damage, const ProjectileDamageEntry& entry);

    // A Target area hits its target whole, wherever it stands.
    CurveRef _flat;
};

} // namespace Ecs::Combat
