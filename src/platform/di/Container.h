#pragma once

#include "platform/core/Exception.h"
#include "platform/di/Binding.h"
#include "platform/di/InjectContext.h"
#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"
#include "platform/di/SignalBus.h"
#include "platform/di/TypeName.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Platform::Di {

class IInstaller;
template <typename T>
class BindingBuilder;

namespace Detail {

// An extra argument of Instantiate for the length of the call: a non-const lvalue is passed on as
// the caller's own object (a product may keep a reference to it); a temporary or a const value is
// held as a copy.
template <typename TArg>
struct HeldArgument {
    explicit HeldArgument(TArg&& argument) : value(std::forward<TArg>(argument)) {}
    std::remove_cvref_t<TArg>& Get() { return value; }
    std::remove_cvref_t<TArg> value;
};

template <typename TArg>
requires(!std::is_const_v<TArg>) struct HeldArgument<TArg&> {
    explicit HeldArgument(TArg& argument) : reference(argument) {}
    TArg& Get() { return reference; }
    TArg& reference;
};

} // namespace Detail

// The injection container. The project container lives for the whole run; each loaded scene gets a
// child, owned by its parent, so no child outlives the services it was built from.
//
// Binding order is run order: list resolution and the kernel walk bindings in the order they were
// made, installers and sub-installers included. Single resolution looks here first and then in the
// parents (local bindings shadow the parent's); list resolution never leaves this container.
class Container {
public:
    explicit Container(std::string name);
    ~Container();
    Container(const Container&) = delete;
    Container& operator=(const Container&) = delete;

    const std::string& Name() const { return _name; }
    Container* Parent() const { return _parent; }

    // A child container, e.g. for a scene; it lives until DestroyChild or until this container goes.
    Container& CreateChild(std::string name);
    // Disposes and destroys the child (a scene unload).
    void DestroyChild(Container& child);

    // Runs the installer now, so its bindings land at this position of the binding order.
    void Install(IInstaller& installer);
    // The same, and keeps the installer alive as long as the container (settings bind themselves).
    void Install(std::shared_ptr<IInstaller> installer);
    template <typename TInstaller, typename... TArgs>
    void Install(TArgs&&... args) {
        Install(std::static_pointer_cast<IInstaller>(std::make_shared<TInstaller>(std::forward<TArgs>(args)...)));
    }

    // A single instance of T under its own type and its declared interfaces, created on first use.
    template <typename T>
    BindingBuilder<T> Bind();

    // An existing object, not owned, under its own type and its declared interfaces.
    template <typename T>
    BindingBuilder<T> BindInstance(T& instance);

    // A factory (a Factory<TProduct, TParams...> or a class derived from one) as one shared
    // instance under its own type and its factory base.
    template <typename TFactory>
    BindingBuilder<TFactory> BindFactory();

    // Closes the bindings and creates the non-lazy instances in binding order (their collaborators
    // first). Call after every installer ran and before the kernel's Initialize.
    void Build();
    bool IsBuilt() const { return _built; }

    // The one instance bound under T here or, if none is here, in the nearest parent that has one.
    template <typename T>
    T& Resolve() {
        InjectContext request{*this, TypeOf<T>()};
        return *static_cast<T*>(ResolveSingle(request));
    }

    // The same, or null when neither this container nor a parent binds T: for a collaborator a
    // container may lack. Two bindings, or an instance that can't be built, throw as in Resolve.
    template <typename T>
    T* TryResolve() {
        InjectContext request{*this, TypeOf<T>()};
        return static_cast<T*>(TryResolveSingle(request));
    }

    // The same, as a TConsumer would receive it: bindings made for that consumer only count too.
    template <typename T, typename TConsumer>
    T& ResolveFor() {
        InjectContext request{*this, TypeOf<T>(), TypeOf<TConsumer>()};
        return *static_cast<T*>(ResolveSingle(request));
    }

    // Every instance bound under T in this container, in binding order; empty when none.
    template <typename T>
    std::vector<T*> ResolveAll() {
        InjectContext request{*this, TypeOf<T>()};
        return ResolveLocal<T>(request);
    }

