#pragma once

// The bases of the two common shapes of system: each names once the interfaces its systems are bound
// under, so a system of either shape declares none of its own.

#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <memory>

namespace Ecs {

// A reactive system over one context's entities: it reacts to what its collector gathered.
template <typename TEntity>
class AReactiveSystem : public Platform::Ecs::ReactiveSystem<TEntity> {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem>;

protected:
    explicit AReactiveSystem(std::unique_ptr<Platform::Ecs::Collector<TEntity>> collector)
        : Platform::Ecs::ReactiveSystem<TEntity>(std::move(collector)) {}
};

// A system that runs every frame.
class AExecuteSystem : public virtual Platform::Ecs::IExecuteSystem {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IExecuteSystem>;
};

} // namespace Ecs
