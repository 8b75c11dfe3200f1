#pragma once

#include "platform/di/Container.h"

#include <string>

namespace Ecs::Bootstrap {

// Binds a container's own entity world: its 35 contexts and their root.
struct ContextsInstaller {
    // Once per container. The contexts are single instances under their class and the context
    // interface, lazy, in the order a runner receives them; the root is created with the
    // container (non-lazy) with a name holder for `name`, and so creates every context.
    static void InstallBindings(Platform::Di::Container& container, const std::string& name);
};

} // namespace Ecs::Bootstrap