    // A new T, not bound and not owned, with its collaborators from this container and the given
    // extra arguments matched by type to constructor parameters.
    template <typename T, typename... TArgs>
    std::unique_ptr<T> Instantiate(TArgs&&... args) {
        CheckBindable<T, std::remove_cvref_t<TArgs>...>();
        CheckExtras<std::remove_cvref_t<TArgs>...>();
        std::tuple<Detail::HeldArgument<TArgs>...> held(Detail::HeldArgument<TArgs>(std::forward<TArgs>(args))...);
        auto extras = std::apply([](auto&... h) { return std::tuple<decltype(h.Get())...>(h.Get()...); }, held);
        InjectContext request{*this, TypeOf<T>()};
        return std::unique_ptr<T>(Construct<T>(request, extras));
    }

    // Calls make with one argument per parameter of T's constructor, each converting to what the
    // parameter takes (resolved here as for building T, or one of the extra arguments, matched by
    // type); for objects the container does not construct itself (behaviours on scene objects).
    // make passes them on to T's constructor.
    template <typename T, typename F, typename... TArgs>
    requires(!std::is_same_v<std::remove_cvref_t<F>, InjectContext>) decltype(auto)
        WithCollaborators(F&& make, TArgs&&... args) {
        InjectContext request{*this, TypeOf<T>()};
        return WithCollaborators<T>(request, std::forward<F>(make), std::forward<TArgs>(args)...);
    }
    template <typename T, typename F, typename... TArgs>
    decltype(auto) WithCollaborators(const InjectContext& request, F&& make, TArgs&&... args) {
        CheckBindable<T, std::remove_cvref_t<TArgs>...>();
        CheckExtras<std::remove_cvref_t<TArgs>...>();
        std::tuple<Detail::HeldArgument<TArgs>...> held(Detail::HeldArgument<TArgs>(std::forward<TArgs>(args))...);
        auto extras = std::apply([](auto&... h) { return std::tuple<decltype(h.Get())...>(h.Get()...); }, held);
        Parameters<T, decltype(extras)> from{*this, request, extras};
        return CallWith<T>(from, make,
                           std::make_index_sequence<Detail::ParameterCountWith<T, decltype(extras)>::value>{});
    }

    SignalBus& Bus() { return _bus; }
    Platform::Di::Kernel& Kernel() { return _kernel; }

    std::size_t BindingCount() const { return _bindings.size(); }
    // One line per binding, in binding order: contracts, class, lifetime.
    std::string DumpBindings() const;

private:
    template <typename T>
    friend class BindingBuilder;
    friend class BindingBuilderBase;
    friend class Platform::Di::Kernel;

    Container(std::string name, Container* parent);

    template <typename T, typename... TExtras>
    static constexpr void CheckBindable() {
        static_assert(std::is_class_v<T> && !std::is_abstract_v<T>, "only concrete classes can be built");
        static_assert(Detail::DerivesFromAll<T, InterfacesOf<T>>::value,
                      "a class declares an interface in its Injection that it does not derive from");
        static_assert(Detail::ParameterCount<T, TExtras...>() != Detail::NoConstructor,
                      "the container finds no constructor of the class it can fill: one with at most 16 "
                      "parameters, each a reference, a value, a std::vector<T*> list or the aggregate it keeps, "
                      "and none of the class itself");
    }

    template <typename... TExtras>
    static constexpr void CheckExtras() {
        static_assert(((Detail::CountOf<TExtras, TExtras...> == 1) && ...),
                      "extra arguments are matched by type, so each type may be given once");
    }

    // What the parameters of one construction are taken from: the consumer's request, its extra
    // arguments and which of them a parameter took.
    template <typename TConsumer, typename TExtras>
    struct Parameters {
        Container& container;
        const InjectContext& request;
        TExtras& extras;
        unsigned taken = 0;
    };

    // One constructor parameter of TConsumer: converts to what the parameter takes, in the
    // container, when the constructor is called.
    template <typename TConsumer, typename TExtras>
    struct Parameter {
        Parameters<TConsumer, TExtras>* from;

        template <typename U>
        requires(!Detail::RefusedWith<U, TConsumer, TExtras>::value && !Detail::ByValue<U, TConsumer>)
        operator U&() const {
            return from->container.template Reference<U>(*from);
        }
        template <typename U>
        requires Detail::ByValue<U, TConsumer>
        operator U() const { return from->container.template Value<std::remove_cv_t<U>>(*from); }
    };

