#pragma once

// The statements generated installers are made of: one call per manifest row. A row whose class
// does not exist in the catalog compiles to nothing; a row whose class exists binds it, and the
// container's own checks (Platform::Di::Bindable) stop the build when the class is not bindable.

#include "composition/ASettingsAssetInstaller.h"
#include "composition/ISubInstaller.h"
#include "composition/ObjectTemplateAsset.h"
#include "composition/catalog/Installable.h"

#include "platform/di/Container.h"
#include "platform/di/Factory.h"
#include "platform/di/SceneObjectBindings.h"
#include "platform/engine/Application.h"
#include "platform/engine/AssetReference.h"
#include "platform/engine/SceneHost.h"
#include "platform/engine/SceneObject.h"
#include "startup/pools/PoolFactoryProcessor.h"
#include "ui/framework/simpleui/UiBindExtensions.h"
#include "ui/framework/windows/panels/UiInjectionExtensions.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace Composition::Rows {

// A build condition: the row binds only in debug builds, or only in release builds, as the
// application reports them.
enum class EBuild : std::uint8_t { Any, Debug, Release };

struct Options {
    bool nonLazy = false;
    bool transient = false;
    bool interfacesOnly = false;
    bool selfOnly = false;
    bool newObject = false;
    EBuild build = EBuild::Any;
};

// Whether a row binds: its class exists and, for a row visible to one consumer only, so does the
// consumer (a binding nothing can receive is no binding).
template <typename TCatalog, FixedName Name, FixedName Into = "">
inline constexpr bool Binds = Exists<TCatalog, Name> && (Into.Empty() || Exists<TCatalog, Into>);

template <typename TCatalog, FixedName Name, FixedName Into = "">
Platform::Di::TypeKey BoundType() {
    if constexpr (Binds<TCatalog, Name, Into>) {
        return TypeOfRow<TCatalog, Name>();
    } else {
        return nullptr;
    }
}

namespace Detail {

inline bool InBuild(Platform::Di::Container& container, EBuild build) {
    if (build == EBuild::Any) return true;
    const bool debug = container.Resolve<Platform::Engine::IApplication>().IsDebugBuild();
    return debug == (build == EBuild::Debug);
}

template <typename TCatalog, FixedName Into, Options O, typename T>
void Apply(Platform::Di::BindingBuilder<T>& binding) {
    if constexpr (O.interfacesOnly) binding.InterfacesOnly();
    if constexpr (O.selfOnly) binding.SelfOnly();
    if constexpr (O.transient) binding.AsTransient();
    if constexpr (O.nonLazy) binding.NonLazy();
    if constexpr (!Into.Empty()) binding.template WhenInjectedInto<ClassOf<TCatalog, Into>>();
}

template <typename TParam>
decltype(auto) Collaborator(Platform::Di::Container& container) {
    using Wanted = std::remove_cvref_t<TParam>;
    if constexpr (Platform::Di::Detail::IsListOfPointers<Wanted>::value) {
        return container.ResolveAll<typename Platform::Di::Detail::IsListOfPointers<Wanted>::Element>();
    } else if constexpr (std::is_same_v<Wanted, Platform::Di::Container>) {
        return static_cast<Platform::Di::Container&>(container);
    } else if constexpr (std::is_same_v<Wanted, Platform::Di::SignalBus>) {
        return static_cast<Platform::Di::SignalBus&>(container.Bus());
    } else {
        return static_cast<Wanted&>(container.Resolve<Wanted>());
    }
}

// A behaviour made at once on a new root object of its own, named after the row's class. Objects
// of the project container (the root) survive scene loads, as the project container does.
template <typename T, typename... TParams>
T& OnNewSceneObject(Platform::Di::Container& container, std::string_view name, Platform::Di::Injection<TParams...>) {
    static_assert(std::is_base_of_v<Platform::Engine::ABehaviour, T>,
                  "a row made on a new scene object is a behaviour");
    Platform::Engine::SceneObject& object =
        container.Resolve<Platform::Engine::SceneHost>().CreateObject(std::string(name));
    if (container.Parent() == nullptr) object.DontDestroyOnLoad();
    return object.AddBehaviour<T>(Collaborator<TParams>(container)...);
}

template <typename TBase>
struct FactoryShape;

template <typename TProduct, typename... TParams>
struct FactoryShape<Platform::Di::Factory<TProduct, TParams...>> {
    using Product = TProduct;
    static constexpr std::size_t ParamCount = sizeof...(TParams);
};

} // namespace Detail

// A single instance (or transient) under its own type and its interfaces.
template <typename TCatalog, FixedName Name, Options O = Options{}, FixedName Into = "">
void Bind(Platform::Di::Container& container) {
    if constexpr (Binds<TCatalog, Name, Into>) {
        using T = ClassOf<TCatalog, Name>;
        if (!Detail::InBuild(container, O.build)) return;
        if constexpr (O.newObject) {
            static_assert(Platform::Di::Bindable<T>, "the class does not match its Injection declaration");
            T& made = Detail::OnNewSceneObject<T>(container, Name.View(),
                                                  typename Platform::Di::Detail::InjectionOf<T>::Params{});
            auto binding = container.BindInstance(made);
            Detail::Apply<TCatalog, Into, O>(binding);
        } else {
            auto binding = container.Bind<T>();
            Detail::Apply<TCatalog, Into, O>(binding);
        }
    }
}

