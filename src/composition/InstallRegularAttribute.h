/*
 * Describes which containers a class is to be bound in and how it is grouped, ordered and named
 * there; the declarations only carry these values and bind nothing themselves. Every constructor
 * ends in the protected one of InstallRegularAttribute, which stores the values for the getters.
 * Declarations with a fixed container list go through AFixedContainerAttribute, which asks a
 * struct in Lists for its container names and for the constructor shapes it permits.
 * InstallToAttribute takes its containers from the caller instead. The two macros stamp out the
 * list structs and the declaration classes, so a new fixed declaration needs one line in each
 * block.
 */
#pragma once

#include "composition/InstallerEnums.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zelk::InstallerGenerator {

using ContainerNames = std::vector<std::string>;

// Used wherever no order is given. It is large so that a class with a smaller explicit order, say
// 500, sorts ahead of the unordered ones in its group. Shape E and some InstallToAttribute
// constructors default to 10000 instead.
inline constexpr std::int32_t DefaultOrder = 100000;

// A declaration of the regular installers: which containers bind the class, in which group, at
// which order inside it, with which options. A read-only record filled by its constructor.
class InstallRegularAttribute {
public:
    // Lets code that holds declarations by pointer to this base destroy the derived ones
    // correctly.
    virtual ~InstallRegularAttribute() = default;

    // The names stay in the order they were declared. The reference is valid only while the
    // declaration lives.
    const ContainerNames& Container() const { return _container; }
    // Empty (null) unless given.
    const std::optional<ContainerNames>& Exclude() const { return _exclude; }
    // The return type is spelled with its full namespace because inside this class the plain name
    // means this method, not the enum. The constructor's parameter and the field need the same
    // spelling.
    Zelk::InstallerGenerator::AdditionalParams AdditionalParams() const { return _additionalParams; }
    ExecutionPriority Priority() const { return _priority; }
    // Returned exactly as given: zero and negative orders are neither rejected nor clamped.
    std::int32_t Order() const { return _order; }
    const std::string& Name() const { return _name; }

protected:
    // Protected, so a declaration is always made through a derived type that decides the
    // containers. The lists and the name are taken by value and moved into the fields, so a caller
    // passing temporaries pays for no extra copy. Only the containers and the additional params
    // are required; leaving out the rest gives no exclusion, no priority, order 100000 and an
    // empty name.
    InstallRegularAttribute(ContainerNames container, Zelk::InstallerGenerator::AdditionalParams additionalParams,
                            std::optional<ContainerNames> exclude = std::nullopt,
                            ExecutionPriority priority = ExecutionPriority::None, std::int32_t order = DefaultOrder,
                            std::string name = {})
        : _container(std::move(container)), _exclude(std::move(exclude)), _additionalParams(additionalParams),
          _priority(priority), _order(order), _name(std::move(name)) {}

private:
    // Fields are initialised in the order they stand here, whatever the constructor's list says,
    // so keep the two in step when adding one.
    ContainerNames _container;
    // No value means that no exclusion was stated, which differs from a list that was given but is
    // empty. The fixed declarations always leave it without a value.
    std::optional<ContainerNames> _exclude;
    Zelk::InstallerGenerator::AdditionalParams _additionalParams;
    ExecutionPriority _priority;
    std::int32_t _order;
    std::string _name;
};

// A declaration whose container list is fixed by its type. Its constructor shapes:
//   A (priority, additional params, order, name)   B (additional params, order, name)
//   C (order, name)   D (priority, order, name)   E (name, priority, order)
// TList gives the containers, which shapes exist and the default order of shape E.
template <typename TList>
class AFixedContainerAttribute : public InstallRegularAttribute {
    using Params = Zelk::InstallerGenerator::AdditionalParams;

public:
    // A
    explicit AFixedContainerAttribute(ExecutionPriority priority = ExecutionPriority::None,
                                      Params additionalParams = Params::None, std::int32_t order = DefaultOrder,
                                      std::string name = {})
        : InstallRegularAttribute(TList::Containers(), additionalParams, std::nullopt, priority, order,
                                  std::move(name)) {}
    // B
    explicit AFixedContainerAttribute(Params additionalParams, std::int32_t order = DefaultOrder,
                                      std::string name = {}) requires(TList::AllShapes)
        : InstallRegularAttribute(TList::Containers(), additionalParams, std::nullopt, ExecutionPriority::None, order,
                                  std::move(name)) {}
    // C
    explicit AFixedContainerAttribute(std::int32_t order, std::string name = {}) requires(TList::AllShapes)
        : InstallRegularAttribute(TList::Containers(), Params::None, std::nullopt, ExecutionPriority::None, order,
                                  std::move(name)) {}
    // D
    AFixedContainerAttribute(ExecutionPriority priority, std::int32_t order,
                             std::string name = {}) requires(TList::AllShapes)
        : InstallRegularAttribute(TList::Containers(), Params::None, std::nullopt, priority, order, std::move(name)) {}
    // E
    explicit AFixedContainerAttribute(
        std::string name, ExecutionPriority priority = ExecutionPriority::None,
        std::int32_t order = TList::ShapeEOrder) requires(TList::AllShapes&& TList::HasShapeE)
        : InstallRegularAttribute(TList::Containers(), Params::None, std::nullopt, priority, order, std::move(name)) {}
};

