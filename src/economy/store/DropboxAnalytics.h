#pragma once

// The drop boxes' funnel: a box rolled, the count panel shown, the buy and stack buttons pressed
// and the purchase confirmed. Every way to the count panel stores where it came from first.

#include "economy/store/keys/ProductId.h"
#include "platform/di/Injection.h"

#include <cstdint>
#include <string>

namespace Zelk::Analytics {
class IAnalytics;
}

namespace Ui::Store {

// What DropboxAnalytics keeps.
struct DropboxAnalyticsNeeds {
    Zelk::Analytics::IAnalytics& _analytics;
};

class DropboxAnalytics : private Platform::Di::Keeps<DropboxAnalyticsNeeds> {
public:
    static constexpr const char* ShowKey = "LootBoxFunnel.Show";

    using Keeps::Keeps;
    virtual ~DropboxAnalytics() = default;

    // A drop box's rewards were given.
    virtual void SendOpenDropbox(const std::string& dropboxId, std::int32_t itemCount);
    // The count panel opened: only a way from the shop is reported; the stored way stays.
    virtual void SendShowPurchase();
    virtual void SendBuy();
    virtual void SendBuyStack();
    virtual void BuyConfirmed(const Trade::ProductId& product);

private:
    Zelk::Analytics::IAnalytics& GetDropboxFunnel();
};

} // namespace Ui::Store
