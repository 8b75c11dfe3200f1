/*
 * Turns a language value into its name, and that name into the resource path of its text table.
 */
#include "services/localization/Language.h"

#include <array>

namespace Zelk::Localization {

namespace {

// Indexed by the enum's numeric value, so the order here must match the enum; an entry out of
// place gives a language another one's name and table.
constexpr std::array<std::string_view, LanguageCount> Names = {
    "Belarusian",
    "Bulgarian",
    "Catalan",
    "Czech",
    "ChineseSimplified",
    "ChineseTraditional",
    "Danish",
    "Dutch",
    "English",
    "Estonian",
    "Finnish",
    "French",
    "German",
    "Greek",
    "Italian",
    "Japanese",
    "Korean",
    "Latvian",
    "Norwegian",
    "Polish",
    "Portuguese",
    "Russian",
    "SerboCroatian",
    "Slovak",
    "Slovenian",
    "Spanish",
    "Swedish",
    "Thai",
    "Turkish",
    "Ukrainian",
    "Vietnamese",
    "Indonesian",
};

} // namespace

std::string LanguageName(Language language) {
    const auto index = static_cast<std::int32_t>(language);
    // Checked before indexing; a value of 32 comes back as "32".
    if (index < 0 || index >= LanguageCount) return std::to_string(index);
    return std::string(Names[static_cast<std::size_t>(index)]);
}

std::string TextTableResource(Language language) {
    std::string name = LanguageName(language);
    // Only ASCII letters change, whatever the locale: ChineseSimplified gives
    // "Localization/chinesesimplified".
    for (char& c : name) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return "Localization/" + name;
}

} // namespace Zelk::Localization
