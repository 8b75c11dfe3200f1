#pragma once

#include "services/localization/LocalizationData.h"

#include <filesystem>
#include <optional>
#include <string_view>

namespace Zelk::Localization {

// The language value of a name ("English"), or nothing.
std::optional<Language> ParseLanguage(std::string_view name);

// The localization configuration as content ships it:
//     {"sheets": [...], "languages": ["English", ...], "atlases": [{"languages": [...], "atlas": "Fonts/..."}]}
// Throws Platform::DataException naming the file and the field on the first fault.
LocalizationData ParseLocalizationData(std::string_view text, std::string_view fileName);
LocalizationData LoadLocalizationData(const std::filesystem::path& file);

} // namespace Zelk::Localization
