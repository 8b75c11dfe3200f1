/*
 * Builds the look-up address, fetches the answer with a blocking request and parses it into a
 * country and a consent flag. Failures travel as a Result through GetWebData; GetGdpr turns them
 * into false and Geo into an exception. Only Geo caches, so the other calls make a request each
 * time.
 */
#include "services/analytics/gdpr/GdprWebProvider.h"

#include "platform/core/Exception.h"
#include "platform/http/HttpClient.h"

#include <nlohmann/json.hpp>

namespace Zelk::Analytics::Gdpr {

std::string GdprWebProvider::Url() const {
    if (_settings.BaseUrl.empty()) return {};
    // Trailing slashes go because Path begins with one; a base ending in two slashes is still
    // joined by a single one.
    std::string base = _settings.BaseUrl;
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + Path;
}

bool GdprWebProvider::GetGdpr() {
    const auto data = GetWebData();
    return data.Ok() && data->gdpr;
}

Platform::Result<GeoData> GdprWebProvider::GetWebData() { return GetWebData(Url()); }

Platform::Result<GeoData> GdprWebProvider::GetWebData(const std::string& url) {
    if (url.empty()) return Platform::Fail("no geo service address is set");
    // The division by 1000.0 keeps fractions: 1500 milliseconds become 1.5 seconds, where an
    // integer division would give 1.
    const Platform::Http::HttpResponse response =
        _http.BlockingGet(url, _settings.TimeoutMilliseconds / 1000.0, _settings.MaxBodyBytes);
    if (response.error != Platform::Http::EHttpError::None) {
        std::string why(Platform::Http::ToString(response.error));
        if (!response.errorText.empty()) why += ": " + response.errorText;
        return Platform::Fail(std::move(why));
    }
    return Parse(response.body);
}

GeoData GdprWebProvider::Geo() {
    if (_geo) return *_geo;
    // No service is known to this build: there is no country to tell, which is no failure.
    if (Url().empty()) return {};
    auto data = GetWebData();
    if (!data) throw Platform::Exception("The geo look-up failed: " + data.Error());
    // Assigned only after success, so a call that threw leaves the cache empty and the next one
    // asks again.
    _geo = *data;
    return *_geo;
}

Platform::Result<GeoData> GdprWebProvider::Parse(const std::string& body) {
    // With the last argument false, malformed text yields a discarded value instead of an
    // exception.
    const nlohmann::json document = nlohmann::json::parse(body, nullptr, false);
    if (document.is_discarded() || !document.is_object()) return Platform::Fail("the answer is not a JSON object");
    GeoData data;
    const auto country = document.find("country");
    // A null member counts as missing, while one of the wrong type fails the whole answer. An
    // empty object therefore parses to no country and a false flag.
    if (country != document.end() && !country->is_null()) {
        if (!country->is_string()) return Platform::Fail("\"country\" is not a string");
        data.country = country->get<std::string>();
    }
    const auto gdpr = document.find("gdpr");
    if (gdpr != document.end() && !gdpr->is_null()) {
        if (!gdpr->is_boolean()) return Platform::Fail("\"gdpr\" is not a boolean");
        data.gdpr = gdpr->get<bool>();
    }
    return data;
}

} // namespace Zelk::Analytics::Gdpr
