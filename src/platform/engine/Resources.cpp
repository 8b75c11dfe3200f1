/*
 * Loads whole resources as shared, read-only byte vectors, either from files below a folder or
 * from a map in memory. A folder load first vets the path, then reads the file afresh; a memory
 * load hands out the vector already stored. Both fail by throwing an exception built on the same
 * message.
 */
#include "platform/engine/Resources.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

namespace Platform::Engine {

std::string MissingResourceMessage(std::string_view path) {
    return "The resource '" + std::string(path) + "' could not be found";
}

namespace {

// A relative path of plain names: no root, no "..", no empty or "." step.
bool IsContained(const std::filesystem::path& path) {
    // Joining a folder with an absolute path would drop the folder, so rooted paths go first.
    // "Localization/keys" passes; "../keys" and "keys/" fail, the latter because a trailing slash
    // yields an empty last part.
    if (path.empty() || path.has_root_path()) return false;
    for (const auto& part : path) {
        if (part.empty() || part == "." || part == "..") return false;
    }
    return true;
}

} // namespace

std::shared_ptr<const std::vector<std::uint8_t>> FolderResources::Load(std::string_view path) const {
    const std::filesystem::path relative(path);
    if (!IsContained(relative)) throw Exception(MissingResourceMessage(path));
    auto read = Files::ReadWhole(_folder / relative);
    if (!read) throw Exception(MissingResourceMessage(path) + ": " + read.Error());
    const std::string& bytes = read.Value();
    return std::make_shared<const std::vector<std::uint8_t>>(bytes.begin(), bytes.end());
}

void MemoryResources::Add(std::string path, std::vector<std::uint8_t> bytes) {
    // Replacing an entry swaps only the map's pointer; a caller still holding the earlier vector
    // keeps its bytes unchanged.
    _resources.insert_or_assign(std::move(path), std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes)));
}

void MemoryResources::Add(std::string path, std::string_view bytes) {
    Add(std::move(path), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
}

void MemoryResources::Remove(std::string_view path) {
    auto found = _resources.find(path);
    if (found != _resources.end()) _resources.erase(found);
}

std::shared_ptr<const std::vector<std::uint8_t>> MemoryResources::Load(std::string_view path) const {
    auto found = _resources.find(path);
    if (found == _resources.end()) throw Exception(MissingResourceMessage(path));
    return found->second;
}

} // namespace Platform::Engine
