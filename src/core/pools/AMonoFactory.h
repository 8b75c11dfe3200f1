#pragma once

#include "core/pools/APrefabPool.h"
#include "platform/di/Container.h"
#include "platform/di/Injection.h"

namespace Zelk {

// What AMonoFactory keeps.
struct AMonoFactoryNeeds {
    Platform::Di::Container& _container;
};

// Makes widgets through the scene's container (their binding makes each a new template copy) and
// puts them under the parent, keeping their local placement.
template <typename T>
class AMonoFactory : public IPrefabFactory<T>, private Platform::Di::Keeps<AMonoFactoryNeeds> {
public:
    T& Create(Platform::Engine::SceneObject* parent) override {
        T& made = _container.Resolve<T>();
        made.Owner().SetParent(parent);
        return made;
    }

protected:
    explicit AMonoFactory(const AMonoFactoryNeeds& needs) : Keeps<AMonoFactoryNeeds>(needs) {}
};

} // namespace Zelk
