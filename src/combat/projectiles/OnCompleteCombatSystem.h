#pragma once

#include "ecs/Combat/CombatContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Combat {

// Tells the listeners of each flight that arrived, in list order.
class OnCompleteCombatSystem final : public Platform::Ecs::ReactiveSystem<CombatEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    explicit OnCompleteCombatSystem(CombatContext& combat);

    using ReactiveSystem::Execute;

protected:
    bool Filter(CombatEntity* entity) override { return entity->hasOnCompleteListener(); }
    void Execute(std::vector<CombatEntity*>& entities) override;
};

} // namespace Ecs::Combat
