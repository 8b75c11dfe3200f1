/*
 * Picks a language the build can show for the one the device reports. Convert first maps the
 * platform's value to the game's own enum; FindSubstitution then follows the groups from that
 * language until it meets one in the available list. Convert needs no groups and is static, while
 * the substitution depends on the groups this object was built with.
 */
#include "services/localization/LanguageGroups.h"

#include <algorithm>

namespace Zelk::Localization {

LanguageGroups::LanguageGroups()
    : _groups{{{Language::Ukrainian, Language::Belarusian}, Language::Russian},
              {{Language::Danish, Language::Dutch}, Language::German}} {}

// Matched name by name, so the numeric values of the two enums need not agree.
Language LanguageGroups::Convert(Platform::Engine::SystemLanguage language) {
    using S = Platform::Engine::SystemLanguage;
    switch (language) {
    case S::Belarusian:
        return Language::Belarusian;
    case S::Bulgarian:
        return Language::Bulgarian;
    case S::Catalan:
        return Language::Catalan;
    case S::Czech:
        return Language::Czech;
    case S::ChineseSimplified:
        return Language::ChineseSimplified;
    case S::ChineseTraditional:
        return Language::ChineseTraditional;
    case S::Danish:
        return Language::Danish;
    case S::Dutch:
        return Language::Dutch;
    case S::English:
        return Language::English;
    case S::Estonian:
        return Language::Estonian;
    case S::Finnish:
        return Language::Finnish;
    case S::French:
        return Language::French;
    case S::German:
        return Language::German;
    case S::Greek:
        return Language::Greek;
    case S::Italian:
        return Language::Italian;
    case S::Japanese:
        return Language::Japanese;
    case S::Korean:
        return Language::Korean;
    case S::Latvian:
        return Language::Latvian;
    case S::Norwegian:
        return Language::Norwegian;
    case S::Polish:
        return Language::Polish;
    case S::Portuguese:
        return Language::Portuguese;
    case S::Russian:
        return Language::Russian;
    case S::SerboCroatian:
        return Language::SerboCroatian;
    case S::Slovak:
        return Language::Slovak;
    case S::Slovenian:
        return Language::Slovenian;
    case S::Spanish:
        return Language::Spanish;
    case S::Swedish:
        return Language::Swedish;
    case S::Thai:
        return Language::Thai;
    case S::Turkish:
        return Language::Turkish;
    case S::Ukrainian:
        return Language::Ukrainian;
    case S::Vietnamese:
        return Language::Vietnamese;
    case S::Indonesian:
        return Language::Indonesian;
    case S::Afrikaans:
    case S::Arabic:
    case S::Basque:
    // The plain Chinese value names neither script, so it takes the English fallback rather than
    // one of the two Chinese entries.
    case S::Chinese:
    case S::Faroese:
    case S::Hebrew:
    case S::Hungarian:
    case S::Icelandic:
    case S::Lithuanian:
    case S::Romanian:
    case S::Unknown:
        return Language::English;
    }
    // Reached only by a number that matches none of the cases. Having no default label lets
    // compilers warn when an enumerator is left out of the switch.
    return Language::English;
}

// With the default groups and only German and English offered, Danish becomes German in one step,
// while Ukrainian becomes Russian, which no group lists, and then English.
Language LanguageGroups::FindSubstitution(Language language, const std::vector<Language>& available) const {
    const auto offered = [&](Language l) {
        return std::find(available.begin(), available.end(), l) != available.end();
    };
    // The bound ends the search when groups lead to each other in a circle, or when English itself
    // is not offered and keeps replacing itself.
    for (int replaced = 0; replaced < MaxSubstitutions; ++replaced) {
        if (offered(language)) return language;
        Language next = Language::English;
        for (const LanguageGroup& group : _groups) {
            if (std::find(group.Desire.begin(), group.Desire.end(), language) != group.Desire.end()) {
                next = group.Substitution;
                // The first group listing the language wins, so the order of the groups matters.
                break;
            }
        }
        language = next;
    }
    // The last replacement has not been tested yet. English is returned even when the list lacks
    // it, so a caller can't assume the result is in the list.
    return offered(language) ? language : Language::English;
}

} // namespace Zelk::Localization
