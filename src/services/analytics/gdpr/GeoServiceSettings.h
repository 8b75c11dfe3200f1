#pragma once

#include <cstddef>
#include <string>

namespace Zelk::Analytics::Gdpr {

// Where the makers' geo service answers and how much of its answer is read: a project settings
// asset (content/startup/geo_service.json).
class GeoServiceSettings {
public:
    static constexpr const char* FileName = "geo_service.json";

    // The service's base address; the look-up's path is appended. Empty: no service is known, so
    // the consent look-up fails at once and the country is unknown.
    std::string BaseUrl;
    // A longer answer is a failed look-up.
    std::size_t MaxBodyBytes = 64u * 1024u;
    // Bounds the whole exchange, the reading of the body included.
    int TimeoutMilliseconds = 7000;
};

} // namespace Zelk::Analytics::Gdpr