    template <typename TWanted, typename TTuple>
    struct ExtraIndex;
    template <typename TWanted, typename... TRefs>
    struct ExtraIndex<TWanted, std::tuple<TRefs...>> {
        static constexpr std::size_t Find() {
            constexpr bool matches[] = {std::is_same_v<TWanted&, TRefs>..., false};
            for (std::size_t i = 0; i < sizeof...(TRefs); ++i) {
                if (matches[i]) return i;
            }
            return sizeof...(TRefs);
        }
        static constexpr std::size_t value = Find();
        static constexpr bool found = value < sizeof...(TRefs);
    };

    template <typename U, typename TConsumer, typename TExtras>
    U& Reference(Parameters<TConsumer, TExtras>& from) {
        using Wanted = std::remove_cv_t<U>;
        using Extra = ExtraIndex<Wanted, TExtras>;
        if constexpr (Extra::found) {
            from.taken |= 1U << Extra::value;
            return std::get<Extra::value>(from.extras);
        } else if constexpr (std::is_same_v<Wanted, Container>) {
            return *this;
        } else if constexpr (std::is_same_v<Wanted, SignalBus>) {
            return _bus;
        } else {
            static_assert(!std::is_pointer_v<Wanted>, "take a collaborator by reference, a list as std::vector<T*>");
            InjectContext context{*this, TypeOf<Wanted>(), TypeOf<TConsumer>(), &from.request};
            return *static_cast<Wanted*>(ResolveSingle(context));
        }
    }

    template <typename U, typename TConsumer, typename TExtras>
    U Value(Parameters<TConsumer, TExtras>& from) {
        using Extra = ExtraIndex<U, TExtras>;
        if constexpr (Extra::found) {
            from.taken |= 1U << Extra::value;
            return std::get<Extra::value>(from.extras);
        } else if constexpr (Detail::IsFrom<U>::value) {
            using Binding = typename Detail::IsFrom<U>::Binding;
            using Interface = typename Detail::IsFrom<U>::Interface;
            static_assert(std::is_base_of_v<Interface, Binding>,
                          "the class named in Di::From is not of that interface");
            return U{static_cast<Interface&>(Reference<Binding>(from))};
        } else if constexpr (Detail::IsListOfPointers<U>::value) {
            using Element = typename Detail::IsListOfPointers<U>::Element;
            InjectContext context{*this, TypeOf<Element>(), TypeOf<TConsumer>(), &from.request};
            return ResolveLocal<Element>(context);
        } else {
            return Fill<U>(from, std::make_index_sequence<Detail::MemberCount<U, TConsumer>>{});
        }
    }

    template <typename U, typename TConsumer, typename TExtras, std::size_t... I>
    U Fill(Parameters<TConsumer, TExtras>& from, std::index_sequence<I...>) {
        // Braced initialisation evaluates left to right: members are resolved in declared order.
        return U{(static_cast<void>(I), Parameter<TConsumer, TExtras>{&from})...};
    }

    // An extra argument no parameter took is a mistake of the caller's, not a default.
    template <typename TConsumer, typename TExtras>
    static void CheckTaken(const Parameters<TConsumer, TExtras>& from) {
        constexpr std::size_t count = std::tuple_size_v<TExtras>;
        if constexpr (count > 0) {
            if (from.taken != (1U << count) - 1) {
                throw Exception("[Container] '" + std::string(TypeName<TConsumer>()) +
                                "' was given an extra argument that none of its constructor's parameters takes, "
                                "in container '" +
                                from.container.Name() + "'");
            }
        }
    }

    template <typename T, typename TInterfaces>
    struct InterfaceSpecs;
    template <typename T, typename... TInterfaces>
    struct InterfaceSpecs<T, Interfaces<TInterfaces...>> {
        static void AddTo(Detail::Binding& binding) {
            (binding.interfaces.push_back({TypeOf<TInterfaces>(), &Detail::CastTo<T, TInterfaces>}), ...);
        }
    };

