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

// Runs the container's hooks on a new object, in binding order.
class PoolFactoryProcessor final : public IPoolFactory {
public:
    using Injection = Platform::Di::Interfaces<IPoolFactory>;

    explicit PoolFactoryProcessor(std::vector<IPoolObjectOnCreated*> list) : _list(std::move(list)) {}

    void Process(Platform::Engine::ABehaviour& component) override {
        for (IPoolObjectOnCreated* hook : _list) hook->Process(component);
    }

private:
    std::vector<IPoolObjectOnCreated*> _list;
};

} // namespace Zelk
