#pragma once

#include <string>

namespace Ecs::Bootstrap {

// The name of the installer that builds a container.
struct NameContainer {
    std::string Value;
};

} // namespace Ecs::Bootstrap