    template <typename T>
    Detail::Binding& NewBinding(ELifetime lifetime) {
        Detail::Binding& binding = AddBinding(TypeOf<T>(), lifetime);
        binding.self = {TypeOf<T>(), &Detail::CastTo<T, T>};
        InterfaceSpecs<T, InterfacesOf<T>>::AddTo(binding);
        RegisterContracts(binding);
        return binding;
    }

    Detail::Binding& AddBinding(TypeKey concrete, ELifetime lifetime);
    void RegisterContracts(Detail::Binding& binding);
    void CheckOpen() const;

    void* ResolveSingle(const InjectContext& request);
    void* TryResolveSingle(const InjectContext& request);
    void* Provide(Detail::Binding& binding, const InjectContext& request);
    const std::vector<Detail::ContractEntry>* EntriesOf(TypeKey contract) const;
    static bool Accepts(const Detail::ContractEntry& entry, const InjectContext& request);

    template <typename T>
    std::vector<T*> ResolveLocal(const InjectContext& request) {
        std::vector<T*> result;
        // Indexed and re-read: building an instance may add bindings while the container is open.
        for (std::size_t i = 0;; ++i) {
            const auto* entries = EntriesOf(request.contract);
            if (entries == nullptr || i >= entries->size()) break;
            Detail::ContractEntry entry = (*entries)[i];
            if (!Accepts(entry, request)) continue;
            result.push_back(static_cast<T*>(entry.cast(Provide(*entry.binding, request))));
        }
        return result;
    }

    // Instances this container has created (or holds) under T, in binding order.
    template <typename T>
    std::vector<T*> ExistingLocal() const {
        std::vector<T*> result;
        if (const auto* entries = EntriesOf(TypeOf<T>())) {
            for (const Detail::ContractEntry& entry : *entries) {
                if (entry.binding->instance != nullptr)
                    result.push_back(static_cast<T*>(entry.cast(entry.binding->instance)));
                for (void* object : entry.binding->transients) result.push_back(static_cast<T*>(entry.cast(object)));
            }
        }
        return result;
    }

    template <typename T>
    static void* CreateNew(Container& owner, const InjectContext& request) {
        std::tuple<> none;
        return owner.Construct<T>(request, none);
    }

    template <typename T, typename TExtras>
    T* Construct(const InjectContext& request, TExtras& extras) {
        Parameters<T, TExtras> from{*this, request, extras};
        // Without extra arguments nothing is checked after the constructor: no guard to instantiate.
        if constexpr (std::tuple_size_v<TExtras> == 0) {
            return ConstructFrom<T>(from, std::make_index_sequence<Detail::ParameterCountWith<T, TExtras>::value>{});
        } else {
            std::unique_ptr<T> made(
                ConstructFrom<T>(from, std::make_index_sequence<Detail::ParameterCountWith<T, TExtras>::value>{}));
            CheckTaken(from);
            return made.release();
        }
    }

    template <typename T, typename TExtras, std::size_t... I>
    T* ConstructFrom(Parameters<T, TExtras>& from, std::index_sequence<I...> order) {
        if constexpr (Detail::NamesParameters<T>) {
            return ConstructNamed<T>(from, Detail::NamedParameters<T>{});
        } else {
            static_cast<void>(order);
            // Braced initialisation evaluates left to right: collaborators are made in declared order.
            return new T{(static_cast<void>(I), Parameter<T, TExtras>{&from})...};
        }
    }

    template <typename T, typename TExtras, typename... TParams>
    T* ConstructNamed(Parameters<T, TExtras>& from, Injection<TParams...>) {
        return new T{static_cast<TParams>(Parameter<T, TExtras>{&from})...};
    }

    template <typename T, typename TExtras, typename F, std::size_t... I>
    decltype(auto) CallWith(Parameters<T, TExtras>& from, F& make, std::index_sequence<I...> order) {
        if constexpr (Detail::NamesParameters<T>) {
            static_cast<void>(order);
            return CallNamed<T>(from, make, Detail::NamedParameters<T>{});
        } else if constexpr (std::is_void_v<decltype(make((static_cast<void>(I), Parameter<T, TExtras>{&from})...))>) {
            make((static_cast<void>(I), Parameter<T, TExtras>{&from})...);
            CheckTaken(from);
        } else {
            decltype(auto) made = make((static_cast<void>(I), Parameter<T, TExtras>{&from})...);
            CheckTaken(from);
            return made;
        }
    }

