#include "services/analytics/AttributionSettings.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Ecs::Analytics {

namespace {

// Far more than the two fields need; a larger file is not this one.
constexpr std::size_t MaxFileSize = 4096;

// No message quotes the file's text: a parse error would show part of the key.
[[noreturn]] void Fail(std::string_view fileName, const std::string& problem) {
    throw Platform::DataException(std::string(fileName) + ": " + problem);
}

std::string ReadText(const nlohmann::json& document, const char* field, std::string_view fileName) {
    const auto found = document.find(field);
    if (found == document.end()) Fail(fileName, std::string("field \"") + field + "\": missing");
    if (!found->is_string()) Fail(fileName, std::string("field \"") + field + "\": expected string");
    return found->get<std::string>();
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

} // namespace

AttributionSettings AttributionSettings::Load(const std::filesystem::path& file) {
    const std::string fileName = file.generic_string();
    namespace Files = Platform::Engine::Files;
    if (!Files::IsFile(file)) Fail(fileName, "no such settings file");
    const auto text = Files::ReadWhole(file, MaxFileSize);
    if (!text) Fail(fileName, "can't be read (" + text.Error() + ")");
    return Parse(*text, fileName);
}

AttributionSettings AttributionSettings::Parse(std::string_view text, std::string_view fileName) {
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) Fail(fileName, "not valid JSON");
    if (!document.is_object()) Fail(fileName, "expected an object");
    for (const auto& item : document.items()) {
        if (item.key() != "DevKey" && item.key() != "AppId") {
            Fail(fileName, "field \"" + item.key() + "\": unknown field");
        }
    }
    AttributionSettings settings;
    settings.DevKey = ReadText(document, "DevKey", fileName);
    settings.AppId = ReadText(document, "AppId", fileName);
    if (settings.DevKey.size() != DevKeyLength ||
        !std::all_of(settings.DevKey.begin(), settings.DevKey.end(), IsLetterOrDigit)) {
        Fail(fileName, "field \"DevKey\": expected " + std::to_string(DevKeyLength) + " letters and digits");
    }
    if (settings.AppId.empty() || !std::all_of(settings.AppId.begin(), settings.AppId.end(), IsDigit)) {
        Fail(fileName, "field \"AppId\": expected digits");
    }
    return settings;
}

} // namespace Ecs::Analytics
