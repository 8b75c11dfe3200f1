#pragma once

#include "platform/engine/SceneObject.h"

#include <memory>
#include <utility>

class DuderoContext;
class DuderoEntity;

namespace Dudero {

// Windows, panel builders, interface components and the scene's element system: each creates (or
// hands out again) its element entity under a parent element and returns it.
class IUiElement {
public:
    virtual ~IUiElement() = default;

    virtual DuderoEntity* BuildHierarchy(DuderoContext& context, DuderoEntity* parent) = 0;
};

// The interface component an element was built by, read as gone once it went: a scene component
// when its object is destroyed, a window or system when the token it handed out expires. An element
// never owns what built it.
class UiElementRef {
public:
    UiElementRef() = default;
    UiElementRef(Platform::Engine::Ref<IUiElement> sceneComponent) : _scene(std::move(sceneComponent)) {}
    UiElementRef(IUiElement& element, std::weak_ptr<const void> alive) : _plain(&element), _alive(std::move(alive)) {}

    IUiElement* Get() const {
        if (_plain != nullptr) return _alive.expired() ? nullptr : _plain;
        return _scene.Get();
    }
    bool IsAlive() const { return Get() != nullptr; }
    explicit operator bool() const { return IsAlive(); }
    IUiElement* operator->() const { return Get(); }

private:
    Platform::Engine::Ref<IUiElement> _scene;
    IUiElement* _plain = nullptr;
    std::weak_ptr<const void> _alive;
};

} // namespace Dudero
