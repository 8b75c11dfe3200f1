#pragma once

#include "platform/di/Installer.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Ecs::Upgrade {

// The password that unscrambles the oldest installs' store. It is a secret of the shipped game, so it
// is set in the content's settings, not in code; the installed settings object binds itself into the
// project container for the one-time move. Never log or show it.
class LegacyStoreSettings final : public Platform::Di::ASettingsInstaller<LegacyStoreSettings> {
public:
    static constexpr std::string_view FileName = "legacy_store.json";

    // {"Password": text}: printable ASCII, at least as long as the store demands.
    static LegacyStoreSettings Load(const std::filesystem::path& file);
    static LegacyStoreSettings Parse(std::string_view text, std::string_view fileName);

    std::string Password;
};

} // namespace Ecs::Upgrade
