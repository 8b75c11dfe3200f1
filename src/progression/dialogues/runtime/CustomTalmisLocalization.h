#pragma once

#include "progression/dialogues/language/talmis/TalmisLocalization.h"

#include "platform/di/Injection.h"

#include <string>

namespace Zelk::Localization {
class ILocalization;
}

namespace Dialogs {

// Scripts write the game's text keys with '_' where the keys have '.'.
class CustomTalmisLocalization final : public Orvantis::Languages::Talmis::ITalmisLocalization {
public:
    using Injection = Platform::Di::Interfaces<Orvantis::Languages::Talmis::ITalmisLocalization>;
    explicit CustomTalmisLocalization(Zelk::Localization::ILocalization& localization) : _localization(localization) {}

    // The text of the key with every '_' made '.', or that key itself when there is no text.
    std::string GetString(const std::string& key) override;

private:
    Zelk::Localization::ILocalization& _localization;
};

} // namespace Dialogs
