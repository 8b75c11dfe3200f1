#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Duderos {

// Destroys the elements flagged Destroyed. Only the element goes: its children stay, with a Parent
// that no longer resolves, and what it held (subscriptions, scene objects) is left as it is.
class DuderoDestroySystem final : public Platform::Ecs::ReactiveSystem<DuderoEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

    explicit DuderoDestroySystem(DuderoContext& dudero);
    using ReactiveSystem::Execute;

protected:
    bool Filter(DuderoEntity* entity) override;
    void Execute(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Duderos