    template <typename T, typename TExtras, typename F, typename... TParams>
    decltype(auto) CallNamed(Parameters<T, TExtras>& from, F& make, Injection<TParams...>) {
        // Braced initialisation evaluates left to right, as for construction.
        std::tuple<TParams...> arguments{static_cast<TParams>(Parameter<T, TExtras>{&from})...};
        CheckTaken(from);
        return std::apply(make, arguments);
    }

    std::string _name;
    Container* _parent;
    SignalBus _bus;
    Platform::Di::Kernel _kernel;
    bool _built = false;
    std::vector<std::unique_ptr<Detail::Binding>> _bindings;
    std::unordered_map<TypeKey, std::vector<Detail::ContractEntry>> _contracts;
    std::vector<std::pair<void*, Detail::DestroyFn>> _owned; // in creation order
    std::vector<std::unique_ptr<Container>> _children;
    std::vector<std::shared_ptr<IInstaller>> _installers;
    // What keeps objects owned elsewhere (behaviours of scene objects) valid while handed out.
    std::vector<std::shared_ptr<const void>> _keepers;
};

// What one binding statement may set that does not depend on the bound class; each applies at once.
// Written once for every class (a registry binds hundreds), BindingBuilder<T> adds the typed parts.
class BindingBuilderBase {
public:
    BindingBuilderBase(Container& container, Detail::Binding& binding) : _container(container), _binding(binding) {}

    // Under the declared interfaces, not under the class itself.
    void InterfacesOnly();
    // Under the class itself, not under its interfaces.
    void SelfOnly();
    // Created when the container is built, in binding order.
    void NonLazy();
    // A new instance for every consumer (every resolution).
    void AsTransient();
    // The binding answers only the requests the condition accepts.
    void When(std::function<bool(const InjectContext&)> condition);
    // Called on every instance this binding creates, right after it is made, with the instance as a
    // pointer to the bound class.
    void OnInstantiatedErased(std::function<void(const InjectContext&, void*)> hook);

    // An object the binding's method made but something else owns, as a pointer to the bound class,
    // and what keeps it alive while the container hands it out.
    struct HeldObject {
        void* object = nullptr;
        std::shared_ptr<const void> keeper;
    };
    void FromMethodHeldErased(std::function<HeldObject(Container& owner, const InjectContext&)> method);

protected:
    void Cover(bool underSelf, bool underInterfaces);
    void RequireCreated(const char* option);

    Container& _container;
    Detail::Binding& _binding;
};

// Options of one binding statement; each applies at once.
template <typename T>
class BindingBuilder : public BindingBuilderBase {
public:
    BindingBuilder(Container& container, Detail::Binding& binding) : BindingBuilderBase(container, binding) {}

    // Under the declared interfaces, not under T itself.
    BindingBuilder& InterfacesOnly() {
        BindingBuilderBase::InterfacesOnly();
        return *this;
    }

    // Also under TInterface, a base of T that T's own declaration does not list (a class of
    // another area that declares no interfaces).
    template <typename TInterface>
    BindingBuilder& As() {
        static_assert(std::is_base_of_v<TInterface, T>, "a class is bound only under one of its bases");
        _container.CheckOpen();
        for (const Detail::ContractSpec& contract : _binding.interfaces) {
            if (contract.type == TypeOf<TInterface>()) return *this;
        }
        _binding.interfaces.push_back({TypeOf<TInterface>(), &Detail::CastTo<T, TInterface>});
        _container.RegisterContracts(_binding);
        return *this;
    }

    // Under T itself, not under its interfaces.
    BindingBuilder& SelfOnly() {
        BindingBuilderBase::SelfOnly();
        return *this;
    }

    // Created when the container is built, in binding order.
    BindingBuilder& NonLazy() {
        BindingBuilderBase::NonLazy();
        return *this;
    }

    // A new instance for every consumer (every resolution).
    BindingBuilder& AsTransient() {
        BindingBuilderBase::AsTransient();
        return *this;
    }

