#pragma once

#include "platform/core/Result.h"
#include "platform/nav/NavSettings.h"
#include "platform/nav/NavSources.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Nav {

// A location's navigation in our own checked form: per graph its settings and the triangles it is
// built from. Detour data never goes to disk; Recast makes it again at load.
struct NavCacheData {
    struct Graph {
        NavSettings settings;
        SourceMesh mesh;
    };
    std::vector<Graph> graphs;
};

// Reads the JSON form. Every count, index and number is checked; a failure says what is wrong.
Platform::Result<NavCacheData> ParseNavCache(std::string_view text);
std::string WriteNavCache(const NavCacheData& data);
// Reads a cache file (at most 256 MiB) from content.
Platform::Result<NavCacheData> LoadNavCacheFile(const std::string& path);
// The text of a cache file (at most 256 MiB), unchecked, for a reader that checks it later.
Platform::Result<std::string> ReadNavCacheText(const std::string& path);
// Where the content keeps a location scene's cache: "locations/<scene>/<scene>.navcache.json".
std::filesystem::path NavCachePath(const std::filesystem::path& content, std::string_view scene);

} // namespace Platform::Nav
