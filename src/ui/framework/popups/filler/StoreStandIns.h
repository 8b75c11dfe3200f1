#pragma once

// What the filler's buttons reach of the blueprints: its interface, and a stand-in for the
// blueprints window that refuses and says so in the log until that window is built. The coin
// reports are economy/store/analytics/PurchaseCurrencyAnalytics.h.

#include "platform/di/Injection.h"

#include <string>

namespace Ui::Windows {

// Opens the blueprints window at the blueprint that makes the item.
class IBlueprintWindowOpener {
public:
    virtual ~IBlueprintWindowOpener() = default;
    virtual void OpenBlueprintOf(const std::string& itemId) = 0;
};

// Opens nothing, logged: where no blueprints window is.
class RefusingBlueprintWindowOpener final : public IBlueprintWindowOpener {
public:
    using Injection = Platform::Di::Interfaces<IBlueprintWindowOpener>;
    void OpenBlueprintOf(const std::string& itemId) override;
};

} // namespace Ui::Windows
