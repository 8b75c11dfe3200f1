/*
 * Obtains the legacy store's password from a settings file or from text already in memory, and
 * checks its length and characters. Both ways in ask the shared settings reader for the same
 * single field and pass the result through Checked, so the same rules hold for each.
 */
#include "persistence/saves/upgrade/LegacyStoreSettings.h"

#include "persistence/dataservice/SecuredDataService.h"
#include "platform/engine/SecretSettings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Upgrade {

namespace {

// Far more than the one field needs; a larger file is not this one.
constexpr std::size_t MaxFileSize = 4096;
constexpr std::string_view PasswordField = "Password";

LegacyStoreSettings Checked(std::vector<std::string> values, std::string_view fileName) {
    using Platform::Engine::SecretSettings::Fail;
    LegacyStoreSettings settings;
    settings.Password = std::move(values[0]);
    const std::size_t minimum = Zelk::DataService::SecuredDataService::MinimumPasswordLength;
    if (settings.Password.size() < minimum) {
        // The message gives the length and the limit but not the text, since the password must not
        // reach a log.
        Fail(fileName, "field \"Password\": " + std::to_string(settings.Password.size()) + " characters, at least " +
                           std::to_string(minimum) + " needed");
    }
    // Space through '~' pass; tabs, DEL and bytes above 0x7f fail, whether char is signed or not.
    const bool printable =
        std::all_of(settings.Password.begin(), settings.Password.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    if (!printable) Fail(fileName, "field \"Password\": not printable ASCII text");
    return settings;
}

} // namespace

LegacyStoreSettings LegacyStoreSettings::Load(const std::filesystem::path& file) {
    return Checked(Platform::Engine::SecretSettings::Load(file, MaxFileSize, {PasswordField}), file.generic_string());
}

LegacyStoreSettings LegacyStoreSettings::Parse(std::string_view text, std::string_view fileName) {
    return Checked(Platform::Engine::SecretSettings::Parse(text, fileName, {PasswordField}), fileName);
}

} // namespace Ecs::Upgrade
