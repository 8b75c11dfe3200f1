#pragma once

// How an area registers its bindable classes. Each area keeps one registry file beside its classes,
// e.g. persistence/saves/SavesRegistry.cpp:
//
//     #include "platform/di/catalog/Registration.h"
//     #include "persistence/saves/SaveEnabler.h"
//
//     void Registries::RegisterSaves(Composition::Registry& registry) {
//         registry.Add<Saves::SaveEnabler>("SaveEnabler");
//     }
//
// `registry.AddProduct<T>(name)` names a class only a factory makes (its constructor takes the
// factory's creation parameters too), and an interface panel is registered with
// `Tarvesk::Windows::AddPanel` (ui/framework/windows/panels/PanelRegistration.h).
//
// The composition finds every `<Name>Registry.cpp` under src/ and calls its `Register<Name>` once
// when it builds the game's catalog; a manifest row binds its class from then on. Registering a
// class instantiates, in the area's own translation unit, each way the container can bind it, so
// the installers hold only their rows and include no class header.

#include "platform/di/catalog/ClassCatalog.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/Installer.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Composition {

namespace Binders {

// A row visible to one consumer class only: the binding's condition (one function for every class).
inline std::function<bool(const Platform::Di::InjectContext&)> ConsumerIs(Platform::Di::TypeKey consumer) {
    return [consumer](const Platform::Di::InjectContext& c) { return c.consumer == consumer; };
}

// A row's options on the binding its class made: one function for every class. Only the copies of
// object templates are handed on (to the pool factory); only behaviours are made from templates, so
// only their binders carry the hook.
inline void Apply(Platform::Di::BindingBuilderBase& binding, const BindOptions& options, bool isBehaviour) {
    if (options.interfacesOnly) binding.InterfacesOnly();
    if (options.selfOnly) binding.SelfOnly();
    if (options.transient) binding.AsTransient();
    if (options.nonLazy) binding.NonLazy();
    if (options.into != nullptr) binding.When(ConsumerIs(options.into));
    // The hook takes the instance as a pointer to the class itself, as the binding hands it over.
    if (isBehaviour && options.onInstantiated) binding.OnInstantiatedErased(options.onInstantiated);
}

template <typename T>
inline constexpr bool IsBehaviour = std::is_base_of_v<Platform::Engine::ABehaviour, T>;

template <typename T>
void Bind(Platform::Di::Container& container, const ClassBinder&, const BindOptions& options) {
    auto binding = container.Bind<T>();
    Apply(binding, options, IsBehaviour<T>);
}

template <typename T>
void BindInstance(Platform::Di::Container& container, void* object, const BindOptions& options) {
    auto binding = container.BindInstance(*static_cast<T*>(object));
    Apply(binding, options, IsBehaviour<T>);
}

template <typename T>
void BindFromTemplate(Platform::Di::Container& container, const TemplateSource& source, const BindOptions& options) {
    auto binding = container.Bind<T>();
    Platform::Di::FromComponentInNewTemplate(binding, source.build, source.parent);
    Apply(binding, options, IsBehaviour<T>);
}

// Made at once on a new root object of its own, named after the row's class. Objects of the project
// container (the root) survive scene loads, as the project container does.
template <typename T>
void BindOnNewObject(Platform::Di::Container& container, std::string_view objectName, const BindOptions& options) {
    Platform::Engine::SceneObject& object =
        container.Resolve<Platform::Engine::SceneHost>().CreateObject(std::string(objectName));
    if (container.Parent() == nullptr) object.DontDestroyOnLoad();
    T& made = container.WithCollaborators<T>([&object](auto&&... arguments) -> T& {
        return object.AddBehaviour<T>(std::forward<decltype(arguments)>(arguments)...);
    });
    auto binding = container.BindInstance(made);
    Apply(binding, options, IsBehaviour<T>);
}

template <typename TBase>
struct FactoryShape;

template <typename TProduct, typename... TParams>
struct FactoryShape<Platform::Di::Factory<TProduct, TParams...>> {
    using Product = TProduct;
    static constexpr std::size_t ParamCount = sizeof...(TParams);
};

} // namespace Binders

