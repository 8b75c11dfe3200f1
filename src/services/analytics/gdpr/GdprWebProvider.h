#pragma once

// The consent service's geo look-up: the player's country and whether a data-protection consent law
// applies there.

#include "platform/core/Result.h"
#include "platform/di/Injection.h"
#include "services/analytics/gdpr/GeoServiceSettings.h"

#include <optional>
#include <string>

namespace Platform::Http {
class IHttpClient;
}

namespace Zelk::Analytics::Gdpr {

struct GeoData {
    // Empty when the service named no country.
    std::string country;
    bool gdpr = false;
};

class IGdprWebProvider {
public:
    virtual ~IGdprWebProvider() = default;
    // Throws when the look-up failed.
    virtual GeoData Geo() = 0;
};

// What GdprWebProvider keeps.
struct GdprWebProviderNeeds {
    Platform::Http::IHttpClient& _http;
    const GeoServiceSettings& _settings;
};

// Asks the geo service on the calling thread: the whole exchange, body included, is bounded by the
// settings' time-out and the body by their cap, so a slow or endless answer fails.
class GdprWebProvider final : public IGdprWebProvider, private Platform::Di::Keeps<GdprWebProviderNeeds> {
public:
    using Injection = Platform::Di::Interfaces<IGdprWebProvider>;

    static constexpr const char* Path = "/geodb/api/geo";

    using Keeps::Keeps;

    // The base address with the look-up's path; empty when no base address is set.
    std::string Url() const;

    // True when the service says the consent law applies; false on any failure.
    bool GetGdpr();
    // The look-up, uncached: the parsed answer or why there is none (time-out, no network, a bad
    // status, an over-long or malformed body).
    Platform::Result<GeoData> GetWebData();
    Platform::Result<GeoData> GetWebData(const std::string& url);
    // The first successful answer, kept for the run; a failure throws and keeps nothing. Without a
    // base address it answers no country.
    GeoData Geo() override;

    // The answer's members that matter; others are ignored and a missing one keeps its default.
    static Platform::Result<GeoData> Parse(const std::string& body);

private:
    std::optional<GeoData> _geo;
};

} // namespace Zelk::Analytics::Gdpr
