#pragma once

// The classes the start-up tests build the project installers' manifests against: the game's own
// registry.

#include "composition/InstallableClasses.h"

namespace StartupTest {

struct Catalog {};

} // namespace StartupTest

// Every class the game's registry declares, so the tests bind what the game binds.
template <Composition::FixedName Name>
requires Composition::Exists<Composition::GameCatalog, Name>
struct Composition::Installable<StartupTest::Catalog, Name> {
    using Type = Composition::ClassOf<Composition::GameCatalog, Name>;
};