// The binder of T: every way of binding T that T supports.
template <typename T>
ClassBinder MakeBinder(std::string_view name, std::string_view area) {
    static_assert(std::is_class_v<T>, "a registered class is a class");
    // A class without the line may be one only bound as an existing object (a database read at start).
    if constexpr (requires { typename T::Injection; } && !std::is_abstract_v<T>) {
        static_assert(Platform::Di::Detail::DerivesFromAll<T, Platform::Di::InterfacesOf<T>>::value,
                      "a class declares an interface in its Injection that it does not derive from");
        // A collaborator whose class is only declared here fails this too: the registry file includes
        // what the class's constructor converts from. A class only a factory makes is AddProduct's.
        static_assert(Platform::Di::Bindable<T>, "the container finds no constructor of the class it can fill");
    }
    ClassBinder binder;
    binder.name = std::string(name);
    binder.area = std::string(area);
    binder.type = Platform::Di::TypeOf<T>();
    if constexpr (Platform::Di::Detail::DerivesFromAll<T, Platform::Di::InterfacesOf<T>>::value) {
        binder.bindInstance = &Binders::BindInstance<T>;
    }
    if constexpr (Platform::Di::Bindable<T>) binder.bind = &Binders::Bind<T>;
    if constexpr (std::is_base_of_v<Platform::Engine::ABehaviour, T>) {
        binder.asBehaviour = [](void* object) -> Platform::Engine::ABehaviour* { return static_cast<T*>(object); };
        if constexpr (Platform::Di::Bindable<T>) {
            binder.bindFromTemplate = &Binders::BindFromTemplate<T>;
            binder.bindOnNewObject = &Binders::BindOnNewObject<T>;
        }
    }
    if constexpr (requires { typename T::FactoryBase; }) {
        using Shape = Binders::FactoryShape<typename T::FactoryBase>;
        binder.bindFactory = [](Platform::Di::Container& container) { container.BindFactory<T>(); };
        binder.factoryProduct = Platform::Di::TypeOf<typename Shape::Product>();
        binder.factoryParams = Shape::ParamCount;
    }
    if constexpr (requires(Platform::Di::Container & container) { T::Install(container); }) {
        binder.install = [](Platform::Di::Container& container) { T::Install(container); };
    }
    if constexpr (std::is_base_of_v<Platform::Di::IInstaller, T>) {
        binder.asInstaller = [](void* object) -> Platform::Di::IInstaller* { return static_cast<T*>(object); };
    }
    return binder;
}

// What an area's registry function is given: the catalog, and the area's name for the refusal of a
// name two areas register.
class Registry {
public:
    Registry(ClassCatalog& catalog, std::string_view area) : _catalog(catalog), _area(area) {}

    template <typename T>
    ClassBinder& Add(std::string_view name) {
        return _catalog.Add(MakeBinder<T>(name, _area));
    }

    // A class only a factory makes, with creation parameters its constructor takes besides its
    // declared collaborators: known by name (a factory row's product is checked against it), never
    // bound by a row of its own.
    template <typename T>
    ClassBinder& AddProduct(std::string_view name) {
        ClassBinder binder;
        binder.name = std::string(name);
        binder.area = std::string(_area);
        binder.type = Platform::Di::TypeOf<T>();
        return _catalog.Add(std::move(binder));
    }

    // A binder made elsewhere (a kind the area adds to it, see ui/framework/windows/panels).
    ClassBinder& Add(ClassBinder binder) {
        binder.area = std::string(_area);
        return _catalog.Add(std::move(binder));
    }

    std::string_view Area() const { return _area; }

private:
    ClassCatalog& _catalog;
    std::string_view _area;
};

} // namespace Composition
