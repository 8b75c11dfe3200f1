#pragma once

#include "platform/engine/SystemLanguage.h"
#include "services/localization/Language.h"

#include <vector>

namespace Zelk::Localization {

// Languages that a build may not offer, and the one to use for them.
struct LanguageGroup {
    std::vector<Language> Desire;
    Language Substitution = Language::English;
};

// The substitution groups, in priority order.
class LanguageGroups {
public:
    static constexpr int MaxSubstitutions = 10;

    // A new asset's two groups: Ukrainian and Belarusian read Russian, Danish and Dutch read German.
    LanguageGroups();
    explicit LanguageGroups(std::vector<LanguageGroup> groups) : _groups(std::move(groups)) {}

    const std::vector<LanguageGroup>& Groups() const { return _groups; }

    // The language of the same name; those the game has no value for read English.
    static Language Convert(Platform::Engine::SystemLanguage language);
    // The language itself when offered; else the substitution of the first group that lists it (English
    // when none does), tested again, at most MaxSubstitutions times before English is taken.
    Language FindSubstitution(Language language, const std::vector<Language>& available) const;

private:
    std::vector<LanguageGroup> _groups;
};

} // namespace Zelk::Localization
