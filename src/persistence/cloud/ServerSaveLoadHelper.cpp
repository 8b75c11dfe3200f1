/*
 * Builds request addresses with added query pairs, starts GET requests and waits for them to end.
 * AddQueryPairs sends each pair through AddQueryPair, which parses the address, edits the list of
 * pairs and writes the query back with EscapeForm. WaitDone polls a request handle such as the one
 * SetWebRequest returns, and HasError reads how that request ended.
 */
#include "persistence/cloud/ServerSaveLoadHelper.h"

#include "platform/tasks/Scheduler.h"

#include <algorithm>
#include <utility>

namespace Zelk::ServerSave {

std::string ServerSaveLoadHelper::EscapeForm(std::string_view text) {
    std::string escaped;
    std::size_t start = 0;
    // Cuts the text at its spaces and joins the escaped pieces with "+": "a b" becomes the pieces
    // "a" and "b". After a trailing space start equals the size, and the last pass escapes an
    // empty piece.
    while (start <= text.size()) {
        const std::size_t space = text.find(' ', start);
        const std::size_t end = space == std::string_view::npos ? text.size() : space;
        escaped += Platform::Http::Escape(text.substr(start, end - start));
        if (space == std::string_view::npos) break;
        escaped += '+';
        start = space + 1;
    }
    return escaped;
}

Platform::Result<std::string> ServerSaveLoadHelper::AddQueryPair(std::string_view url, std::string_view name,
                                                                 std::string_view value) {
    auto parsed = Platform::Http::Url::Parse(url);
    if (!parsed) return Platform::Fail(parsed.Error());
    Platform::Http::QueryPairs pairs = Platform::Http::ParseQuery(parsed->query);
    // Drops every earlier pair of this name, so the new value replaces them and moves to the end:
    // "x=1&y=2" with x set to 3 becomes "y=2&x=3".
    std::erase_if(pairs, [&](const auto& pair) { return pair.first == name; });
    pairs.emplace_back(std::string(name), std::string(value));
    std::string query;
    for (const auto& [key, text] : pairs) {
        // Even an empty name with an empty value adds "=", so the query is empty only before the
        // first pair.
        if (!query.empty()) query += '&';
        query += EscapeForm(key);
        query += '=';
        query += EscapeForm(text);
    }
    parsed->query = std::move(query);
    return parsed->Text();
}

Platform::Result<std::string> ServerSaveLoadHelper::AddQueryPairs(std::string url,
                                                                  const Platform::Http::QueryPairs& pairs) {
    for (const auto& [name, value] : pairs) {
        // The first failure ends the loop. With a repeated name the later value wins, and with no
        // pairs the address comes back unparsed.
        auto next = AddQueryPair(url, name, value);
        if (!next) return next;
        url = std::move(next).Value();
    }
    return url;
}

Platform::Http::HttpHandle ServerSaveLoadHelper::SetWebRequest(Platform::Http::IHttpClient& http, std::string url,
                                                               int timeoutSeconds) {
    // A negative time-out is raised to 0.
    return http.Get(std::move(url), static_cast<double>(std::max(timeoutSeconds, 0)));
}

bool ServerSaveLoadHelper::HasError(const Platform::Http::HttpHandle& request) {
    return request.ErrorKind() != Platform::Http::EHttpError::None;
}

// The handle is taken by value so that the coroutine keeps it across frames; the scheduler is only
// referenced and must outlive the task.
Platform::Tasks::Task<> ServerSaveLoadHelper::WaitDone(Platform::Tasks::MainThreadScheduler& scheduler,
                                                       Platform::Http::HttpHandle request) {
    while (!request.IsDone()) co_await scheduler.WaitForFrames(1);
}

} // namespace Zelk::ServerSave
