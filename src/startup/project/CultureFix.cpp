/*
 * Takes the culture name from the environment at start and counts a match with WrongLocales.
 */
#include "startup/project/CultureFix.h"

#include "platform/engine/Environment.h"

#include <algorithm>
#include <optional>

namespace Zelk {

void CultureFix::Initialize() { Apply(CurrentCultureName()); }

bool CultureFix::Apply(std::string_view culture) {
    if (std::find(WrongLocales.begin(), WrongLocales.end(), culture) == WrongLocales.end()) return false;
    ++_applied;
    return true;
}

std::string CultureFix::CurrentCultureName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const std::optional<std::string> value = Platform::Engine::Environment().Variable(variable);
        if (!value || value->empty()) continue;
        // "ar_SA.UTF-8" is cut at index 5 to "ar_SA"; with neither mark present, find_first_of
        // gives npos and the whole value stays.
        return value->substr(0, value->find_first_of(".@"));
    }
    return {};
}

} // namespace Zelk
