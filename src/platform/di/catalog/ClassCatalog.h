#pragma once

#include "platform/core/Exception.h"
#include "platform/di/InjectContext.h"
#include "platform/di/TypeName.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Platform::Di {
class Container;
class IInstaller;
} // namespace Platform::Di

namespace Platform::Engine {
class ABehaviour;
class SceneObject;
struct AssetReference;
} // namespace Platform::Engine

namespace Composition {

// The options of a manifest row, applied to the binding its class makes.
struct BindOptions {
    bool nonLazy = false;
    bool transient = false;
    bool interfacesOnly = false;
    bool selfOnly = false;
    // Visible to this consumer class only; none: visible to all.
    Platform::Di::TypeKey into = nullptr;
    // Called with every instance the binding makes, as a pointer to the class itself.
    std::function<void(const Platform::Di::InjectContext&, void*)> onInstantiated;
};

// Where a binding made from an object template takes its copies from: what builds a copy, and
// what the copy is put under (a root of the active scene when it gives none).
struct TemplateSource {
    std::function<void(Platform::Engine::SceneObject&)> build;
    std::function<Platform::Engine::SceneObject*(Platform::Di::Container&)> parent;
};

// One class as the installers bind it by its manifest name, with its type erased: the area that
// registers it instantiates, once, each way of binding the class supports (see Registration.h);
// a way it does not support stays empty, and a row asking for it fails with its file and line.
struct ClassBinder {
    using BindFn = void (*)(Platform::Di::Container&, const ClassBinder&, const BindOptions&);

    std::string name;
    std::string area;
    Platform::Di::TypeKey type = nullptr;

    // Built by the container from its declared collaborators, under its type and interfaces.
    BindFn bind = nullptr;
    // An existing object (a settings asset), not owned, under its type and interfaces.
    void (*bindInstance)(Platform::Di::Container&, void* object, const BindOptions&) = nullptr;
    // A behaviour: found on a new copy of an object template, made on a new scene object of its own.
    void (*bindFromTemplate)(Platform::Di::Container&, const TemplateSource&, const BindOptions&) = nullptr;
    void (*bindOnNewObject)(Platform::Di::Container&, std::string_view objectName, const BindOptions&) = nullptr;
    Platform::Engine::ABehaviour* (*asBehaviour)(void*) = nullptr;
    // A factory: bound under its factory base too; what it makes and how many creation parameters.
    void (*bindFactory)(Platform::Di::Container&) = nullptr;
    Platform::Di::TypeKey factoryProduct = nullptr;
    std::size_t factoryParams = 0;
    // A sub-installer: binds its own rows at the row's position.
    void (*install)(Platform::Di::Container&) = nullptr;
    // An installer held in a settings field.
    Platform::Di::IInstaller* (*asInstaller)(void*) = nullptr;
    // An interface panel builder with its view's asset reference (ui/framework/windows/panels).
    void (*bindPanel)(Platform::Di::Container&, const Platform::Engine::AssetReference&, bool isMessage) = nullptr;
};

// The classes a set of installers may bind, by manifest name. Each name is registered by one area
// only: a second registration of a name is refused, naming both areas.
class ClassCatalog {
public:
    ClassCatalog() = default;
    ClassCatalog(const ClassCatalog&) = delete;
    ClassCatalog& operator=(const ClassCatalog&) = delete;
    ClassCatalog(ClassCatalog&&) = default;
    ClassCatalog& operator=(ClassCatalog&&) = default;

    ClassBinder& Add(ClassBinder binder) {
        const auto found = _byName.find(binder.name);
        if (found != _byName.end()) {
            throw Platform::Exception("[ClassCatalog] The class name '" + binder.name + "' is registered by both '" +
                                      found->second->area + "' and '" + binder.area + "'");
        }
        ClassBinder& added = _binders.emplace_back(std::move(binder));
        _byName.emplace(added.name, &added);
        return added;
    }

    // The class registered under the name; a catalog with a fallback makes one for any name.
    const ClassBinder* Find(std::string_view name) const {
        const auto found = _byName.find(name);
        if (found != _byName.end()) return found->second;
        if (!_fallback) return nullptr;
        ClassBinder made = _fallback(name);
        made.name = std::string(name);
        ClassBinder& added = _binders.emplace_back(std::move(made));
        _byName.emplace(added.name, &added);
        return &added;
    }

    // What a row's class binds as, or nullptr while the class (or, for a row visible to one consumer,
    // that consumer's class) is not registered: a binding nothing can receive is no binding.
    Platform::Di::TypeKey BoundType(std::string_view name, std::string_view into = {}) const {
        const ClassBinder* binder = Find(name);
        if (binder == nullptr || (!into.empty() && Find(into) == nullptr)) return nullptr;
        return binder->type;
    }

    // Tests: a catalog that stands a class in for every name nothing registered.
    void SetFallback(std::function<ClassBinder(std::string_view name)> fallback) { _fallback = std::move(fallback); }

    std::size_t Size() const { return _binders.size(); }

private:
    // Binders stay where they are as the catalog grows: rows keep pointers to them.
    mutable std::deque<ClassBinder> _binders;
    mutable std::unordered_map<std::string_view, ClassBinder*> _byName;
    std::function<ClassBinder(std::string_view)> _fallback;
};

} // namespace Composition
