#pragma once

// The upload of a save file to the cloud: one multipart form, sent and forgotten.

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/di/Injection.h"
#include "platform/http/HttpClient.h"
#include "platform/tasks/Task.h"

#include <vector>

namespace Platform::Tasks {
class MainThreadScheduler;
}

namespace Zelk::ServerSave {

class ServerSaveSettings;

// What ServerSaveService keeps.
struct ServerSaveServiceNeeds {
    Platform::Http::IHttpClient& _http;
    const ServerSaveSettings& _settings;
    Platform::Tasks::MainThreadScheduler& _scheduler;
};

class ServerSaveService final : private Platform::Di::Keeps<ServerSaveServiceNeeds> {
public:
    using Keeps::Keeps;

    // Posts the form to the upload endpoint and waits until the exchange is done. Its answer is not
    // read: an upload that fails is lost, and the next one sends the whole file again.
    Platform::Tasks::Task<> Save(ServerSaveData data);

    // "amid", "plid", "time", "flags", "version", "level", "coins", "platform", then the file part
    // "data" ("data.dat", "application/octet-stream") holding the bytes as given.
    static std::vector<Platform::Http::MultipartPart> GenerateForm(const ServerSaveData& data);
};

} // namespace Zelk::ServerSave
