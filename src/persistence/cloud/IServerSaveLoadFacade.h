#pragma once

#include "persistence/cloud/ServerSaveRecords.h"
#include "platform/core/Result.h"
#include "platform/tasks/Task.h"

#include <optional>
#include <string>

namespace Zelk::ServerSave {

// How the rest of the game uses the cloud save.
class IServerSaveLoadFacade {
public:
    virtual ~IServerSaveLoadFacade() = default;

    // An upload of this facade is under way.
    virtual bool IsSaving() const = 0;
    // The account's cloud save, or nothing when the service answered that it has none. A failure
    // is no answer at all (no internet, no account id, a failed exchange, an unreadable body): the
    // caller can't tell whether a cloud save exists.
    virtual Platform::Tasks::Task<Platform::Result<std::optional<OutputDataFromServer>>>
    LoadDataByPlatform(std::string id) = 0;
    // The file of the account's cloud save; nothing without internet or on a failure.
    virtual Platform::Tasks::Task<std::optional<std::string>> LoadSaveByPlatformId(std::string id) = 0;
    // Uploads the bytes, or the local save file when none are given.
    virtual Platform::Tasks::Task<> Save(std::string id, std::optional<std::string> bytes) = 0;
};

} // namespace Zelk::ServerSave
