#pragma once

#include "composition/catalog/FixedName.h"

#include "platform/di/TypeName.h"

namespace Composition {

// The classes a set of installers may bind, keyed by the name their manifests give them. The
// primary template has no definition: a name without a specialization is a class that does not
// exist yet (or does not declare itself bindable), and its manifest rows bind nothing.
//
// TCatalog keeps catalogs apart: the game's classes and the stand-ins of tests never meet.
template <typename TCatalog, FixedName Name>
struct Installable;

// The catalog of the game's own classes; each area declares its bindable classes into it in its
// registry file, which composition/InstallableClasses.h includes.
struct GameCatalog {};

template <typename TCatalog, FixedName Name>
concept Exists = requires {
    typename Installable<TCatalog, Name>::Type;
};

template <typename TCatalog, FixedName Name>
using ClassOf = typename Installable<TCatalog, Name>::Type;

// The bound type of a row's class, or nullptr while the class does not exist.
template <typename TCatalog, FixedName Name>
Platform::Di::TypeKey TypeOfRow() {
    if constexpr (Exists<TCatalog, Name>) {
        return Platform::Di::TypeOf<ClassOf<TCatalog, Name>>();
    } else {
        return nullptr;
    }
}

} // namespace Composition

// Declares a class of the game bindable under its manifest name; written at global scope in its
// area's registry file, e.g.
//     VARNHOLT_INSTALLABLE("SaveEnabler", Ecs::Saves::SaveEnabler)
#define VARNHOLT_INSTALLABLE(manifestName, ...)                                                                        \
    template <>                                                                                                        \
    struct Composition::Installable<Composition::GameCatalog, manifestName> {                                          \
        using Type = __VA_ARGS__;                                                                                      \
    }
