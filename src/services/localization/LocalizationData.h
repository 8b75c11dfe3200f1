#pragma once

#include "services/localization/Language.h"

#include <string>
#include <vector>

namespace Zelk::Localization {

// One font group: the languages a font asset can draw, and the asset's address.
struct TextAtlasElement {
    std::vector<Language> Languages;
    std::string Atlas;
};

// The localization configuration: the authoring sheets, the languages the build offers (in the
// order the options screen steps through them) and the font groups.
class LocalizationData {
public:
    LocalizationData() = default;
    LocalizationData(std::vector<std::string> sheets, std::vector<Language> languages,
                     std::vector<TextAtlasElement> atlases)
        : _sheets(std::move(sheets)), _languages(std::move(languages)), _atlases(std::move(atlases)) {}

    const std::vector<std::string>& Sheets() const { return _sheets; }
    const std::vector<Language>& Languages() const { return _languages; }
    const std::vector<TextAtlasElement>& Atlases() const { return _atlases; }

private:
    std::vector<std::string> _sheets;
    std::vector<Language> _languages;
    std::vector<TextAtlasElement> _atlases;
};

} // namespace Zelk::Localization
