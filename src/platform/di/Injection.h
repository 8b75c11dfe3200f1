#pragma once

#include <type_traits>
#include <vector>

namespace Platform::Di {

// The interfaces a class is bound under besides its own type.
template <typename... TInterfaces>
struct Interfaces {};

// A bindable class declares, in one line, its interfaces and its constructor's collaborators:
//
//     using Injection = Di::Injection<Di::Interfaces<IFoo, Di::ITickable>, IBar&, std::vector<ISystem*>>;
//
// (with `namespace Di = Platform::Di;`). Binding checks it at compile time: see Bindable below.
//
// A collaborator is `T&` / `const T&` (single resolution, or an extra argument of type T),
// `T` (the same, copied), or `std::vector<T*>` (every instance bound under T in the consumer's own
// container, in binding order). `Container&` and `SignalBus&` give the consumer's container and
// its bus. A class without a declaration has no interfaces and a default constructor.
template <typename... TParams>
struct Injection {
    using InterfaceList = Interfaces<>;
    using Params = Injection;
};

template <typename... TInterfaces, typename... TParams>
struct Injection<Interfaces<TInterfaces...>, TParams...> {
    using InterfaceList = Interfaces<TInterfaces...>;
    using Params = Injection<TParams...>;
};

namespace Detail {

template <typename T, typename = void>
struct InjectionOfImpl {
    using type = Injection<>;
};

template <typename T>
struct InjectionOfImpl<T, std::void_t<typename T::Injection>> {
    using type = typename T::Injection;
};

template <typename T>
using InjectionOf = typename InjectionOfImpl<T>::type;

template <typename T, typename TList>
struct DerivesFromAll;

template <typename T, typename... TInterfaces>
struct DerivesFromAll<T, Interfaces<TInterfaces...>> : std::bool_constant<(std::is_base_of_v<TInterfaces, T> && ...)> {
};

template <typename T, typename TParams>
struct ConstructibleFrom;

template <typename T, typename... TParams>
struct ConstructibleFrom<T, Injection<TParams...>> : std::bool_constant<std::is_constructible_v<T, TParams...>> {};

template <typename T>
struct IsListOfPointers : std::false_type {};

template <typename T>
struct IsListOfPointers<std::vector<T*>> : std::true_type {
    using Element = T;
};

template <typename TWanted, typename... TAll>
inline constexpr bool Contains = (std::is_same_v<TWanted, TAll> || ...);

template <typename TWanted, typename... TAll>
inline constexpr int CountOf = (0 + ... + (std::is_same_v<TWanted, TAll> ? 1 : 0));

template <typename TExtra, typename TParams>
struct IsParameterOf;

template <typename TExtra, typename... TParams>
struct IsParameterOf<TExtra, Injection<TParams...>>
    : std::bool_constant<Contains<TExtra, std::remove_cvref_t<TParams>...>> {};

} // namespace Detail

template <typename T>
using InterfacesOf = typename Detail::InjectionOf<T>::InterfaceList;

// A class the container can build: every declared interface is one of its bases and its
// constructor takes the declared collaborators.
template <typename T>
concept Bindable = std::is_class_v<T> && !std::is_abstract_v<T> && Detail::DerivesFromAll<T, InterfacesOf<T>>::value &&
                   Detail::ConstructibleFrom<T, typename Detail::InjectionOf<T>::Params>::value;

} // namespace Platform::Di
