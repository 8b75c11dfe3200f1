#pragma once

// The bases every system derives from: each names once the interfaces its systems are bound under,
// so no system declares its own list. A system of several phases, or one that is also a listener,
// names the further interfaces as the base's arguments:
//
//     class Saver final : public ::Ecs::ASystem<Platform::Ecs::IExecuteSystem, Platform::Di::IDisposable>
//     class Spawner final : public ::Ecs::AReactiveSystem<GameEntity, Platform::Ecs::IInitializeSystem>
//
// The base derives virtually from each interface it names, as the phase interfaces derive from
// ISystem: a system holds each interface once, however many of its bases name it virtually.

#include "platform/di/Injection.h"
#include "platform/ecs/ReactiveSystem.h"
#include "platform/ecs/Systems.h"

#include <memory>

namespace Ecs {

// A system bound under ISystem and the interfaces it names, in that order. `ASystem<>` is bound
// under ISystem only: the runner still files it under each phase it implements.
template <typename... TInterfaces>
class ASystem : public virtual Platform::Ecs::ISystem, public virtual TInterfaces... {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, TInterfaces...>;
};

// A system that runs every frame.
using AExecuteSystem = ASystem<Platform::Ecs::IExecuteSystem>;

// A reactive system over one context's entities: it reacts to what its collector gathered. It is
// bound under ISystem, IReactiveSystem and then the further interfaces it names.
template <typename TEntity, typename... TMore>
class AReactiveSystem : public Platform::Ecs::ReactiveSystem<TEntity>, public virtual TMore... {
public:
    using Injection = Platform::Di::Interfaces<Platform::Ecs::ISystem, Platform::Ecs::IReactiveSystem, TMore...>;

protected:
    explicit AReactiveSystem(std::unique_ptr<Platform::Ecs::Collector<TEntity>> collector)
        : Platform::Ecs::ReactiveSystem<TEntity>(std::move(collector)) {}
};

} // namespace Ecs
