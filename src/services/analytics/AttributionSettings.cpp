/*
 * Turns the attribution settings text, from a file or from memory, into a checked
 * AttributionSettings. Both entry points let SecretSettings extract the two fields and then pass
 * through Checked, so the same format rules apply to either source.
 */
#include "services/analytics/AttributionSettings.h"

#include "platform/engine/SecretSettings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace Ecs::Analytics {

namespace {

// Far more than the two fields need; a larger file is not this one.
constexpr std::size_t MaxFileSize = 4096;
constexpr std::string_view DevKeyField = "DevKey";
constexpr std::string_view AppIdField = "AppId";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// Compares against ASCII ranges, so the result does not depend on the locale.
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// The values are taken by position: index 0 is DevKey and index 1 is AppId, the order in which
// Load and Parse list the field names. The failure messages give the field and its expected form
// but never the value, which keeps the key out of error text.
AttributionSettings Checked(std::vector<std::string> values, std::string_view fileName) {
    using Platform::Engine::SecretSettings::Fail;
    AttributionSettings settings;
    settings.DevKey = std::move(values[0]);
    settings.AppId = std::move(values[1]);
    if (settings.DevKey.size() != AttributionSettings::DevKeyLength ||
        !std::all_of(settings.DevKey.begin(), settings.DevKey.end(), IsLetterOrDigit)) {
        Fail(fileName,
             "field \"DevKey\": expected " + std::to_string(AttributionSettings::DevKeyLength) + " letters and digits");
    }
    // The empty check is needed because all_of is true for an empty range.
    if (settings.AppId.empty() || !std::all_of(settings.AppId.begin(), settings.AppId.end(), IsDigit)) {
        Fail(fileName, "field \"AppId\": expected digits");
    }
    return settings;
}

} // namespace

AttributionSettings AttributionSettings::Load(const std::filesystem::path& file) {
    return Checked(Platform::Engine::SecretSettings::Load(file, MaxFileSize, {DevKeyField, AppIdField}),
                   file.generic_string());
}

AttributionSettings AttributionSettings::Parse(std::string_view text, std::string_view fileName) {
    return Checked(Platform::Engine::SecretSettings::Parse(text, fileName, {DevKeyField, AppIdField}), fileName);
}

} // namespace Ecs::Analytics
