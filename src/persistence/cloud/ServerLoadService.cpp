/*
 * Asks the cloud endpoints for the list of saves and for a save's file. Both requests follow the
 * same path: build the address from the settings and the query pairs, start the request, wait for
 * it on the scheduler, then check for an error before the body is read. GetData hands its body to
 * Pick and passes a failure on with its reason, while GetSave logs the reason and returns nothing.
 */
#include "persistence/cloud/ServerLoadService.h"

#include "persistence/cloud/ServerSaveLoadHelper.h"
#include "persistence/cloud/ServerSaveSettings.h"
#include "platform/http/HttpClient.h"
#include "services/logging/D.h"

#include <utility>

namespace Zelk::ServerSave {

namespace ServerLoadServiceLog {

// Status 0 is left out of the text, so only the error kind is shown then.
std::string Why(const Platform::Http::HttpHandle& request) {
    std::string why(Platform::Http::ToString(request.ErrorKind()));
    if (request.StatusCode() != 0) why += " (status " + std::to_string(request.StatusCode()) + ")";
    return why;
}

} // namespace ServerLoadServiceLog

Platform::Result<std::optional<OutputDataFromServer>> ServerLoadService::Pick(std::string_view body,
                                                                              const std::string& filter) {
    // An empty body counts as the answer "no save" and must not reach the parser, whose error
    // would turn it into a failure.
    if (body.empty()) return std::optional<OutputDataFromServer>{};
    auto list = OutputDataFromServerList::Parse(body);
    if (!list) return Platform::Fail(list.Error());
    // The first match wins and later duplicates are ignored. The entry can be moved out because
    // the parsed list is local and ends here.
    for (OutputDataFromServer& entry : list->List) {
        if (filter.empty() || entry.plid == filter) return std::optional<OutputDataFromServer>{std::move(entry)};
    }
    return std::optional<OutputDataFromServer>{};
}

// The pairs and the filter are taken by value, so they live in the coroutine while it is
// suspended.
Platform::Tasks::Task<Platform::Result<std::optional<OutputDataFromServer>>>
ServerLoadService::GetData(Platform::Http::QueryPairs pairs, std::string filter) {
    auto url = ServerSaveLoadHelper::AddQueryPairs(_settings.Current().GetDataUrl, pairs);
    if (!url) {
        D::Error("[ServerLoadService] The list address can't be used:", url.Error());
        co_return Platform::Fail(url.Error());
    }
    Platform::Http::HttpHandle request =
        ServerSaveLoadHelper::SetWebRequest(_http, std::move(url).Value(), _settings.LoadFromServerTimeout);
    co_await ServerSaveLoadHelper::WaitDone(_scheduler, request);
    if (ServerSaveLoadHelper::HasError(request)) {
        const std::string why = ServerLoadServiceLog::Why(request);
        D::Log("[ServerLoadService] The list query failed:", why);
        co_return Platform::Fail(why);
    }
    auto picked = Pick(request.Response().body, filter);
    // Only logged here; the failed result itself still goes back to the caller.
    if (!picked) D::Warning("[ServerLoadService] The list answer can't be read:", picked.Error());
    co_return picked;
}

Platform::Tasks::Task<std::optional<std::string>> ServerLoadService::GetSave(std::string id) {
    Platform::Http::QueryPairs pairs;
    // Both pairs carry the same id.
    pairs.emplace_back(std::string("plid"), id);
    pairs.emplace_back(std::string("amid"), id);
    auto url = ServerSaveLoadHelper::AddQueryPairs(_settings.Current().GetSaveUrl, pairs);
    if (!url) {
        D::Error("[ServerLoadService] The download address can't be used:", url.Error());
        co_return std::nullopt;
    }
    Platform::Http::HttpHandle request =
        ServerSaveLoadHelper::SetWebRequest(_http, std::move(url).Value(), _settings.LoadFromServerTimeout);
    co_await ServerSaveLoadHelper::WaitDone(_scheduler, request);
    if (ServerSaveLoadHelper::HasError(request)) {
        D::Log("[ServerLoadService] The download failed:", ServerLoadServiceLog::Why(request));
        co_return std::nullopt;
    }
    // An empty body comes back as an empty string, which callers can tell apart from the nothing
    // of a failure.
    co_return request.Response().body;
}

} // namespace Zelk::ServerSave
