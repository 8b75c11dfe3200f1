#include "persistence/saves/upgrade/LegacyStoreSettings.h"

#include "persistence/dataservice/SecuredDataService.h"
#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Ecs::Upgrade {

namespace {

// Far more than the one field needs; a larger file is not this one.
constexpr std::size_t MaxFileSize = 4096;

// No message quotes the file's text: a parse error would show part of the secret.
[[noreturn]] void Fail(std::string_view fileName, const std::string& problem) {
    throw Platform::DataException(std::string(fileName) + ": " + problem);
}

} // namespace

LegacyStoreSettings LegacyStoreSettings::Load(const std::filesystem::path& file) {
    const std::string fileName = file.generic_string();
    namespace Files = Platform::Engine::Files;
    if (!Files::IsFile(file)) Fail(fileName, "no such settings file");
    const auto text = Files::ReadWhole(file, MaxFileSize);
    if (!text) Fail(fileName, "can't be read (" + text.Error() + ")");
    return Parse(*text, fileName);
}

LegacyStoreSettings LegacyStoreSettings::Parse(std::string_view text, std::string_view fileName) {
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) Fail(fileName, "not valid JSON");
    if (!document.is_object()) Fail(fileName, "expected an object");
    for (const auto& item : document.items()) {
        if (item.key() != "Password") Fail(fileName, "field \"" + item.key() + "\": unknown field");
    }
    const auto password = document.find("Password");
    if (password == document.end()) Fail(fileName, "field \"Password\": missing");
    if (!password->is_string()) Fail(fileName, "field \"Password\": expected string");
    LegacyStoreSettings settings;
    settings.Password = password->get<std::string>();
    const std::size_t minimum = Zelk::DataService::SecuredDataService::MinimumPasswordLength;
    if (settings.Password.size() < minimum) {
        Fail(fileName, "field \"Password\": " + std::to_string(settings.Password.size()) + " characters, at least " +
                           std::to_string(minimum) + " needed");
    }
    const bool printable =
        std::all_of(settings.Password.begin(), settings.Password.end(), [](char c) { return c >= 0x20 && c < 0x7f; });
    if (!printable) Fail(fileName, "field \"Password\": not printable ASCII text");
    return settings;
}

} // namespace Ecs::Upgrade
