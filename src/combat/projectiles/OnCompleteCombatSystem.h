#pragma once

#include "ecs/Combat/CombatContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Combat {

// Tells the listeners of each flight that arrived, in list order.
class OnCompleteCombatSystem final : public Ecs::AReactiveSystem<CombatEntity> {
public:
    explicit OnCompleteCombatSystem(CombatContext& combat);

protected:
    bool Filter(CombatEntity* entity) override { return entity->hasOnCompleteListener(); }
    void React(std::vector<CombatEntity*>& entities) override;
};

} // namespace Ecs::Combat
