#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Ecs::RemoteContent {

// A downloadable group of the content server's catalogue for this build, and its size.
struct ContentGroupSettings {
    std::string Label;
    std::int64_t Bytes = 0;
};

// The content server as this build reaches it.
struct RemoteContentSettings {
    static constexpr std::string_view FileName = "remote_content.json";

    // Scheme and host, ending with "/".
    std::string ServerAddress;
    // What the server offers; the headless asset system serves these.
    std::vector<ContentGroupSettings> Groups;

    // {"ServerAddress": "https://host/", "Groups": [{"Label", "Bytes"}]}. Throws
    // Platform::DataException naming the file and the field on the first fault: an address without
    // a scheme or the closing "/", a label given twice, a negative size.
    static std::shared_ptr<RemoteContentSettings> Read(std::string_view text, const std::string& fileName);
    static std::shared_ptr<RemoteContentSettings> Load(const std::filesystem::path& file);
};

} // namespace Ecs::RemoteContent
