#pragma once

#include <string>

namespace Ecs::RemoteContent {

// The content server as this build reaches it.
struct RemoteContentSettings {
    // Scheme and host, ending with "/".
    std::string ServerAddress;
};

} // namespace Ecs::RemoteContent
