#pragma once

#include <filesystem>
#include <string_view>

namespace Zelk::Extensions {

class DirectoryExtensions {
public:
    // Creates each folder of the "/"-separated relative path under the base, in order, when it
    // does not exist; empty parts are dropped. A ".." part would reach outside the base, so the
    // whole path is refused before anything is created. Errors of the file system reach the caller.
    static void CreatePath(const std::filesystem::path& basePath, std::string_view relativePath);
};

} // namespace Zelk::Extensions
