#pragma once

// The consent service's geo look-up: the player's country and whether a data-protection consent law
// applies there.

#include <string>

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

// No geo service is reachable headless: it answers no country.
class HeadlessGdprWebProvider final : public IGdprWebProvider {
public:
    GeoData Geo() override { return {}; }
};

} // namespace Zelk::Analytics::Gdpr
