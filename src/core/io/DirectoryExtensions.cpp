/*
 * Splits a relative path at its slashes, checks each part, then creates the folders one level at a
 * time below the base.
 */
#include "core/io/DirectoryExtensions.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <algorithm>
#include <string>
#include <vector>

namespace Zelk::Extensions {

void DirectoryExtensions::CreatePath(const std::filesystem::path& basePath, std::string_view relativePath) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    // For "a//b/" start takes the values 0, 2, 3 and 5, giving "a", "", "b" and ""; the next
    // start, 6, ends the loop.
    while (start <= relativePath.size()) {
        const std::size_t end = std::min(relativePath.find('/', start), relativePath.size());
        const std::string_view part = relativePath.substr(start, end - start);
        if (part == "..") {
            throw Platform::Exception("[DirectoryExtensions] The path \"" + std::string(relativePath) +
                                          "\" has a \"..\" part",
                                      "Give a path that stays inside its base folder");
        }
        if (!part.empty()) parts.push_back(part);
        start = end + 1;
    }

    std::string path = basePath.string();
    for (const std::string_view part : parts) {
        // The path grows by one part per round, so a parent is made before its child; folders made
        // before a failure stay.
        path += '/';
        path += part;
        // An existing folder is fine; a file in the way stops the walk.
        if (auto made = Platform::Engine::Files::CreateFolder(path); !made)
            throw Platform::Exception("[DirectoryExtensions] " + made.Error());
    }
}

} // namespace Zelk::Extensions
