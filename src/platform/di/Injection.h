#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Platform::Di {

// The interfaces a class is bound under besides its own type.
template <typename... TInterfaces>
struct Interfaces {};

// A bindable class names, in one line, the interfaces it is bound under:
//
//     using Injection = Di::Interfaces<IFoo, Di::ITickable>;
//
// (with `namespace Di = Platform::Di;`); a class bound under its own type only needs no line. A
// declaration is inherited: a system's base class names the system interfaces once for all its
// systems. What the class is built with the container reads from its constructor (see Bindable
// below), so collaborators are written once, as parameters.
//
// A parameter is `T&` / `const T&` (single resolution, or an extra argument of type T), a value
// `T` (the same, copied), `std::vector<T*>` (every instance bound under T in the consumer's own
// container, in binding order) or `From<TClass, TInterface>` (TClass's instance, as a TInterface).
// `Container&` and `SignalBus&` give the consumer's container and its bus. A class without the
// line that has a default constructor is built with it; otherwise, of several constructors, the
// container takes the one with the most parameters; one taking a std::initializer_list or marked
// `ByHand` is never its (such a constructor is for callers with a list, or by hand).

namespace Detail {
// A class kept through Keeps copies as itself, not through its collaborators' constructor; a
// collaborator may be only declared where the class is built.
template <typename TNeeds, typename T, typename = void>
struct KeptBy : std::false_type {};
template <typename TNeeds, typename T>
struct KeptBy<TNeeds, T, std::enable_if_t<(sizeof(T) > 0)>> : std::is_base_of<TNeeds, T> {};

template <typename TNeeds, typename... TArgs>
concept FillsNeeds = (!KeptBy<TNeeds, std::remove_cvref_t<TArgs>>::value && ...) && requires(TArgs&&... args) {
    TNeeds{std::forward<TArgs>(args)...};
};
} // namespace Detail

// A class declares the collaborators it keeps once, as the members of a plain aggregate, and keeps
// them through this base. A class that does nothing in its constructor but keep them inherits the
// constructor, which takes them in member order (the container's deduction sees it as any other
// constructor):
//
//     struct SpawnerNeeds {
//         GameContext& _game;
//         const SpawnSettings& _settings;
//     };
//     class Spawner final : public ISpawner, private Di::Keeps<SpawnerNeeds> {
//     public:
//         using Injection = Di::Interfaces<ISpawner>;
//         using Keeps::Keeps;
//     };
//
// `Spawner spawner{game, settings};` builds one by hand. A class that does more in its constructor
// takes the aggregate, which the container fills member by member in declared order because the
// class keeps it, and hands it to this base:
//
//     class Radar final : public IRadar, private Di::Keeps<RadarNeeds> {
//     public:
//         explicit Radar(const RadarNeeds& needs, float range);
//     };
//     Radar::Radar(const RadarNeeds& needs, float range) : Keeps(needs), _group(_game.GetGroup(...)) {}
//
// `Radar radar{{game, rules}, 4.0F};` builds one by hand.
template <typename TNeeds>
class Keeps : public TNeeds {
public:
    template <typename... TArgs>
    requires Detail::FillsNeeds<TNeeds, TArgs...>
    explicit Keeps(TArgs&&... args) : TNeeds{std::forward<TArgs>(args)...} {}
    explicit Keeps(const TNeeds& needs) : TNeeds(needs) {}
};

// A constructor for callers by hand (a test holding the context itself, a derived class handing
// in its own names) that the container could fill as well takes this mark first; the container
// never fills one, so it takes the other constructor:
//
//     Provider(Contexts& contexts);                       // the container's
//     Provider(Di::ByHand, QuestContext& context);        // Provider provider{Di::byHand, quests};
struct ByHand {
    explicit constexpr ByHand() = default;
};
inline constexpr ByHand byHand{};

// A collaborator seen through an interface that several classes are bound under, filled from the
// binding of the one class the consumer names; by hand, any object of the interface fills it:
//
//     struct AttackPlannerNeeds {
//         CommandBuilder& _builder;
//         Di::From<AttackWithMagazineListener, IStateListener> _listener;
//     };
//     AttackPlanner planner{builder, fakeListener};
template <typename TBinding, typename TInterface>
class From {
public:
    From(TInterface& object) : _object(object) {} // NOLINT(google-explicit-constructor): a hand caller's object

    operator TInterface&() const { return _object; }
    TInterface& Get() const { return _object; }
    TInterface* operator->() const { return &_object; }

private:
    TInterface& _object;
};