namespace Lists {

// Shape E's order default is 10000, which sorts it before every class of the default order;
// the map's declaration keeps 100000.
template <bool HasE = true, std::int32_t EOrder = 10000, bool All = true>
struct Shapes {
    // Switches shapes B to E on together through their requires clauses. When false, only shape A
    // remains, and a call in any other shape fails to compile.
    static constexpr bool AllShapes = All;
    // Shape E needs this as well as AllShapes, so a list can keep B to D and still refuse a
    // declaration that starts with a name.
    static constexpr bool HasShapeE = HasE;
    // Read only as shape E's default argument, so it has no effect on lists without that shape.
    // InstallGameplayAttribute("x") gets order 10000, while InstallMapAttribute("x") gets 100000.
    static constexpr std::int32_t ShapeEOrder = EOrder;
};
using EveryShape = Shapes<>;
using MapShapes = Shapes<true, DefaultOrder>;
using NoShapeE = Shapes<false>;
using ShapeAOnly = Shapes<false, 10000, false>;

// Makes a struct that inherits the shape switches and adds the container names. The names are
// variadic, so a list may hold one or several. Containers() builds a new vector on each call,
// which the declaration then owns. The closing semicolon is left to the place of use.
#define VARNHOLT_CONTAINER_LIST(Type, Shape, ...)                                                                      \
    struct Type : Shape {                                                                                              \
        static ContainerNames Containers() { return {__VA_ARGS__}; }                                                   \
    }

VARNHOLT_CONTAINER_LIST(Gameplay, EveryShape, "Gameplay");
// Uses MapShapes, so a declaration with only a name keeps the same order as one with no arguments.
VARNHOLT_CONTAINER_LIST(Map, MapShapes, "Map");
// One declaration with this list names two containers, Gameplay first. Without shape E a name
// can't come first: InstallMapAndGameplayAttribute(5, "x") compiles through shape C, but
// InstallMapAndGameplayAttribute("x") doesn't.
VARNHOLT_CONTAINER_LIST(MapAndGameplay, NoShapeE, "Gameplay", "Map");
VARNHOLT_CONTAINER_LIST(Aura, EveryShape, "Aura");
VARNHOLT_CONTAINER_LIST(Base, EveryShape, "Base");
VARNHOLT_CONTAINER_LIST(Convoy, EveryShape, "Convoy");
VARNHOLT_CONTAINER_LIST(BaseTutorial, EveryShape, "BaseTutorial");
VARNHOLT_CONTAINER_LIST(CafeTutorial, EveryShape, "CafeTutorial");
VARNHOLT_CONTAINER_LIST(CityTutorial, EveryShape, "CityTutorial");
VARNHOLT_CONTAINER_LIST(ForestTutorial, EveryShape, "ForestTutorial");
VARNHOLT_CONTAINER_LIST(HouseTutorial, EveryShape, "HouseTutorial");
// A subset of the tutorials: the cafe and city ones are left out.
VARNHOLT_CONTAINER_LIST(BaseForestHouseTutorial, NoShapeE, "BaseTutorial", "HouseTutorial", "ForestTutorial");
// Takes in the Map container besides the five tutorial ones, so a class declared with it is meant
// for the map too.
VARNHOLT_CONTAINER_LIST(Tutorials, NoShapeE, "BaseTutorial", "HouseTutorial", "ForestTutorial", "CafeTutorial",
                        "CityTutorial", "Map");
// With shape A alone, an order can only be given after a priority and additional params.
VARNHOLT_CONTAINER_LIST(Ui, ShapeAOnly, "Ui");

#undef VARNHOLT_CONTAINER_LIST

} // namespace Lists

// Makes a separate class for each list, so declarations can be told apart by type. The using line
// inherits the constructors with their default arguments and requires clauses, so the list's shape
// limits hold for the class as well. Final is pasted after the class name, and an empty argument
// leaves the class open to derivation.
#define VARNHOLT_DECLARATION(Type, List, Final)                                                                        \
    class Type Final : public AFixedContainerAttribute<Lists::List> {                                                  \
    public:                                                                                                            \
        using AFixedContainerAttribute<Lists::List>::AFixedContainerAttribute;                                         \
    }

