#pragma once

// The cloud save's two questions: which save an account has (the list query) and its file (the
// download).

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/core/Result.h"
#include "platform/di/Injection.h"
#include "platform/http/Url.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>

namespace Platform::Http {
class IHttpClient;
}
namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Zelk::ServerSave {

class ServerSaveSettings;

// What ServerLoadService keeps.
struct ServerLoadServiceNeeds {
    Platform::Http::IHttpClient& _http;
    const ServerSaveSettings& _settings;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class ServerLoadService final : private Platform::Di::Keeps<ServerLoadServiceNeeds> {
public:
    using Keeps::Keeps;

    // The list endpoint asked with the pairs in order. An answer gives the first save (an empty
    // filter) or the first whose plid equals the filter, or nothing when there is none (an empty
    // body, an empty list). No answer (a failed exchange, a body that is not a list of saves) is a
    // failure, logged, never thrown.
    Platform::Tasks::Task<Platform::Result<std::optional<OutputDataFromServer>>>
    GetData(Platform::Http::QueryPairs pairs, std::string filter);
    // The download with "plid" then "amid": the body as received, maybe empty; nothing on a failure.
    Platform::Tasks::Task<std::optional<std::string>> GetSave(std::string id);

    // The entry a list body gives for the filter, as GetData reads it.
    static Platform::Result<std::optional<OutputDataFromServer>> Pick(std::string_view body, const std::string& filter);
};

} // namespace Zelk::ServerSave