    // Extra constructor arguments, matched by type; kept by the binding for every instance it makes.
    template <typename... TArgs>
    BindingBuilder& WithArguments(TArgs&&... args) {
        Container::CheckExtras<std::remove_cvref_t<TArgs>...>();
        RequireCreated("WithArguments");
        _binding.hasExtras = true;
        _binding.create = [stored = std::tuple<std::remove_cvref_t<TArgs>...>(std::forward<TArgs>(args)...)](
                              Container& owner, const InjectContext& request) mutable -> void* {
            auto extras = std::apply([](auto&... a) { return std::tuple<decltype(a)...>(a...); }, stored);
            return owner.Construct<T>(request, extras);
        };
        return *this;
    }

    // The binding answers only the requests the condition accepts.
    BindingBuilder& When(std::function<bool(const InjectContext&)> condition) {
        BindingBuilderBase::When(std::move(condition));
        return *this;
    }

    // Only consumers of class TConsumer receive it; any other request does not see the binding.
    template <typename TConsumer>
    BindingBuilder& WhenInjectedInto() {
        return When([consumer = TypeOf<TConsumer>()](const InjectContext& c) { return c.consumer == consumer; });
    }

    // Called on every instance this binding creates, right after it is made.
    BindingBuilder& OnInstantiated(std::function<void(const InjectContext&, T&)> hook) {
        OnInstantiatedErased(
            [hook = std::move(hook)](const InjectContext& c, void* object) { hook(c, *static_cast<T*>(object)); });
        return *this;
    }

    // Made by the given method instead of the constructor (the way for kinds such as objects made
    // from templates); the container owns what it returns.
    BindingBuilder& FromMethod(std::function<std::unique_ptr<T>(const InjectContext&)> method) {
        RequireCreated("FromMethod");
        _binding.create = [method = std::move(method)](Container& owner, const InjectContext& request) -> void* {
            std::unique_ptr<T> made = method(request);
            if (!made) {
                throw Exception("[Container] The method bound for '" + std::string(TypeName<T>()) +
                                "' returned nothing, in container '" + owner.Name() + "'");
            }
            return made.release();
        };
        return *this;
    }

    // Made by the method but owned elsewhere (a scene object owns its behaviours): the method also
    // returns what keeps the object alive, which the container holds until it goes, so what it
    // handed out never dangles, even once the engine destroyed the object.
    struct Held {
        T* object = nullptr;
        std::shared_ptr<const void> keeper;
    };
    BindingBuilder& FromMethodHeld(std::function<Held(Container& owner, const InjectContext&)> method) {
        FromMethodHeldErased([method = std::move(method)](Container& owner, const InjectContext& request) {
            Held held = method(owner, request);
            return HeldObject{static_cast<void*>(held.object), std::move(held.keeper)};
        });
        return *this;
    }
};

template <typename T>
BindingBuilder<T> Container::Bind() {
    CheckBindable<T>();
    CheckOpen();
    Detail::Binding& binding = NewBinding<T>(ELifetime::Single);
    // A plain function, not a lambda: every class's binding shares one std::function handler.
    binding.create = &Container::CreateNew<T>;
    binding.destroy = &Detail::Destroy<T>;
    return BindingBuilder<T>(*this, binding);
}

template <typename T>
BindingBuilder<T> Container::BindInstance(T& instance) {
    static_assert(Detail::DerivesFromAll<T, InterfacesOf<T>>::value,
                  "a class declares an interface in its Injection that it does not derive from");
    CheckOpen();
    Detail::Binding& binding = NewBinding<T>(ELifetime::Instance);
    binding.instance = static_cast<void*>(&instance);
    return BindingBuilder<T>(*this, binding);
}

template <typename TFactory>
BindingBuilder<TFactory> Container::BindFactory() {
    using Base = typename TFactory::FactoryBase;
    static_assert(std::is_base_of_v<Base, TFactory>, "a factory derives from Platform::Di::Factory");
    BindingBuilder<TFactory> builder = Bind<TFactory>();
    if constexpr (!std::is_same_v<Base, TFactory>) {
        Detail::Binding& binding = *_bindings.back();
        binding.interfaces.push_back({TypeOf<Base>(), &Detail::CastTo<TFactory, Base>});
        RegisterContracts(binding);
    }
    return builder;
}

} // namespace Platform::Di
