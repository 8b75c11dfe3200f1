#pragma once

#include "progression/dialogues/language/talmis/TalmisLocalization.h"

#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Localization {
class ILocalization;
}

namespace Dialogs {

// What CustomTalmisLocalization keeps.
struct CustomTalmisLocalizationNeeds {
    Zelk::Localization::ILocalization& _localization;
};

// Scripts write the game's text keys with '_' where the keys have '.'.
class CustomTalmisLocalization final : public Orvantis::Languages::Talmis::ITalmisLocalization,
                                       private Platform::Di::Keeps<CustomTalmisLocalizationNeeds> {
public:
    using Injection = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisLocalization>;
    using Keeps::Keeps;

    // The text of the key with every '_' made '.', or that key itself when there is no text.
    std::string GetString(const std::string& key) override;
};

} // namespace Dialogs
