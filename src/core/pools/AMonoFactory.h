#pragma once

#include "core/pools/APrefabPool.h"
#include "platform/di/Container.h"

namespace Zelk {

// Makes widgets through the scene's container (their binding makes each a new template copy) and
// puts them under the parent, keeping their local placement.
template <typename T>
class AMonoFactory : public IPrefabFactory<T> {
public:
    T& Create(Platform::Engine::SceneObject* parent) override {
        T& made = _container.Resolve<T>();
        made.Owner().SetParent(parent);
        return made;
    }

protected:
    explicit AMonoFactory(Platform::Di::Container& container) : _container(container) {}

private:
    Platform::Di::Container& _container;
};

} // namespace Zelk