// InstallGameplayAttribute(5, "x") picks shape C and records the container "Gameplay", no
// priority, no additional params, order 5 and the name "x".
VARNHOLT_DECLARATION(InstallGameplayAttribute, Gameplay, final);
VARNHOLT_DECLARATION(InstallMapAttribute, Map, final);
VARNHOLT_DECLARATION(InstallMapAndGameplayAttribute, MapAndGameplay, final);
VARNHOLT_DECLARATION(InstallAuraAttribute, Aura, final);
VARNHOLT_DECLARATION(InstallBaseAttribute, Base, final);
VARNHOLT_DECLARATION(InstallConvoyAttribute, Convoy, final);
VARNHOLT_DECLARATION(InstallBaseTutorialAttribute, BaseTutorial, final);
VARNHOLT_DECLARATION(InstallCafeTutorialAttribute, CafeTutorial, final);
VARNHOLT_DECLARATION(InstallCityTutorialAttribute, CityTutorial, final);
VARNHOLT_DECLARATION(InstallForestTutorialAttribute, ForestTutorial, final);
VARNHOLT_DECLARATION(InstallHouseTutorialAttribute, HouseTutorial, final);
// The empty last argument leaves out final, so this class and InstallTutorialsAttribute can be
// derived from, unlike the other fixed declarations.
VARNHOLT_DECLARATION(InstallBaseForestHouseTutorialAttribute, BaseForestHouseTutorial, );
VARNHOLT_DECLARATION(InstallTutorialsAttribute, Tutorials, );
// InstallUiAttribute() still works, since every parameter of shape A has a default; it records
// "Ui" at order 100000.
VARNHOLT_DECLARATION(InstallUiAttribute, Ui, final);

#undef VARNHOLT_DECLARATION

// The containers given as an argument; a single name becomes a one-element list. Where two of
// its constructors would take the same arguments, the later one needs its leading default given
// (C++ picks no overload among equally good ones).
class InstallToAttribute final : public InstallRegularAttribute {
    using Params = Zelk::InstallerGenerator::AdditionalParams;

public:
    // 1
    InstallToAttribute(ContainerNames containers, ExecutionPriority priority, Params additionalParams,
                       std::int32_t order = DefaultOrder, std::string name = {})
        : InstallRegularAttribute(std::move(containers), additionalParams, std::nullopt, priority, order,
                                  std::move(name)) {}
    // 2
    explicit InstallToAttribute(std::string container, ExecutionPriority priority = ExecutionPriority::None,
                                Params additionalParams = Params::None, std::int32_t order = DefaultOrder,
                                std::string name = {})
        : InstallRegularAttribute({std::move(container)}, additionalParams, std::nullopt, priority, order,
                                  std::move(name)) {}
    // 3: the only way to fill Exclude
    InstallToAttribute(ContainerNames containers, ContainerNames exclude,
                       ExecutionPriority priority = ExecutionPriority::None, Params additionalParams = Params::None,
                       std::int32_t order = DefaultOrder, std::string name = {})
        : InstallRegularAttribute(std::move(containers), additionalParams, std::move(exclude), priority, order,
                                  std::move(name)) {}
    // 4
    InstallToAttribute(ContainerNames containers, Params additionalParams, std::int32_t order = DefaultOrder,
                       std::string name = {})
        : InstallRegularAttribute(std::move(containers), additionalParams, std::nullopt, ExecutionPriority::None, order,
                                  std::move(name)) {}
    // 5
    InstallToAttribute(std::string container, Params additionalParams, std::int32_t order = DefaultOrder,
                       std::string name = {})
        : InstallRegularAttribute({std::move(container)}, additionalParams, std::nullopt, ExecutionPriority::None,
                                  order, std::move(name)) {}
    // 6
    InstallToAttribute(ContainerNames containers, std::int32_t order, std::string name = {})
        : InstallRegularAttribute(std::move(containers), Params::None, std::nullopt, ExecutionPriority::None, order,
                                  std::move(name)) {}
    // 7
    InstallToAttribute(ExecutionPriority priority, ContainerNames containers, std::int32_t order, std::string name = {})
        : InstallRegularAttribute(std::move(containers), Params::None, std::nullopt, priority, order, std::move(name)) {
    }
    // 8
    InstallToAttribute(ContainerNames containers, ExecutionPriority priority, std::int32_t order = 10000,
                       std::string name = {})
        : InstallRegularAttribute(std::move(containers), Params::None, std::nullopt, priority, order, std::move(name)) {
    }
    // 9
    InstallToAttribute(std::string container, ExecutionPriority priority, std::int32_t order, std::string name = {})
        : InstallRegularAttribute({std::move(container)}, Params::None, std::nullopt, priority, order,
                                  std::move(name)) {}
    // 10
    InstallToAttribute(ContainerNames containers, std::string name,
                       ExecutionPriority priority = ExecutionPriority::None, std::int32_t order = 10000)
        : InstallRegularAttribute(std::move(containers), Params::None, std::nullopt, priority, order, std::move(name)) {
    }
    // 11
    explicit InstallToAttribute(ContainerNames containers)
        : InstallRegularAttribute(std::move(containers), Params::None) {}
};

} // namespace Zelk::InstallerGenerator
