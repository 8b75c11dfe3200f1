#pragma once

#include "ecs/Dudero/DuderoContext.h"
#include "ecs/Systems.h"
#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"

#include <vector>

namespace Ecs::Duderos {

// Destroys the elements flagged Destroyed. Only the element goes: its children stay, with a Parent
// that no longer resolves, and what it held (subscriptions, scene objects) is left as it is.
class DuderoDestroySystem final : public Ecs::AReactiveSystem<DuderoEntity> {
public:
    explicit DuderoDestroySystem(DuderoContext& dudero);

protected:
    bool Filter(DuderoEntity* entity) override;
    void React(std::vector<DuderoEntity*>& entities) override;
};

} // namespace Ecs::Duderos
