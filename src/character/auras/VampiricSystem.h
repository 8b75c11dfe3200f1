#pragma once

#include "ecs/Attack/AttackContext.h"
#include "ecs/Systems.h"
#include "ecs/Umpire/UmpireContext.h"
#include "platform/di/Injection.h"

#include <vector>

namespace Ecs::Umpire {

// What VampiricSystem keeps.
struct VampiricSystemNeeds {
    UmpireContext& _umpire;
    AttackContext& _attack;
};

// Heals every attacker of a creature that has just died, once per attack on it still present:
// its buffed maximum health through its vampiric modifiers, then through its heal effect. An
// attack of a creature on itself heals the dead creature, queued until it is revived.
class VampiricSystem final : public Ecs::AReactiveSystem<UmpireEntity>,
                             private Platform::Di::Keeps<VampiricSystemNeeds> {
public:
    explicit VampiricSystem(const VampiricSystemNeeds& needs);

protected:
    bool Filter(UmpireEntity* entity) override { return entity->isDead(); }
    void React(std::vector<UmpireEntity*>& entities) override;
};

} // namespace Ecs::Umpire
