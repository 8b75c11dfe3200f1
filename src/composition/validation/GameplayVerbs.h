#pragma once

#include "composition/InstallerManifest.h"

#include <set>
#include <string>

namespace Ecs::Bootstrap::Validation {

// The verbs a dialogue script may call in a gameplay scene: every verb whose class a row of the
// manifest binds, by the name scripts call it. A verb whose class is not made yet is left out, so a
// script calling it is reported.
std::set<std::string, std::less<>> BoundVerbs(const Composition::InstallerManifest& manifest);

// The verbs of the gameplay scenes' library.
std::set<std::string, std::less<>> GameplayVerbs();

} // namespace Ecs::Bootstrap::Validation
