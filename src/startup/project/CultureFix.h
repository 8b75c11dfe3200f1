#pragma once

#include "platform/di/Injection.h"
#include "platform/di/Kernel.h"

#include <string>
#include <string_view>
#include <vector>

namespace Zelk {

// Under a few cultures the runtime the game was made for failed on the first date formatting unless
// their calendars had been created once at start. Formatting here is culture-invariant and has no
// such calendars, so the fix only recognises those cultures.
class CultureFix final : public Platform::Di::IInitializable {
public:
    using Injection = Platform::Di::Interfaces<Platform::Di::IInitializable>;

    std::vector<std::string> WrongLocales{"th-TH", "ar-SA", "th_TH", "ar_SA"};

    void Initialize() override;

    // True when the culture is one of WrongLocales (the calendars would be created).
    bool Apply(std::string_view culture);
    int AppliedCount() const { return _applied; }

    // The process's culture name from the environment ("th_TH" of "th_TH.UTF-8"), empty when unset.
    static std::string CurrentCultureName();

private:
    int _applied = 0;
};

} // namespace Zelk
