#pragma once

#include "platform/engine/SceneObject.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <string_view>

// What the view templates built in code share: handles to the parts they make, and children with
// a rectangle of their own.
namespace Platform::Ui::TemplateParts {

// The handle of a behaviour that reads as gone once its object is destroyed.
template <typename T>
Engine::Ref<T> RefTo(T& behaviour) {
    return behaviour.Owner().GetBehaviourRefTo(behaviour);
}

// A new last child of the parent with a rectangle, handed back as that rectangle (its object is
// its Owner()), so a template keeps a handle to it without looking it up again.
inline RectTransform& ChildRect(Engine::SceneObject& parent, std::string_view name) {
    return parent.CreateChild(std::string(name)).AddBehaviour<RectTransform>();
}

// A new last child of the parent with a rectangle.
inline Engine::SceneObject& Child(Engine::SceneObject& parent, std::string_view name) {
    Engine::SceneObject& child = parent.CreateChild(std::string(name));
    child.AddBehaviour<RectTransform>();
    return child;
}

// A new last child whose rectangle spans the parent's from min to max (fractions of its size), with
// no size of its own beyond them.
inline Engine::SceneObject& AnchoredChild(Engine::SceneObject& parent, std::string_view name, Vector2 min,
                                          Vector2 max) {
    Engine::SceneObject& child = Child(parent, name);
    auto& rect = *child.GetBehaviour<RectTransform>();
    rect.AnchorMin(min);
    rect.AnchorMax(max);
    rect.SizeDelta({0.0f, 0.0f});
    return child;
}

// A child with a rectangle and a T on it.
template <typename T>
T& Part(Engine::SceneObject& parent, std::string_view name) {
    return Child(parent, name).AddBehaviour<T>();
}

} // namespace Platform::Ui::TemplateParts
