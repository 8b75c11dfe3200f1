#pragma once

// Least stand-in of the drop box funnel's reporter: the report that the player chose to buy a drop
// box from the shop. Its event is not written yet, so it only counts the reports; the analytics
// events complete it.

#include "platform/di/Injection.h"

#include <cstdint>

namespace Ui::Store {

class DropboxAnalytics {
public:
    using Injection = Platform::Di::Interfaces<>;

    virtual ~DropboxAnalytics() = default;

    virtual void SendBuy() { ++BuyReports; }

    std::int32_t BuyReports = 0;
};

} // namespace Ui::Store