// A factory of its product with 0 to 2 creation parameters, one shared instance.
template <typename TCatalog, FixedName Name, FixedName Product, std::size_t ParamCount>
void BindFactory(Platform::Di::Container& container) {
    if constexpr (Exists<TCatalog, Name>) {
        using F = ClassOf<TCatalog, Name>;
        static_assert(
            requires { typename F::FactoryBase; }, "a factory row names a class derived from Platform::Di::Factory");
        using Shape = Detail::FactoryShape<typename F::FactoryBase>;
        static_assert(Shape::ParamCount == ParamCount,
                      "the factory takes another number of creation parameters than its row");
        if constexpr (Exists<TCatalog, Product>) {
            static_assert(std::is_same_v<typename Shape::Product, ClassOf<TCatalog, Product>>,
                          "the factory makes another product than its row names");
        }
        container.BindFactory<F>();
    }
}

// A sub-installer's bindings, landing at this position.
template <typename TCatalog, FixedName Name>
void InstallSub(Platform::Di::Container& container) {
    if constexpr (Exists<TCatalog, Name>) {
        using S = ClassOf<TCatalog, Name>;
        static_assert(std::is_base_of_v<Zelk::InstallerGenerator::ISubInstaller, S>,
                      "a sub-installer row names a class that implements ISubInstaller");
        S::Install(container);
    }
}

// What the field of a panel row holds, and of a template, single template or overlay row.
using PanelField = Platform::Engine::AssetReference;
using TemplateField = ObjectTemplateAsset;

// A settings asset's field: declared when its class exists. It holds THeld (by default the class).
template <typename TCatalog, FixedName Name, typename THeld = void>
void DeclareField(std::vector<ASettingsAssetInstaller::Field>& fields, std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        if constexpr (std::is_void_v<THeld>) {
            fields.push_back({field, TypeOfRow<TCatalog, Name>(), nullptr});
        } else {
            fields.push_back({field, Platform::Di::TypeOf<THeld>(), nullptr});
        }
    }
}

// The asset a field holds, as an existing instance (the installer keeps it).
template <typename TCatalog, FixedName Name, Options O = Options{}>
void BindAsset(Platform::Di::Container& container, ASettingsAssetInstaller& installer, std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        using T = ClassOf<TCatalog, Name>;
        auto binding = container.BindInstance(installer.AssetOf<T>(field));
        Detail::Apply<TCatalog, "", O>(binding);
    }
}

// An interface panel: its builder under its class and interfaces, its view loaded once from the
// field's reference under the message canvas or the interface canvas.
template <typename TCatalog, FixedName Name, bool IsMessage>
void BindPanel(Platform::Di::Container& container, ASettingsAssetInstaller& installer, std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        Tarvesk::Windows::UiInjectionExtensions::BindUiViewReference<ClassOf<TCatalog, Name>>(
            container, installer.AssetOf<PanelField>(field), IsMessage);
    }
}

// A widget: a new copy of the template at every injection. With the callback, each copy goes to the
// pool factory of the container this row bound into (resolved anew every time, so the factory
// bound after the installer ran serves too); without one, nothing else sees it.
template <typename TCatalog, FixedName Name, bool WithCallback>
void BindTemplate(Platform::Di::Container& container, ASettingsAssetInstaller& installer, std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        using T = ClassOf<TCatalog, Name>;
        auto binding = container.Bind<T>();
        Platform::Di::FromComponentInNewTemplate(binding, installer.AssetOf<TemplateField>(field).Build);
        binding.AsTransient();
        if constexpr (WithCallback) {
            binding.OnInstantiated([&container](const Platform::Di::InjectContext&, T& made) {
                container.Resolve<Zelk::IPoolFactory>().Process(made);
            });
        }
    }
}

// One copy of the template, made on first resolve and shared.
template <typename TCatalog, FixedName Name>
void BindSingleTemplate(Platform::Di::Container& container, ASettingsAssetInstaller& installer,
                        std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        auto binding = container.Bind<ClassOf<TCatalog, Name>>();
        Platform::Di::FromComponentInNewTemplate(binding, installer.AssetOf<TemplateField>(field).Build);
    }
}

// An overlay: the template is deactivated now, and its one shared copy starts inactive under the
// interface canvas.
template <typename TCatalog, FixedName Name>
void BindOverlay(Platform::Di::Container& container, ASettingsAssetInstaller& installer, std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        TemplateField& overlay = installer.AssetOf<TemplateField>(field);
        overlay.Active = false;
        Imra::SimpleUi::UiBindExtensions::BindUi<ClassOf<TCatalog, Name>>(container, overlay.Build);
    }
}

// The installer a field holds, adding its own bindings at this position.
template <typename TCatalog, FixedName Name>
void InstallAsset(Platform::Di::Container& container, ASettingsAssetInstaller& installer, std::string_view field) {
    if constexpr (Exists<TCatalog, Name>) {
        using S = ClassOf<TCatalog, Name>;
        static_assert(std::is_base_of_v<Platform::Di::IInstaller, S>, "a sub-installer field holds an installer");
        installer.AssetOf<S>(field).InstallBindings(container);
    }
}

} // namespace Composition::Rows
