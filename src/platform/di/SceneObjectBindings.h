#pragma once

#include "platform/di/Container.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace Platform::Di {

// An object template as the asset system keeps it: it builds a new copy onto the object given.
using ObjectTemplate = std::function<void(Engine::SceneObject&)>;

namespace Detail {

inline std::string ShortTypeName(std::string_view full) {
    const auto colons = full.rfind("::");
    return std::string(colons == std::string_view::npos ? full : full.substr(colons + 2));
}

template <typename T>
T* FindInHierarchy(const Engine::SceneObject& object) {
    if (T* found = object.GetBehaviour<T>()) return found;
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        if (T* found = FindInHierarchy<T>(object.Child(i))) return found;
    }
    return nullptr;
}

} // namespace Detail

// The behaviour T, made when the binding makes its instance, on a new scene object of its own named
// after the class (or `name`), its constructor given T's declared collaborators. The object goes
// into the active scene; a project-level one (a root container's) survives scene loads, as the
// container does. Needs the engine's SceneHost bound in the container or a parent.
template <typename T>
BindingBuilder<T>& FromNewSceneObject(BindingBuilder<T>& binding, std::string name = {}) {
    static_assert(std::is_base_of_v<Engine::ABehaviour, T>, "only a behaviour goes on a scene object");
    static_assert(Bindable<T>, "the class does not match its Injection declaration");
    if (name.empty()) name = Detail::ShortTypeName(TypeName<T>());
    binding.FromMethodHeldErased([name = std::move(name)](Container& owner, const InjectContext& request) {
        Engine::SceneObject& object = owner.Resolve<Engine::SceneHost>().CreateObject(name);
        if (owner.Parent() == nullptr) object.DontDestroyOnLoad();
        T& made = owner.WithCollaborators<T>(request, [&object](auto&&... arguments) -> T& {
            return object.AddBehaviour<T>(std::forward<decltype(arguments)>(arguments)...);
        });
        return BindingBuilderBase::HeldObject{static_cast<void*>(&made), object.shared_from_this()};
    });
    return binding;
}

namespace Detail {

template <typename T>
void* FindErased(const Engine::SceneObject& object) {
    return static_cast<void*>(FindInHierarchy<T>(object));
}

// The class-free part of FromComponentInNewTemplate, written once for every class.
inline void FromTemplateCopy(BindingBuilderBase& binding, std::string_view typeName, ObjectTemplate objectTemplate,
                             std::function<Engine::SceneObject*(Container&)> parent,
                             void* (*find)(const Engine::SceneObject&)) {
    if (!objectTemplate) {
        throw Exception("[Container] No template given for '" + std::string(typeName) + "'");
    }
    binding.FromMethodHeldErased([typeName, find, objectTemplate = std::move(objectTemplate),
                                  parent = std::move(parent)](Container& owner, const InjectContext&) {
        Engine::SceneObject& copy = owner.Resolve<Engine::SceneHost>().CreateObject(ShortTypeName(typeName));
        auto keeper = copy.shared_from_this();
        try {
            objectTemplate(copy);
            if (parent) {
                if (Engine::SceneObject* under = parent(owner)) copy.SetParent(under);
            }
        } catch (...) {
            copy.Destroy();
            throw;
        }
        void* found = find(copy);
        if (found == nullptr) {
            copy.Destroy();
            throw Exception("[Container] The template copy made for '" + std::string(typeName) +
                                "' has no such component, in container '" + owner.Name() + "'",
                            "Give the template the component, or bind another template");
        }
        return BindingBuilderBase::HeldObject{found, std::move(keeper)};
    });
}

} // namespace Detail

// The first T on a new copy of the template (the copy's own object, then its descendants depth
// first), the copy put under the transform that `parent` gives when the copy is made (a root of the
// active scene when it gives none). Combined with AsTransient, every consumer gets a copy of its own.
// A template without a T is a configuration error: the copy is destroyed and the request fails.
template <typename T>
BindingBuilder<T>& FromComponentInNewTemplate(BindingBuilder<T>& binding, ObjectTemplate objectTemplate,
                                              std::function<Engine::SceneObject*(Container&)> parent = {}) {
    static_assert(std::is_base_of_v<Engine::ABehaviour, T>, "only a behaviour is found on a template copy");
    Detail::FromTemplateCopy(binding, TypeName<T>(), std::move(objectTemplate), std::move(parent),
                             &Detail::FindErased<T>);
    return binding;
}

} // namespace Platform::Di
