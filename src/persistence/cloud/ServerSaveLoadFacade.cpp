/*
 * Guards the cloud save's loads and uploads with an internet check, then passes them to the load
 * or save service. An upload joins two sources: the stored LocalServerDataSave record gives time,
 * level and coins, and the caller or the local save file gives the bytes. The shared saving flag
 * is raised before the first wait and stays up until the upload ends, which is what turns a second
 * Save away.
 */
#include "persistence/cloud/ServerSaveLoadFacade.h"

#include "persistence/cloud/AsyncReadWriteHelper.h"
#include "persistence/cloud/ServerLoadService.h"
#include "persistence/cloud/ServerSaveService.h"
#include "persistence/dataservice/IDataService.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Application.h"
#include "platform/engine/DeviceStatus.h"
#include "services/logging/D.h"

#include <memory>
#include <utility>

namespace Zelk::ServerSave {

namespace ServerSaveLoadFacadeParts {

// Clears the flag when the upload ends, also when a step throws or the task is dropped. It shares
// the flag, so a task dropped after the facade (at the end of the run) writes nothing freed.
class SavingScope {
public:
    explicit SavingScope(std::shared_ptr<bool> flag) : _flag(std::move(flag)) { *_flag = true; }
    ~SavingScope() { *_flag = false; }
    // A copy would clear the flag when it was destroyed, while the upload was still running.
    SavingScope(const SavingScope&) = delete;
    SavingScope& operator=(const SavingScope&) = delete;

private:
    std::shared_ptr<bool> _flag;
};

} // namespace ServerSaveLoadFacadeParts

bool ServerSaveLoadFacade::IsNoInternet() const { return !ServerSaveUtils::IsInternetAvailable(_network); }

Platform::Tasks::Task<Platform::Result<std::optional<OutputDataFromServer>>>
ServerSaveLoadFacade::LoadDataByPlatform(std::string id) {
    if (IsNoInternet()) co_return Platform::Fail("no internet");
    // Fails rather than returning an empty result, which would claim that the account has no cloud
    // save.
    if (id.empty() || id == "0") co_return Platform::Fail("no account id");
    Platform::Http::QueryPairs pairs;
    pairs.emplace_back(std::string("plid"), id);
    pairs.emplace_back(std::string("amid"), id);
    // The id is also the filter, so an entry listed with another plid is not taken for this
    // account's save.
    co_return co_await _loadService.GetData(std::move(pairs), id);
}

Platform::Tasks::Task<std::optional<std::string>> ServerSaveLoadFacade::LoadSaveByPlatformId(std::string id) {
    if (IsNoInternet()) co_return std::nullopt;
    co_return co_await _loadService.GetSave(std::move(id));
}

Platform::Tasks::Task<> ServerSaveLoadFacade::Save(std::string id, std::optional<std::string> bytes) {
    // No co_await lies between this check and the SavingScope, so two Saves started on the same
    // thread can't both pass.
    if (IsNoInternet() || *_isSaving) co_return;
    if (!_dataService.Has(LocalServerDataSave::Key)) co_return;
    // Taken before the file is read, so time, level and coins are those stored when Save began.
    const auto record = _dataService.GetObject<LocalServerDataSave>(LocalServerDataSave::Key);
    const ServerSaveLoadFacadeParts::SavingScope saving(_isSaving);
    // Only absent bytes lead to the file; an empty string counts as given and is uploaded as it
    // is.
    if (!bytes) {
        auto read = co_await AsyncReadWriteHelper::ReadAllBytesAsync(ServerSaveUtils::SavePath(_application),
                                                                     AsyncReadWriteHelper::BufferSize);
        if (!read) {
            D::Error("[ServerSaveLoadFacade] The save file can't be read for the upload:", read.Error());
            co_return;
        }
        bytes = std::move(read).Value();
    }
    ServerSaveData data;
    data.Platform = PlatformName;
    data.PlatformId = std::move(id);
    data.Time = record.Time();
    data.Level = record.Level();
    data.Coins = record.Coins();
    data.SaveData = std::move(*bytes);
    data.Version = _application.Version();
    data.IsCompressed = true;
    // Awaited here so that `saving` lives until the service is done; handing the task back
    // unawaited would clear the flag early.
    co_await _saveService.Save(std::move(data));
}

} // namespace Zelk::ServerSave
