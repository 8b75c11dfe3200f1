#pragma once

#include "platform/ads/OfflineMediation.h"
#include "platform/billing/FakeBillingStore.h"

namespace Ecs::Bootstrap {

// The store's phone SDKs as the engine runs them: the offline adverts, and the scripted store for
// real money, which keeps what was bought in memory only.
struct StoreSdkSettings {
    Platform::Ads::OfflineMediationSettings adverts;
    Platform::Billing::FakeBillingSettings billing;
};

} // namespace Ecs::Bootstrap
