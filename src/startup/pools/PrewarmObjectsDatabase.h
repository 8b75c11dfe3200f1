#pragma once

// Least stand-in: the content download's settings complete it and its installer binds it.

#include <string>
#include <vector>

namespace Ecs::RemoteContent {

// The names of the pooled object templates a scene loads in advance.
struct PrewarmObjectsDatabase {
    std::vector<std::string> All;
};

} // namespace Ecs::RemoteContent
