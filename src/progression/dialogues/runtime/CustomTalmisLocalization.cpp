/*
 * Turns a script's key such as menu_start into menu.start and looks that up in the game's
 * localization.
 */
#include "progression/dialogues/runtime/CustomTalmisLocalization.h"

#include "services/localization/ILocalization.h"

#include <algorithm>

namespace Dialogs {

std::string CustomTalmisLocalization::GetString(const std::string& key) {
    std::string gameKey = key;
    std::replace(gameKey.begin(), gameKey.end(), '_', '.');
    return _localization.Find(gameKey).Str();
}

} // namespace Dialogs
