#pragma once

// The scene prefabs asset gives it from content (scenes/prewarm_objects.json).

#include <string>
#include <vector>

namespace Ecs::RemoteContent {

// The names of the pooled object templates a scene loads in advance.
struct PrewarmObjectsDatabase {
    std::vector<std::string> All;
};

} // namespace Ecs::RemoteContent
