#pragma once

#include "platform/di/Container.h"
#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

namespace Dudero {

// Makes a T under a parent node.
template <typename T>
class IBehaviourFactory {
public:
    virtual T& Create(Platform::Engine::SceneObject& parent) = 0;

protected:
    ~IBehaviourFactory() = default;
};

// What ABehaviourFactory keeps.
struct ABehaviourFactoryNeeds {
    Platform::Di::Container& _container;
};

// Asks the container for a T (bound so that each request makes a copy of its template) and puts T's
// object under the parent, keeping the local position, rotation and scale of the template.
template <typename T>
class ABehaviourFactory : public IBehaviourFactory<T>, private Platform::Di::Keeps<ABehaviourFactoryNeeds> {
public:
    using Keeps<ABehaviourFactoryNeeds>::Keeps;
    virtual ~ABehaviourFactory() = default;

    T& Create(Platform::Engine::SceneObject& parent) override {
        T& made = _container.Resolve<T>();
        made.Owner().SetParent(&parent);
        return made;
    }
};

} // namespace Dudero