// A class whose constructor takes more collaborators than the container looks for (the generated
// set of every context, say) names them, after its interfaces:
//
//     using Injection = Di::Injection<Di::Interfaces<IFoo>, IBar&, const Settings&>;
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

// An Injection that is neither an Interfaces list nor an Injection does not compile.
template <typename T>
struct InterfaceListOf;

template <typename... TInterfaces>
struct InterfaceListOf<Interfaces<TInterfaces...>> {
    using type = Interfaces<TInterfaces...>;
    static constexpr bool Named = false;
};

template <typename... TParams>
struct InterfaceListOf<Injection<TParams...>> {
    using type = typename Injection<TParams...>::InterfaceList;
    static constexpr bool Named = true;
};

template <typename T, typename = void>
struct InjectionOfImpl {
    using type = Interfaces<>;
    static constexpr bool Named = false;
};

template <typename T>
struct InjectionOfImpl<T, std::void_t<typename T::Injection>> {
    using type = typename InterfaceListOf<typename T::Injection>::type;
    static constexpr bool Named = InterfaceListOf<typename T::Injection>::Named;
};

// The parameters a class names in its Injection (see Injection).
template <typename T>
inline constexpr bool NamesParameters = InjectionOfImpl<T>::Named;
template <typename T>
using NamedParameters = typename T::Injection::Params;

template <typename T, typename TList>
struct DerivesFromAll;

template <typename T, typename... TInterfaces>
struct DerivesFromAll<T, Interfaces<TInterfaces...>> : std::bool_constant<(std::is_base_of_v<TInterfaces, T> && ...)> {
};

template <typename T>
struct IsListOfPointers : std::false_type {};

template <typename T>
struct IsListOfPointers<std::vector<T*>> : std::true_type {
    using Element = T;
};

template <typename T>
struct IsFrom : std::false_type {};

template <typename TBinding, typename TInterface>
struct IsFrom<From<TBinding, TInterface>> : std::true_type {
    using Binding = TBinding;
    using Interface = TInterface;
};

// The aggregate a consumer keeps through Keeps, which the container fills member by member (a
// collaborator may be only declared where the consumer is bound: an incomplete type is kept by none).
template <typename T, typename TConsumer, typename = void>
struct KeptForImpl : std::false_type {};

template <typename T, typename TConsumer>
struct KeptForImpl<T, TConsumer, std::enable_if_t<(sizeof(T) > 0) && std::is_class_v<T>>>
    : std::bool_constant<std::is_aggregate_v<T> && std::is_base_of_v<Keeps<T>, TConsumer>> {};

template <typename T, typename TConsumer>
inline constexpr bool KeptFor = KeptForImpl<T, TConsumer>::value;

// What a parameter slot of TConsumer converts to by value: a list is built, a named class's binding
// wrapped, a kept aggregate filled, for the call; everything else is handed out by reference.
template <typename T, typename TConsumer>
inline constexpr bool ByValue = IsListOfPointers<std::remove_cv_t<T>>::value || IsFrom<std::remove_cv_t<T>>::value ||
                                KeptFor<std::remove_cv_t<T>, TConsumer>;

template <typename T>
inline constexpr bool IsInitializerList = false;
template <typename T>
inline constexpr bool IsInitializerList<std::initializer_list<T>> = true;

template <typename T>
inline constexpr bool IsSharedPointer = false;
template <typename T>
inline constexpr bool IsSharedPointer<std::shared_ptr<T>> = true;

template <typename T>
inline constexpr bool IsListOfSharedPointers = false;
template <typename T>
inline constexpr bool IsListOfSharedPointers<std::vector<std::shared_ptr<T>>> = true;

template <typename TWanted, typename... TAll>
inline constexpr bool Contains = (std::is_same_v<TWanted, TAll> || ...);

template <typename TWanted, typename... TAll>
inline constexpr int CountOf = (0 + ... + (std::is_same_v<TWanted, TAll> ? 1 : 0));

// What a parameter slot never converts to: the class itself (so copying is never a candidate), the
// mark of a constructor by hand, an initializer list, a shared pointer or a list of them (a
// constructor over the caller's list or owned objects is not the container's) and a pointer that
// is not one of the extra arguments (the container hands out references).
template <typename U, typename TConsumer, typename... TExtras>
inline constexpr bool Refused = std::is_same_v<std::remove_cv_t<U>, TConsumer> ||
                                std::is_same_v<std::remove_cv_t<U>, ByHand> || IsInitializerList<std::remove_cv_t<U>> ||
                                IsSharedPointer<std::remove_cv_t<U>> || IsListOfSharedPointers<std::remove_cv_t<U>> ||
                                (std::is_pointer_v<std::remove_cv_t<U>> && !Contains<std::remove_cv_t<U>, TExtras...>);

