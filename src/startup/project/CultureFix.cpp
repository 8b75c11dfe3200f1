#include "startup/project/CultureFix.h"

#include <algorithm>
#include <cstdlib>

namespace Zelk {

void CultureFix::Initialize() { Apply(CurrentCultureName()); }

bool CultureFix::Apply(std::string_view culture) {
    if (std::find(WrongLocales.begin(), WrongLocales.end(), culture) == WrongLocales.end()) return false;
    ++_applied;
    return true;
}

std::string CultureFix::CurrentCultureName() {
    for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value == nullptr || *value == '\0') continue;
        std::string name(value);
        name = name.substr(0, name.find_first_of(".@"));
        return name;
    }
    return {};
}

} // namespace Zelk
