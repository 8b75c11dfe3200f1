#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <utility>
#include <vector>

namespace Zelk {

// A hook run on every interface object the container makes from a template (wiring buttons to
// their click sounds, say).
class IPoolObjectOnCreated {
public:
    virtual ~IPoolObjectOnCreated() = default;
    virtual void Process(Platform::Engine::ABehaviour& component) = 0;
};

class IPoolFactory {
public:
    virtual ~IPoolFactory() = default;
    virtual void Process(Platform::Engine::ABehaviour& component) = 0;
};

// What PoolFactoryProcessor keeps.
struct PoolFactoryProcessorNeeds {
    std::vector<IPoolObjectOnCreated*> _list;
};

// Runs the container's hooks on a new object, in binding order.
class PoolFactoryProcessor final : public IPoolFactory, private Platform::Di::Keeps<PoolFactoryProcessorNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IPoolFactory>;

    explicit PoolFactoryProcessor(const PoolFactoryProcessorNeeds& needs) : Keeps(needs) {}

    void Process(Platform::Engine::ABehaviour& component) override {
        for (IPoolObjectOnCreated* hook : _list) hook->Process(component);
    }
};

} // namespace Zelk
