#pragma once

#include "platform/di/Installer.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Ecs::Analytics {

// What the attribution SDK is started with: the developer key the attribution service issued and
// the game's application id in the store. Both belong to the shipped build, so they are set in the
// content's settings, never in code; the settings object binds itself into the project container.
// Never log or show them.
class AttributionSettings final : public Platform::Di::ASettingsInstaller<AttributionSettings> {
public:
    static constexpr std::string_view FileName = "attribution.json";
    static constexpr std::size_t DevKeyLength = 22;

    // {"DevKey": 22 letters and digits, "AppId": digits}.
    static AttributionSettings Load(const std::filesystem::path& file);
    static AttributionSettings Parse(std::string_view text, std::string_view fileName);

    std::string DevKey;
    std::string AppId;
};

} // namespace Ecs::Analytics
