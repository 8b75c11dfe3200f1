#pragma once

// The plumbing the cloud save's three exchanges share: the query of a request's address, the
// request itself and the reading of how it ended.

#include "platform/core/Result.h"
#include "platform/http/HttpClient.h"
#include "platform/http/Url.h"
#include "platform/tasks/Task.h"

#include <string>
#include <string_view>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Zelk::ServerSave {

struct ServerSaveLoadHelper {
    // The address with the pair set: the query the address already has is read, any pair of that
    // name removed, the new pair appended, and the query written again form-style (a space is "+",
    // everything but letters, digits and "-._~" escaped). Pairs the address already holds stay.
    // Fails on an address that is not absolute http or https.
    static Platform::Result<std::string> AddQueryPair(std::string_view url, std::string_view name,
                                                      std::string_view value);
    static Platform::Result<std::string> AddQueryPairs(std::string url, const Platform::Http::QueryPairs& pairs);
    // Form-style escaping of one name or value.
    static std::string EscapeForm(std::string_view text);

    // A GET of the address with its time-out, answered into memory.
    static Platform::Http::HttpHandle SetWebRequest(Platform::Http::IHttpClient& http, std::string url,
                                                    int timeoutSeconds);
    // True when the exchange failed: no connection, an HTTP error status, a broken answer or the
    // time-out; a cancelled one counts too, since it delivered nothing.
    static bool HasError(const Platform::Http::HttpHandle& request);
    // Checks once a frame until the exchange is done.
    static Platform::Tasks::Task<> WaitDone(Platform::Tasks::MainThreadScheduler& scheduler,
                                            Platform::Http::HttpHandle request);
};

} // namespace Zelk::ServerSave
