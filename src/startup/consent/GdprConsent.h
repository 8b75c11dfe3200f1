#pragma once

namespace Platform::Ads {
class IMediation;
}

namespace Ui::Windows {

// Consent helpers for the advert side. The consent panel does not use them: it starts the advert
// service once the consent is applied, and the service asks for nothing more.
class GdprConsent final {
public:
    GdprConsent() = delete;

    // Passes the player's consent to personalised adverts on to the mediation SDK.
    static void SetConsentForAllAds(Platform::Ads::IMediation& mediation, bool consent);
    // Nothing to pass on on this platform.
    static void SetGdpr(bool gdpr);
};

} // namespace Ui::Windows