// Stands for one constructor parameter while the container looks for the constructor.
template <typename TConsumer, typename... TExtras>
struct AnyParameter {
    template <typename U>
    requires(!Refused<U, TConsumer, TExtras...> && !ByValue<U, TConsumer>) operator U&() const;
    template <typename U>
    requires ByValue<U, TConsumer>
    operator U() const;
};

template <typename T, typename... TExtras, std::size_t... I>
constexpr bool BuildsFrom(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyParameter<T, TExtras...>{})...}; };
}

// The longest constructors the container looks for; a class needing more keeps an aggregate
// or names its parameters.
inline constexpr std::size_t MaxParameters = 16;
// What ParameterCount answers for a class the container finds no constructor of.
inline constexpr std::size_t NoConstructor = static_cast<std::size_t>(-1);

template <typename T, std::size_t N, typename... TExtras>
constexpr std::size_t LongestFrom() {
    if constexpr (BuildsFrom<T, TExtras...>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        return NoConstructor;
    } else {
        return LongestFrom<T, N - 1, TExtras...>();
    }
}

// The parameter count of the constructor the container builds T with, given extra arguments of
// these types (NoConstructor: none). An aggregate is value-initialised: its members are not
// collaborators.
template <typename T, typename TNamed, typename... TExtras>
struct BuildsFromNamed;
template <typename T, typename... TParams, typename... TExtras>
struct BuildsFromNamed<T, Injection<TParams...>, TExtras...> {
    static constexpr bool value = requires { T{static_cast<TParams>(AnyParameter<T, TExtras...>{})...}; };
    static constexpr std::size_t count = sizeof...(TParams);
};

template <typename T, typename... TExtras>
constexpr std::size_t ParameterCount() {
    if constexpr (!requires { typename T::Injection; } && std::is_default_constructible_v<T>) {
        return 0;
    } else if constexpr (NamesParameters<T>) {
        using Named = BuildsFromNamed<T, NamedParameters<T>, TExtras...>;
        return Named::value ? Named::count : NoConstructor;
    } else if constexpr (std::is_aggregate_v<T>) {
        return std::is_default_constructible_v<T> ? 0 : NoConstructor;
    } else {
        return LongestFrom<T, MaxParameters, TExtras...>();
    }
}

template <typename U, typename TConsumer, typename TTuple>
struct RefusedWith;
template <typename U, typename TConsumer, typename... TRefs>
struct RefusedWith<U, TConsumer, std::tuple<TRefs...>>
    : std::bool_constant<Refused<U, TConsumer, std::remove_cvref_t<TRefs>...>> {};

template <typename T, typename TTuple>
struct ParameterCountWith;
template <typename T, typename... TRefs>
struct ParameterCountWith<T, std::tuple<TRefs...>> {
    static constexpr std::size_t value = ParameterCount<T, std::remove_cvref_t<TRefs>...>();
};

// The member count of a kept aggregate of TConsumer's: the longest initialisation the stand-ins fill.
template <typename T, typename TConsumer, std::size_t... I>
constexpr bool FillsFrom(std::index_sequence<I...>) {
    return requires { T{(static_cast<void>(I), AnyParameter<TConsumer>{})...}; };
}

template <typename T, typename TConsumer, std::size_t N>
constexpr std::size_t MembersFrom() {
    if constexpr (FillsFrom<T, TConsumer>(std::make_index_sequence<N>{})) {
        return N;
    } else if constexpr (N == 0) {
        return 64;
    } else {
        return MembersFrom<T, TConsumer, N - 1>();
    }
}

template <typename T, typename TConsumer>
inline constexpr std::size_t MemberCount = MembersFrom<T, TConsumer, 48>();

} // namespace Detail

template <typename T>
using InterfacesOf = typename Detail::InjectionOfImpl<T>::type;

// A class the container can build: every declared interface is one of its bases and it has a
// constructor the container can fill.
template <typename T>
concept Bindable = std::is_class_v<T> && !std::is_abstract_v<T> && Detail::DerivesFromAll<T, InterfacesOf<T>>::value &&
                   (Detail::ParameterCount<T>() != Detail::NoConstructor);

} // namespace Platform::Di
