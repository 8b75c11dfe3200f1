#pragma once

#include "platform/di/Injection.h"
#include "platform/engine/SceneObject.h"

#include <vector>

namespace Ecs::Views {

// Puts a new scene object under its parent.
class IParentProvider {
public:
    virtual ~IParentProvider() = default;
    virtual void SetParent(Platform::Engine::SceneObject& children) = 0;
};

// Chooses, once, the default parent among the transforms bound in the container (the first that
// carries DefaultParentBehaviour); the others are the named parents a template may ask for.
class ParentProvider final : public IParentProvider {
public:
    using Injection = Platform::Di::Interfaces<IParentProvider>;

    explicit ParentProvider(std::vector<Platform::Engine::SceneObject*> parents);

    // Under the named parent its ReparentBehaviour asks for (exact name, first in list order), else
    // under the default parent, else at the top of the scene; the local placement is kept.
    void SetParent(Platform::Engine::SceneObject& children) override;

    Platform::Engine::SceneObject* Default() const { return _default.Get(); }

private:
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> _parents;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _default;
};

} // namespace Ecs::Views
