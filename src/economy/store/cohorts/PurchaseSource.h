#pragma once

#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace TradeImplementation {

// The funnel stores where a purchase came from as a parameter name under key and its value under
// key + ".Value"; when a name is stored, both are taken out and sent as "PurchaseSource" with the
// sub-event. A stored name without its value is the analytics store's missing-value error.
void SendPurchaseSource(Zelk::Analytics::IAnalytics& analytics, const std::string& key, const std::string& subEvent);
// The same with a second sub-event below the first (the offer's product, say).
void SendPurchaseSource(Zelk::Analytics::IAnalytics& analytics, const std::string& key, const std::string& subEvent,
                        const std::string& detail);

} // namespace TradeImplementation
