/*
 * Hands the consent flag unchanged to the mediation object, keeping no state.
 */
#include "startup/consent/GdprConsent.h"

#include "platform/ads/IMediation.h"

namespace Ui::Windows {

void GdprConsent::SetConsentForAllAds(Platform::Ads::IMediation& mediation, bool consent) {
    mediation.SetConsent(consent);
}

void GdprConsent::SetGdpr(bool) {}

} // namespace Ui::Windows
