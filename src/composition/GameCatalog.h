#pragma once

#include "platform/di/catalog/ClassCatalog.h"

namespace Composition {

// The game's classes by manifest name: every area's registry (each `<Name>Registry.cpp` under
// src/), registered once on first use. It is constant from then on, like the manifests' tables.
const ClassCatalog& GameCatalog();

} // namespace Composition
