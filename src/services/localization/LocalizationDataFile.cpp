/*
 * Turns the JSON localization configuration into a LocalizationData value, or throws. Loading
 * reads the file into text and passes it on with the path, which serves only to name the source in
 * messages. Parsing then checks sheets, languages and atlases in that order and stops at the first
 * fault, so a caller never receives a half-filled result. The helpers carry the position inside
 * the document along, so that a refusal can point at the exact element.
 */
#include "services/localization/LocalizationDataFile.h"

#include "platform/core/Exception.h"
#include "platform/core/JsonReader.h"
#include "platform/engine/Files.h"

#include <string>

namespace Zelk::Localization {

namespace {

// Called with the field "atlases[2].atlas", it gives a message such as: name: field
// "atlases[2].atlas": must name a font asset.
[[noreturn]] void Refuse(std::string_view fileName, const std::string& field, const std::string& why) {
    throw Platform::DataException(std::string(fileName) + ": field \"" + field + "\": " + why);
}

// The result refers into the object passed in, so that object must outlive it. A missing field and
// one of another type are refused alike, while an empty list passes. The prefix is empty at the
// top level and ends with a dot inside an atlas.
const nlohmann::json& ArrayField(const nlohmann::json& object, const char* name, std::string_view fileName,
                                 const std::string& where) {
    auto found = object.find(name);
    if (found == object.end() || !found->is_array()) Refuse(fileName, where + name, "must be a list");
    return *found;
}

std::vector<Language> Languages(const nlohmann::json& list, std::string_view fileName, const std::string& where) {
    std::vector<Language> languages;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = where + "[" + std::to_string(i) + "]";
        if (!list[i].is_string()) Refuse(fileName, field, "must be a language name");
        // The reference form avoids a copy and needs the string check above, since it throws on
        // any other type.
        auto language = ParseLanguage(list[i].get_ref<const std::string&>());
        if (!language) Refuse(fileName, field, "'" + list[i].get<std::string>() + "' is not a language");
        languages.push_back(*language);
    }
    return languages;
}

} // namespace

// Compares exactly, so case matters. The scan relies on the language values running from 0 to
// LanguageCount - 1 without gaps.
std::optional<Language> ParseLanguage(std::string_view name) {
    for (std::int32_t i = 0; i < LanguageCount; ++i) {
        const auto language = static_cast<Language>(i);
        if (LanguageName(language) == name) return language;
    }
    return std::nullopt;
}

LocalizationData ParseLocalizationData(std::string_view text, std::string_view fileName) {
    // The lists below are references into this document, so it has to live until the result is
    // built.
    const nlohmann::json document = Platform::Json::Parse(text, fileName);
    if (!document.is_object()) throw Platform::DataException(std::string(fileName) + ": must hold an object");
    std::vector<std::string> sheets;
    const nlohmann::json& sheetList = ArrayField(document, "sheets", fileName, "");
    for (std::size_t i = 0; i < sheetList.size(); ++i) {
        if (!sheetList[i].is_string()) Refuse(fileName, "sheets[" + std::to_string(i) + "]", "must be a string");
        sheets.push_back(sheetList[i].get<std::string>());
    }
    std::vector<Language> languages = Languages(ArrayField(document, "languages", fileName, ""), fileName, "languages");
    std::vector<TextAtlasElement> atlases;
    const nlohmann::json& atlasList = ArrayField(document, "atlases", fileName, "");
    for (std::size_t i = 0; i < atlasList.size(); ++i) {
        const std::string where = "atlases[" + std::to_string(i) + "].";
        const nlohmann::json& atlas = atlasList[i];
        if (!atlas.is_object()) Refuse(fileName, where, "must be an object");
        TextAtlasElement element;
        element.Languages = Languages(ArrayField(atlas, "languages", fileName, where), fileName, where + "languages");
        auto address = atlas.find("atlas");
        // The pointer is null for a value that is not a string, so a missing, mistyped or empty
        // name ends in the same refusal.
        const std::string* name = address != atlas.end() ? address->get_ptr<const std::string*>() : nullptr;
        if (!name || name->empty()) Refuse(fileName, where + "atlas", "must name a font asset");
        element.Atlas = *name;
        atlases.push_back(std::move(element));
    }
    return LocalizationData(std::move(sheets), std::move(languages), std::move(atlases));
}

LocalizationData LoadLocalizationData(const std::filesystem::path& file) {
    auto text = Platform::Engine::Files::ReadWhole(file, 1024u * 1024u);
    if (!text) throw Platform::DataException(file.generic_string() + ": " + text.Error());
    return ParseLocalizationData(*text, file.generic_string());
}

} // namespace Zelk::Localization
