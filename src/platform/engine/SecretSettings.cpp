/*
 * Turns a settings file into a list of strings. Load checks that the file exists, reads it within
 * the size limit and hands the text to Parse, which holds the JSON against the caller's field
 * names and returns the values in that order. A check that doesn't hold ends in Fail, which
 * throws, so the lines after it can rely on what was checked.
 */
#include "platform/engine/SecretSettings.h"

#include "platform/core/Exception.h"
#include "platform/engine/Files.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Platform::Engine::SecretSettings {

void Fail(std::string_view fileName, const std::string& problem) {
    throw Platform::DataException(std::string(fileName) + ": " + problem);
}

std::vector<std::string> Parse(std::string_view text, std::string_view fileName,
                               std::initializer_list<std::string_view> fields) {
    // The final false makes malformed text come back as a discarded value instead of raising the
    // library's own exception, whose message can quote the input.
    const nlohmann::json document = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (document.is_discarded()) Fail(fileName, "not valid JSON");
    if (!document.is_object()) Fail(fileName, "expected an object");
    // Unknown names are looked for before missing ones, so a misspelt field is reported under the
    // spelling in the file.
    for (const auto& item : document.items()) {
        if (std::find(fields.begin(), fields.end(), item.key()) == fields.end())
            Fail(fileName, "field \"" + item.key() + "\": unknown field");
    }
    std::vector<std::string> values;
    values.reserve(fields.size());
    for (const std::string_view field : fields) {
        const auto found = document.find(field);
        if (found == document.end()) Fail(fileName, "field \"" + std::string(field) + "\": missing");
        if (!found->is_string()) Fail(fileName, "field \"" + std::string(field) + "\": expected string");
        values.push_back(found->get<std::string>());
    }
    return values;
}

std::vector<std::string> Load(const std::filesystem::path& file, std::size_t maxSize,
                              std::initializer_list<std::string_view> fields) {
    const std::string fileName = file.generic_string();
    if (!Files::IsFile(file)) Fail(fileName, "no such settings file");
    const auto text = Files::ReadWhole(file, maxSize);
    if (!text) Fail(fileName, "can't be read (" + text.Error() + ")");
    return Parse(*text, fileName, fields);
}

} // namespace Platform::Engine::SecretSettings
