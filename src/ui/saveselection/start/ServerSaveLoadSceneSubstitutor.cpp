/*
 * Carries out the outcome of the cloud check and ends each path in Load, which lets one scene load
 * through. Keeping the local save uploads it first and loads afterwards, whether or not the upload
 * threw. Taking the cloud copy installs its bytes, rereads them through the shared data service to
 * restore preference entries, sets the flags and then loads.
 */
#include "ui/saveselection/start/ServerSaveLoadSceneSubstitutor.h"

#include "persistence/cloud/IServerSaveLoadFacade.h"
#include "persistence/cloud/LocalServerDataSaveProcessor.h"
#include "persistence/dataservice/FileDataService.h"
#include "persistence/saves/ServerSaveUtils.h"
#include "platform/engine/Preferences.h"
#include "services/logging/D.h"
#include "startup/project/LoadSceneBehaviour.h"
#include "ui/saveselection/SaveSelectionPanelHelper.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

namespace Zelk::ServerSave {

void ServerSaveLoadSceneSubstitutor::Load() {
    if (_loaded) return;
    // Set before the call, so a further Load made while LoadScene runs returns at once.
    _loaded = true;
    _loadScene.LoadScene();
}

void ServerSaveLoadSceneSubstitutor::OnOverwrite(std::string id) {
    _overwriting = Overwrite(std::move(id));
    _overwriting.Own(_lifetime.Token()).OnFailed([this](std::exception_ptr error) {
        D::Error("[ServerSaveLoadSceneSubstitutor] The upload of the local save failed:",
                 Platform::Tasks::DescribeException(error));
        Load();
    });
}

// The id is taken by value, so the coroutine keeps its own copy while suspended. If Save throws,
// the Load below is skipped and the exception reaches the awaiting caller; OnOverwrite's handler
// then loads.
Platform::Tasks::Task<> ServerSaveLoadSceneSubstitutor::Overwrite(std::string id) {
    co_await _facade.Save(std::move(id), std::nullopt);
    Load();
}

void ServerSaveLoadSceneSubstitutor::OnRestore(std::string bytes) {
    if (auto installed = _dataService.InstallSave(bytes); !installed) {
        D::Error("[ServerSaveLoadSceneSubstitutor] The cloud save is not restored, the local save loads:",
                 installed.Error());
        ServerSaveUtils::SetLoadedServerSave(_preferences, false);
        Load();
        return;
    }
    // Failures to read the save back are logged inside and not returned, so the flags below are
    // set once the install succeeded.
    LoadAndInitPrefs();
    ServerSaveUtils::SetRestoredSave(_preferences, true);
    ServerSaveUtils::SetServerSaveLoaded(_preferences, true);
    Load();
}

void ServerSaveLoadSceneSubstitutor::LoadAndInitPrefs() {
    // The service may still hold the save read before the install, so it is cleared and read anew.
    _dataService.Clear();
    if (auto read = _dataService.Read(); !read) {
        D::Error("[ServerSaveLoadSceneSubstitutor] The restored save can't be read back, its preference entries "
                 "are not restored:",
                 read.Error());
        return;
    }
    const auto record = Ui::SaveSelectionUi::SaveSelectionPanelHelper::ReadLocalSave(_dataService);
    if (!record) return;
    const auto& cached = LocalServerDataSaveProcessor::CachedKeys;
    for (const CachedPrefs& entry : record->CachedPrefs) {
        // The record came from elsewhere: it sets no other entry (the cloud flags among them).
        if (std::find(cached.begin(), cached.end(), entry.Key) == cached.end()) {
            D::Warning("[ServerSaveLoadSceneSubstitutor] The restored save caches the entry \"" + entry.Key +
                       "\", which no save caches; it is not restored");
            continue;
        }
        // Entries are written in record order, so if a key occurs twice the later value stays.
        _preferences.SetString(entry.Key, entry.Value);
    }
}

} // namespace Zelk::ServerSave
